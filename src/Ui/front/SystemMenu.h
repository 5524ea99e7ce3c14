// The system menu and the pop-ups that it leads to. Each replaces the open pop-up.
#pragma once

namespace hg {

void OpenTotalUI();
void OpenStatisticsUI();
void OpenAboutUI();
void OpenSettingUI();

} // namespace hg
