// The record's stamina, its timed rights and the free relive.
#include "Record.h"
#include "engine/Services.h"
#include "util/Dates.h"

#include <algorithm>

namespace hg {
namespace {

int64_t UnlimitedDeadline(const Json& data)
{
    return data["m_Tili"]["m_NoDelTili"].AsInt64();
}

} // namespace

// Reading may write: a count below 0 is first topped up by one full g_MaxTili. RepairSave lets a
// debt go no deeper than that, so even the largest one comes out at 0.
int64_t Record::GetTili()
{
    if (GetData(ESaveNumType::Tili) < 0)
        AddTili(g_MaxTili, EDataGetType::Free);
    return GetData(ESaveNumType::Tili);
}

void Record::AddTili(int64_t amount, EDataGetType source)
{
    AddData(ESaveNumType::Tili, amount, source);
    SetTiliChangeTime(Clock::Epoch());
}

// Takes at most what is there: 5 asked of 3 takes 3. While the unlimited right runs nothing
// changes, not even the flag or the change time.
void Record::DelTili(int64_t amount)
{
    if (IsNoDelTili())
        return;
    m_Data.Set("m_IsDelTili", 0);
    DelData(ESaveNumType::Tili, std::min(amount, GetData(ESaveNumType::Tili)));
    SetTiliChangeTime(Clock::Epoch());
}

void Record::AddNoDelTili(int days)
{
    AddTili(g_MaxTili, EDataGetType::Buy);
    // Days bought early are added to the end of the running right: with 2 days left, 3 more make
    // 5. An expired deadline counts from now instead.
    const int64_t from = std::max(UnlimitedDeadline(m_Data), Clock::Epoch());
    m_Data.Slot("m_Tili").Set("m_NoDelTili", from + days * kSecondsPerDay);
    Save();
}

bool Record::IsNoDelTili() const
{
    const int64_t deadline = UnlimitedDeadline(m_Data);
    return deadline != 0 && Clock::Epoch() <= deadline;
}

int64_t Record::GetNoDelLeftTime() const
{
    return std::max<int64_t>(UnlimitedDeadline(m_Data) - Clock::Epoch() - 1, 0);
}

int64_t Record::GetTiliChangeTime() const
{
    return m_Data["m_Tili"]["m_TiliChangeTime"].AsInt64();
}

void Record::SetTiliChangeTime(int64_t time)
{
    m_Data.Slot("m_Tili").Set("m_TiliChangeTime", time);
    Save();
}

bool Record::GetDelTiliFlag() const
{
    return IsSet("m_IsDelTili");
}

void Record::SetRecordDelTiliFlag(bool due)
{
    StoreFlag("m_IsDelTili", due);
}

// Not const, because a right found to have ended is reset and saved on the way. The caller then
// gets an empty right.
ReplayRight Record::GetAuthorityRestart()
{
    const Json& right = m_Data["m_AuthorityRestart"];
    // An end date that is an empty text is set, and long past.
    if (right["endDate"] != Json(0) && Clock::Epoch() >= right["endDate"].AsInt64()) {
        SetAuthorityRestart();
        return {};
    }
    return {.isBuyRestart = right["isBuyRestart"].AsInt() == 1,
            .startDate = right["startDate"].AsInt64(),
            .endDate = right["endDate"].AsInt64()};
}

void Record::SetAuthorityRestart(bool bought, int64_t start, std::optional<int64_t> seconds)
{
    Json& right = m_Data.Slot("m_AuthorityRestart");
    right.Set("isBuyRestart", bought ? 1 : 0);
    right.Set("startDate", start);
    // Extends from the later of now and the stored end, so time still left is kept. Without
    // seconds the end becomes 0, which stands for no date.
    right.Set("endDate", seconds ? std::max(Clock::Epoch(), right["endDate"].AsInt64()) + *seconds : 0);
    Save();
}

int64_t ReplayDaysLeft(const ReplayRight& right, int64_t now)
{
    if (!right.isBuyRestart || now >= right.endDate)
        return 0;
    // Rounds up to whole days: 1 second left gives 1, exactly one day gives 1, and one second more
    // gives 2.
    return (right.endDate - now + kSecondsPerDay - 1) / kSecondsPerDay;
}

bool Record::IsCanFreeRelive() const
{
    return m_Data["m_FreeReliveNum"].AsInt() >= 1;
}

// Ask IsCanFreeRelive first: nothing is checked here, and a count of 0 would become -1.
void Record::UseFreeReliveNum()
{
    m_Data.Set("m_FreeReliveNum", m_Data["m_FreeReliveNum"].AsInt() - 1);
    Save();
}

} // namespace hg
