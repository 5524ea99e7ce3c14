/*
 * Turns epoch seconds into local calendar dates and compares dates, either as times or as
 * month/day/year texts. The text comparison relies on the zero-padded form that Util_DateText
 * writes.
 */
#include "util/Dates.h"

#include "engine/Services.h"
#include "util/DebugLog.h"
#include "util/Text.h"

#include <array>

namespace hg {
namespace {

// Year, month and day of a date text, in the order in which they compare.
std::array<std::string, 3> SortKey(std::string_view dateText)
{
    // A text with fewer than three parts is filled up with empty ones, so the indexing below stays
    // in range.
    std::vector<std::string> fields = Util::SplitString(dateText, "/");
    fields.resize(3);
    // "03/07/26" gives {"26", "03", "07"}. Parts compare as text, which matches their order as
    // numbers only while each has two digits.
    return {fields[2], fields[0], fields[1]};
}

} // namespace

std::string Util_DateText(int64_t time)
{
    const Date date = Clock::LocalDate(time);
    return fmt::format("{:02}/{:02}/{:02}", date.month, date.day, date.year % 100);
}

std::string Util_TodayText()
{
    return Util_DateText(Clock::Epoch());
}

bool Util_IsChangeDay(int64_t time)
{
    const Date then = Clock::LocalDate(time);
    const Date today = Clock::LocalDate(Clock::Epoch());
    return then.year < today.year || then.month < today.month || then.day < today.day;
}

EDateOrder Util_ComperDate(std::string_view first, std::string_view second)
{
    if (first.empty() || second.empty())
        return EDateOrder::Missing;
    if (first == second)
        return EDateOrder::Same;
    return SortKey(first) < SortKey(second) ? EDateOrder::Earlier : EDateOrder::Later;
}

int64_t Util_CurrDateLaterDate(int days)
{
    const int64_t seconds = days * kSecondsPerDay;
    dbglog("numberDate..{}", days);
    dbglog("sec_passed..{}", seconds);
    return seconds;
}

} // namespace hg
