// The notice board with today's three tasks.
#pragma once

namespace hg {

void OpenDayTaskUI();
// Whether every reward of today has been claimed; until then the task button wears a reminder.
bool DayTaskAllGet();

} // namespace hg
