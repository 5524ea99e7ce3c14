// Calendar days, in local time. Times are epoch seconds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hg {

inline constexpr int64_t kSecondsPerDay = 86400;

// The date as month/day/year, two digits each: "03/07/26".
std::string Util_DateText(int64_t time);
std::string Util_TodayText();

// Whether a past time lies on an earlier day than today.
bool Util_IsChangeDay(int64_t time);

enum class EDateOrder { Missing = -1, Same = 0, Earlier = 1, Later = 2 };

// How the first date text stands to the second; Missing when either is empty.
EDateOrder Util_ComperDate(std::string_view first, std::string_view second);

// The length of that many days, in seconds.
int64_t Util_CurrDateLaterDate(int days);

} // namespace hg
