/*
 * Credits time in whole minutes: the 61st second saves 60 and keeps 1.
 */
#include "OnlineTime.h"

#include "Record.h"

namespace hg {

void Main_GlobalRun()
{
    constexpr int kCreditSeconds = 60;
    if (++g_OnlineTime > kCreditSeconds) {
        Record::GetInstance().SetOnlineTime(kCreditSeconds);
        g_OnlineTime -= kCreditSeconds;
    }
}

} // namespace hg
