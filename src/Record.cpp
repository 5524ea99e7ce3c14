// The record's storage and counted items. Its other operations are in record/.
#include "Record.h"

#include "Globals.h"
#include "core/FileService.h"
#include "engine/Random.h"
#include "record/RecordListener.h"
#include "record/SaveLayout.h"
#include "util/Channel.h"
#include "util/DebugLog.h"

#include <algorithm>

namespace hg {
namespace {

constexpr int kLeastSplitPercent = 10;
constexpr int kMostSplitPercent = 90;
constexpr int kFirstCakes = 2000;

// Load passes this as the check on the file's content, so that a text such as "[]" or "5" does not
// pass for a save.
bool IsJsonObject(const std::string& text)
{
    const auto parsed = Json::Parse(text);
    return parsed && parsed->IsObject();
}

bool IsTreasure(ESaveNumType kind)
{
    return kind == ESaveNumType::Food || kind == ESaveNumType::Diamond;
}

// Stores an amount as two parts whose sum is what counts. The first is a random 10 to 90 percent,
// and the + 50 rounds it to the nearest unit: 5 at 30 percent gives (150 + 50) / 100 = 2 and
// leaves 3. Both are then scaled by g_MoneyScale.
SplitCount DrawSplit(int64_t amount)
{
    const int64_t first = (amount * Random::Int(kLeastSplitPercent, kMostSplitPercent) + 50) / 100;
    return {first * g_MoneyScale, (amount - first) * g_MoneyScale};
}

} // namespace

Record::Record() : m_Data(Json::Object())
{
    // A listener stands in from the start, so m_Listener can be called without a null check before
    // SetListener.
    static RecordListener nobody;
    m_Listener = &nobody;
}

Record& Record::GetInstance()
{
    static Record g_Record;
    return g_Record;
}

void Record::Init()
{
    m_Data = Json::Object();
    // The empty object takes the same way as a loaded file, so both end up in the form that the
    // other operations expect.
    RepairSave(m_Data);
}

void Record::Load()
{
    auto loaded = Json::Parse(Util::LoadContentFromFile(GetKey(), kSaveFileName, IsJsonObject));
    // Without a readable save the record stays as it was, which after Init is a first run's.
    if (!loaded)
        return;
    m_Data = std::move(*loaded);
    RepairSave(m_Data);
}

void Record::Save()
{
    Util::SaveContentToFile(GetKey(), kSaveFileName, m_Data.Dump());
}

// Load and Save both ask for the key, so the ids and the fallback must be set before Load and then
// stay the same; otherwise the two would use different keys.
std::string Record::GetKey() const
{
    if (Util_IsUsableId(g_DeviceId))
        return g_DeviceId;
    return Util_IsUsableId(g_MacAddress) ? g_MacAddress : m_FallbackKey;
}

bool Record::IsSet(const char* flag) const
{
    return m_Data[flag].AsInt() > 0;
}

void Record::StoreFlag(const char* flag, bool on)
{
    m_Data.Set(flag, on ? 1 : 0);
    Save();
}

// Does not look for duplicates; ListHolds tells whether the text is there already.
void Record::Append(const char* list, const std::string& text)
{
    m_Data.Slot(list).Push(text);
    Save();
}

bool Record::ListHolds(const char* list, const std::string& text) const
{
    return std::ranges::count(m_Data[list].Items(), Json(text)) > 0;
}

bool Record::IsAlreadyLogin() const
{
    return IsSet("m_AlreadyLogin");
}

void Record::SetAlreadyLogin()
{
    StoreFlag("m_AlreadyLogin", true);
}

bool Record::GetEnableMusic() const
{
    // A save without this flag means that music is on.
    return m_Data["m_isEnableMusic"].AsInt(1) == 1;
}

void Record::SetEnableMusic(bool on)
{
    StoreFlag("m_isEnableMusic", on);
}

bool Record::GetEnableSoundEffect() const
{
    return m_Data["m_isEnableSoundEffect"].AsInt(1) == 1;
}

void Record::SetEnableSoundEffect(bool on)
{
    StoreFlag("m_isEnableSoundEffect", on);
}

int64_t Record::GetData(ESaveNumType kind) const
{
    return ReadCount(m_Data, kind).Total();
}

void Record::AddData(ESaveNumType kind, int64_t amount, EDataGetType)
{
    if (amount < 0) {
        dbglog("Record:AddData count < 0");
        return;
    }
    SplitCount count = ReadCount(m_Data, kind);
    // Cuts the gain to the room left below kMaxCount. The max with 0 keeps a count already above
    // the limit from turning the gain negative.
    amount = std::min(amount, std::max<int64_t>(kMaxCount - count.Total(), 0));
    // An empty count gets a fresh random split; otherwise the gain goes to the second part and the
    // first stays.
    if (count.first + count.second == 0)
        count = DrawSplit(amount);
    else
        count.second += amount * g_MoneyScale;
    WriteCount(m_Data, kind, count);

    // The count is written before the listener hears of it, so GetData already gives the new
    // total. OnGain receives the amount after the cut.
    if (IsTreasure(kind))
        m_Listener->OnTreasureChanged();
    m_Listener->OnGain(kind, amount);
    Save();
}

bool Record::DelData(ESaveNumType kind, int64_t amount)
{
    // A negative amount would add to the count instead of taking from it.
    if (amount < 0) {
        dbglog("Record:DelData count < 0");
        return false;
    }
    SplitCount count = ReadCount(m_Data, kind);
    const bool spent = count.Total() >= amount;
    // Only the second part pays and may fall below 0: parts of 2 and 3 that pay 4 become 2 and -1,
    // in total still 1.
    if (spent)
        count.second -= amount * g_MoneyScale;
    WriteCount(m_Data, kind, count);

    CountSpend(kind, amount);
    Save();
    if (IsTreasure(kind))
        m_Listener->OnTreasureChanged();
    return spent;
}

// The attempt counts, whether or not there was enough to spend.
void Record::CountSpend(ESaveNumType kind, int64_t amount)
{
    if (kind == ESaveNumType::RestartNumber) {
        g_restartNumber += amount;
    } else if (IsLevelBuff(kind)) {
        // The false puts off saving, because DelData saves right after this.
        ChangeDayAchievement("day_15", 1, false);
        ChangeDayAchievement("day_16", 1, false);
    } else if (kind == ESaveNumType::Honey) {
        g_useHoney += amount;
        ChangeDayAchievement("day_17", 1, false);
        ChangeDayAchievement("day_18", 1, false);
        m_Listener->OnHoneyUsed();
    }
}

// Has no check for a second call, which would grant everything again. The gifts are added to what
// the record holds, so the record must be set up first.
void FirstEnterGame()
{
    Record& record = Record::GetInstance();
    record.AddTili(g_MaxTili, EDataGetType::Free);
    record.AddData(ESaveNumType::Food, kFirstCakes, EDataGetType::Free);
    for (const auto kind : {ESaveNumType::Honey, ESaveNumType::RestartNumber, ESaveNumType::LevelBuff1})
        record.AddData(kind, 1, EDataGetType::Free);
    record.m_Listener->OnCollected("collect_05", true);
}

} // namespace hg
