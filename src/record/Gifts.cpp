// The record's once-only marks, sign-in, login award, turntable and online time.
#include "Record.h"
#include "engine/Services.h"
#include "util/Dates.h"

#include <algorithm>

namespace hg {

bool Record::HasDropRecord(const std::string& key) const
{
    return ListHolds("m_DropRecord", key);
}

void Record::AddDropRecord(const std::string& key)
{
    Append("m_DropRecord", key);
}

bool Record::IsBuyFirstGift() const
{
    return IsSet("m_IsBuyFirstGift");
}

void Record::SetBuyFirstGift()
{
    StoreFlag("m_IsBuyFirstGift", true);
}

// Reads the key that SetHongBaoGift stores. The second gift has a key of its own, so neither marks
// the other.
bool Record::IsBuyHongBaoGift() const
{
    return IsSet("m_IsHongBaoGift");
}

void Record::SetHongBaoGift()
{
    StoreFlag("m_IsHongBaoGift", true);
}

bool Record::IsBuyHongBaoGift2() const
{
    return IsSet("m_IsHongBaoGift2");
}

void Record::SetHongBaoGift2()
{
    StoreFlag("m_IsHongBaoGift2", true);
}

bool Record::HasGetGift() const
{
    return IsSet("m_HasGetGift");
}

// Reads a plain boolean, as SetFestivalGift stores it without StoreFlag. The two must change
// together.
bool Record::GetFestivalGift() const
{
    return m_Data["m_FestivalGift"].AsBool();
}

void Record::SetFestivalGift()
{
    m_Data.Set("m_FestivalGift", true);
    Save();
}

bool Record::GetAwardBearFree(const std::string& heroType) const
{
    return ListHolds("m_AwardBearFree", heroType);
}

void Record::SetAwardBearFree(const std::string& heroType)
{
    Append("m_AwardBearFree", heroType);
}

// Only a stored 1 counts as shown, which is what SetTowerIntr writes.
bool Record::GetTowerIntr(const std::string& towerType) const
{
    return m_Data["m_SetTowerIntr"][towerType].AsInt() == 1;
}

void Record::SetTowerIntr(const std::string& towerType)
{
    m_Data.Slot("m_SetTowerIntr").Set(towerType, 1);
    Save();
}

void Record::SetDropGift(bool on)
{
    StoreFlag("m_IsDropGift", on);
}

void Record::AddRecharge(double amount)
{
    Json& total = m_Data.Slot("m_LogData").Slot("recharge");
    // A negative amount lowers the total, but not below zero: 5 with -8 added gives 0.
    total = std::max(total.AsDouble() + amount, 0.0);
    Save();
}

bool Record::IsClickOutPass() const
{
    return IsSet("m_IsClickOutPass");
}

void Record::setClickOutPass(bool on)
{
    StoreFlag("m_IsClickOutPass", on);
}

SignInState Record::getRigster() const
{
    const Json& state = m_Data["m_Register"];
    return {.loop = state["loop"].AsInt(),
            .numberDay = state["numberDay"].AsInt(),
            .registerDay = state["registerDay"].AsString()};
}

// Replaces all three values, so a caller who changes one must pass the others again. Without a
// date, today's is stored.
void Record::setRegister(int loop, const std::optional<std::string>& date, int days)
{
    Json& state = m_Data.Slot("m_Register");
    state.Set("loop", loop);
    state.Set("numberDay", days);
    state.Set("registerDay", date.value_or(Util_TodayText()));
    Save();
}

int Record::GetNumberData() const
{
    return m_Data["m_WeekGift"]["numberDay"].AsInt();
}

// Adds to the count and stamps the time, which IsGetDayAward goes by. Even adding 0 days marks the
// award as taken now.
void Record::AddNumberData(int days)
{
    Json& award = m_Data.Slot("m_WeekGift");
    award.Set("numberDay", GetNumberData() + days);
    award.Set("getTime", Clock::Epoch());
    Save();
}

// True while the day of the last stamp is not over, so no reset is needed at midnight.
bool Record::IsGetDayAward() const
{
    return !Util_IsChangeDay(m_Data["m_WeekGift"]["getTime"].AsInt64());
}

int64_t Record::GetGamleTime() const
{
    return m_Data["m_LastGamleTime"].AsInt64();
}

// Does not save by itself; the value waits for a later Save.
void Record::SetGamleTime(int64_t time)
{
    m_Data.Set("m_LastGamleTime", time);
}

int64_t Record::GetOnlineTime() const
{
    return m_Data["m_Online"]["OnlineTime"].AsInt64();
}

// Adds to the stored time rather than replacing it: 100 followed by a call with 30 gives 130.
void Record::SetOnlineTime(int64_t seconds)
{
    m_Data.Slot("m_Online").Set("OnlineTime", GetOnlineTime() + seconds);
    Save();
}

// Items sit beside OnlineTime in one object, each under its index as text, such as "3".
bool Record::GetOnlineItem(int index) const
{
    return m_Data["m_Online"][std::to_string(index)].AsInt() == 1;
}

void Record::AddOnlineItem(int index)
{
    m_Data.Slot("m_Online").Set(std::to_string(index), 1);
    Save();
}

// An empty object clears the items and the online time together. The online date has its own key
// and stays.
void Record::RefreshOnlineItem()
{
    m_Data.Set("m_Online", Json::Object());
    Save();
}

// The first call stores the present time as the start, hence not const. Later calls return that
// same time until SetOnlineDate moves it. The first value is not saved here.
int64_t Record::GetOnlineDate()
{
    if (!m_Data.Has("m_OnlineDate"))
        m_Data.Set("m_OnlineDate", Clock::Epoch());
    return m_Data["m_OnlineDate"].AsInt64();
}

void Record::SetOnlineDate()
{
    m_Data.Set("m_OnlineDate", Clock::Epoch());
    Save();
}

} // namespace hg
