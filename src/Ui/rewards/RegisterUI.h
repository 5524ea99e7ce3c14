// The seven-day sign-in: one reward a calendar day, in the order of a list that starts again after the seventh.
#pragma once

namespace hg {

// Shows nothing while a lesson runs.
void OpenRegisterUI();

namespace RegisterUI {

// Whether today's reward counts as taken.
bool IsTodayRegister();

} // namespace RegisterUI
} // namespace hg
