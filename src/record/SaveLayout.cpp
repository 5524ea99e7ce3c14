/*
 * Describes the save as a tree of shapes: functions that bring one JSON value into range in place
 * and answer whether its type was right. RepairSave builds the tree from three groups of fields
 * and runs it from the root down. Where a shape refuses a value, Repair puts in the field's
 * default or, if it has none, erases the key. Defaults pass through the shape as well, so an empty
 * section fills itself with its own defaults. Counted items lie under paired keys, which the
 * repair, ReadCount and WriteCount derive from the same two functions.
 */
#include "record/SaveLayout.h"

#include "Campaign.h"
#include "HeroConfig.h"
#include "Record.h"
#include "TreeConfig.h"
#include "engine/Services.h"
#include "util/Dates.h"

#include <algorithm>
#include <functional>

namespace hg {
namespace {

constexpr int kMaxTreeLife = 9999;
constexpr int kMaxStrength = 999;
constexpr int kLastSignInDay = 6;
constexpr int kModeCount = 2;

// Each kind owns two neighbouring keys: the kind of value 3 has data5 for its first part and data6
// for its second. Changing the value of a kind would make it read another kind's count.
std::string FirstPartKey(ESaveNumType kind)
{
    return "data" + std::to_string(2 * static_cast<int>(kind) - 1);
}

std::string SecondPartKey(ESaveNumType kind)
{
    return "data" + std::to_string(2 * static_cast<int>(kind));
}

// Half a pair counts as nothing, because one part alone says nothing about the number.
// CountedItems uses this to set a count to zero by erasing one part.
SplitCount CountOf(const Json& parts, ESaveNumType kind)
{
    const Json& first = parts[FirstPartKey(kind)];
    const Json& second = parts[SecondPartKey(kind)];
    return first.IsNull() || second.IsNull() ? SplitCount{} : SplitCount{first.AsInt64(), second.AsInt64()};
}

// Brings a value into shape; false when it has the wrong type.
using Shape = std::function<bool(Json&)>;

// One key of an object, the shape its value must have, and what to put there if it is missing or
// refused.
struct Field {
    std::string key;
    Shape shape;
    std::optional<Json> fallback; // none for a key that its operation creates on first use
};

// Clamps first and casts after, because a double too large for int64_t must not reach the cast.
// The cast drops the fraction: with the range 0 to 1, 5 becomes 1 and 0.9 becomes 0. A value that
// is no number is left as it is and refused.
Shape Whole(int64_t least, int64_t most)
{
    return [=](Json& value) {
        if (value.IsNumber())
            value = static_cast<int64_t>(std::clamp<double>(value.AsDouble(), least, most));
        return value.IsNumber();
    };
}

// Unlike Count, keeps the fraction, which BestTime needs.
bool Amount(Json& value)
{
    if (value.IsNumber())
        value = std::clamp<double>(value.AsDouble(), 0, kMaxCount);
    return value.IsNumber();
}

bool Count(Json& value)
{
    return Whole(0, kMaxCount)(value);
}

bool Time(Json& value)
{
    return Whole(0, kMaxTime)(value);
}

// The empty text has to pass unchanged. Time would refuse it, and Repair would then put in 0,
// which means no end date, whereas GetAuthorityRestart takes the empty text as a date long past.
bool TimeOrBlank(Json& value)
{
    return value == Json("") || Time(value);
}

bool Boolean(Json& value)
{
    return value.IsBool();
}

bool Text(Json& value)
{
    return value.IsString();
}

bool List(Json& value)
{
    return value.IsArray();
}

// Drops single items of the wrong type instead of refusing the list, so one bad entry does not
// cost the others: "a", 3, "b" becomes "a", "b".
bool TextList(Json& value)
{
    if (value.IsArray())
        std::erase_if(value.EditItems(), [](const Json& item) { return !item.IsString(); });
    return value.IsArray();
}

void Repair(Json& object, const Field& field)
{
    // Has is asked first because Slot would add the key. A missing key and a refused value then
    // take the same way.
    if (object.Has(field.key) && field.shape(object.Slot(field.key)))
        return;
    // The default runs through the shape too. That is how an empty object given for m_Tree comes
    // out with a life and a level.
    if (field.fallback)
        field.shape(object.Slot(field.key) = *field.fallback);
    else
        object.Erase(field.key);
}

// Refuses only a value that is no object. A bad field is mended or erased on its own and never
// costs its neighbours, and keys that are not listed are not touched.
Shape Fields(std::vector<Field> fields)
{
    return [fields = std::move(fields)](Json& value) {
        if (!value.IsObject())
            return false;
        for (const Field& field : fields)
            Repair(value, field);
        return true;
    };
}

// An object with keys of its own choosing.
Shape MapOf(Shape entry)
{
    return [entry = std::move(entry)](Json& value) {
        // The keys are copied before anything is repaired, since Repair may erase members and must
        // not do so during the walk over them. The fields have no default, so an entry of the
        // wrong type disappears.
        std::vector<Field> fields;
        for (const auto& member : value.Members())
            fields.push_back({member.first, entry});
        return Fields(std::move(fields))(value);
    };
}

Shape ChapterShape(const ChapterEntry& chapter)
{
    // No field here has a default, so a missing counter stays missing. OnLevelWin depends on that:
    // it knows a new result by the lack of WinCount.
    const Shape result = Fields({
        {"WinCount", Count},
        {"Star", Whole(0, kMaxStars)},
        {"BestTime", Amount},
        {"FullLife", Count},
        {"ClearBuild", Count},
        {"EatAllFruit", Count},
        {"LoseCount", Count},
        {"FirstWin", Count},
    });
    std::vector<Field> fields{{"m_OpenedByPay", Whole(-kMaxCount, kMaxCount)}};
    for (const LevelEntry& level : chapter.Levels)
        fields.push_back({std::to_string(level.Id), result});
    return Fields(std::move(fields));
}

bool Modes(Json& value)
{
    if (!value.IsArray())
        return false;
    std::vector<Field> chapters;
    chapters.reserve(g_Chapters.size());
    for (const ChapterEntry& chapter : g_Chapters)
        chapters.push_back({std::to_string(chapter.Id), ChapterShape(chapter)});
    const Shape mode = Fields(std::move(chapters));

    std::vector<Json>& modes = value.EditItems();
    // Adds modes up to two and keeps any beyond that. The loop below turns every element that is
    // no object into an empty one.
    modes.resize(std::max<std::size_t>(modes.size(), kModeCount));
    for (Json& results : modes)
        if (!mode(results))
            results = Json::Object();
    return true;
}

bool CountedItems(Json& parts)
{
    if (!parts.IsObject())
        return false;
    // The limit is scaled because the parts are. One part may be negative as long as the sum is
    // not, so the range reaches below 0 as well.
    const Shape part = Whole(-kMaxCount * g_MoneyScale, kMaxCount * g_MoneyScale);
    // Steps through the kinds by value, so those from Food to HolidayScore must follow each other
    // without a gap.
    for (auto kind = ESaveNumType::Food; kind <= ESaveNumType::HolidayScore;
         kind = ESaveNumType{static_cast<int>(kind) + 1}) {
        Repair(parts, {FirstPartKey(kind), part});
        Repair(parts, {SecondPartKey(kind), part});
        // Read after both repairs: if one of them has just erased a part, the count is already
        // zero and neither limit applies.
        const SplitCount count = CountOf(parts, kind);
        // Nobody can be in debt, except for as much stamina as GetTili makes up.
        if (count.Total() < (kind == ESaveNumType::Tili ? -g_MaxTili : 0))
            parts.Erase(SecondPartKey(kind));
        // Each part is in range, but both together may not be. The first is then above 0, so the second stays in range.
        else if (count.Total() > kMaxCount)
            parts.Set(SecondPartKey(kind), kMaxCount * g_MoneyScale - count.first);
    }
    return true;
}

// A level without its life, or a life without its level, would not match: such a tree starts again.
Shape Tree()
{
    const Json firstLife = TreeConfig.protectValue.front().life;
    const Shape inRange = Fields({{"life", Whole(1, kMaxTreeLife)}, {"lvl", Whole(1, kTreeTopLevel)}});
    // The pair is checked before the ranges. With a life of 50 and no level, setting only the
    // level to 1 would leave a life that belongs to another level, so both are set anew. After
    // that both are numbers, and the ranges can only clamp them.
    return [=](Json& tree) {
        if (tree.IsObject() && !(tree["life"].IsNumber() && tree["lvl"].IsNumber())) {
            tree.Set("life", firstLife);
            tree.Set("lvl", 1);
        }
        return inRange(tree);
    };
}

// daySelect and preData have no default. A save without daySelect is how TodaysTasks knows that no
// tasks have been drawn yet.
Shape Achievements()
{
    const Shape entries = MapOf(Fields({{"num", Count, 0}, {"isComplete", Boolean, false}, {"isGet", Boolean, false}}));
    return Fields({{"preData", Time}, {"daySelect", entries}, {"allDayTaskGet", Boolean}, {"achievement", entries}});
}

std::vector<Field> FlagsAndCounts()
{
    const Shape flag = Whole(0, 1);
    return {
        {"m_AlreadyLogin", flag, 0},        {"m_EggsNum", Count, 0},        {"m_FirstSkill", flag, 0},
        {"m_FreeReliveNum", Count, 1},      {"m_HasGetGift", Count, 0},     {"m_IsBuyFirstGift", flag, 0},
        {"m_IsBuyLevelGift", flag, 0},      {"m_IsBuyOnLineGift", flag, 0}, {"m_IsBuyRegister", flag, 0},
        {"m_IsClickOutPass", flag, 0},      {"m_IsDelTili", flag, 0},       {"m_IsFirstGame", flag, 0},
        {"m_IsFirstRestart", flag, 0},      {"m_RestartNumber", Count, 1},  {"m_isEnableMusic", flag, 1},
        {"m_isEnableSoundEffect", flag, 1},
    };
}

// Most sections fall back to an empty object, whose inner defaults are filled in by their own
// shape. Those with anyKeys are only checked to be objects; their contents pass as they are.
std::vector<Field> Sections()
{
    const Json empty = Json::Object();
    const Shape flag = Whole(0, 1);
    const Shape heroLevel = Whole(1, kHeroTopLevel);
    const Shape anyKeys = Fields({});
    return {
        {"m_Chapters", Modes, Json::Array()},
        {"m_ShiPing", Fields({{"m_GetShiPing", List, Json::Array()}, {"m_ExchangeShiPing", MapOf(flag), empty}}),
         empty},
        {"m_SkillData", MapOf(heroLevel), empty},
        {"m_NumData", CountedItems, empty},
        {"m_StarLingQu", anyKeys, empty},
        {"m_Hero", MapOf(Fields({{"isUse", flag, 0}, {"isTryOut", Boolean}})), empty},
        {"m_Equip", MapOf(Fields({{"curLvl", heroLevel, 1}, {"isUse", flag, 0}})), empty},
        {"m_Tree", Tree(), empty},
        {"m_Tili", Fields({{"m_NoDelTili", Time, 0}, {"m_TiliChangeTime", Time, Clock::Epoch()}}), empty},
        {"m_Register",
         Fields({{"loop", Whole(1, kMaxCount), 1},
                 {"numberDay", Whole(0, kLastSignInDay), 0},
                 {"registerDay", Text, Util_TodayText()}}),
         empty},
        {"m_AuthorityRestart",
         Fields({{"endDate", TimeOrBlank, 0}, {"isBuyRestart", flag, 0}, {"startDate", TimeOrBlank, 0}}), empty},
        {"m_SetTowerIntr", MapOf(flag), empty},
        {"m_Eggs", anyKeys, empty},
        {"m_WeekGift", Fields({{"getTime", Time, 0}, {"numberDay", Count, 0}}), empty},
        {"m_LogData", Fields({{"recharge", Amount}}), empty},
        {"m_AchievementData", Achievements(), empty},
    };
}

// These have no default: a save lacks them until they are first written.
std::vector<Field> OptionalKeys()
{
    const Shape flag = Whole(0, 1);
    return {
        {"m_GlobalTutorial", TextList}, {"m_Tutorial", TextList},
        {"m_DropRecord", TextList},     {"m_IsHongBaoGift", flag},
        {"m_IsHongBaoGift2", flag},     {"m_IsDropGift", flag},
        {"m_LastGamleTime", Time},      {"m_Online", Fields({{"OnlineTime", Count}})},
        {"m_OnlineDate", Time},         {"m_TowerStrengLvlData", MapOf(Whole(0, kMaxStrength))},
        {"m_AwardBearFree", TextList},  {"m_FestivalGift", Boolean},
        {"m_MoreHoney", flag},
    };
}

// Built anew for each repair, because some defaults are the current time or today's date and must
// come from the moment of the repair.
Shape SaveShape()
{
    std::vector<Field> fields;
    for (const auto& group : {FlagsAndCounts(), Sections(), OptionalKeys()})
        fields.insert(fields.end(), group.begin(), group.end());
    return Fields(std::move(fields));
}

} // namespace

SplitCount ReadCount(const Json& save, ESaveNumType kind)
{
    return CountOf(save["m_NumData"], kind);
}

// Stores the parts as given: it neither checks the range nor writes the file. Both keys are always
// set together, since a lone part would read as zero.
void WriteCount(Json& save, ESaveNumType kind, SplitCount count)
{
    save.Slot("m_NumData").Set(FirstPartKey(kind), count.first);
    save.Slot("m_NumData").Set(SecondPartKey(kind), count.second);
}

// Expects an object. Any other value is refused by the shape and stays unchanged, as the answer is
// not looked at.
void RepairSave(Json& save)
{
    SaveShape()(save);
}

} // namespace hg
