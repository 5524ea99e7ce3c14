// The screens behind the festival's hub. Each replaces the open pop-up.
#pragma once

#include "engine/Node.h"

namespace hg {

inline constexpr char kFestivalWheelName[] = "Festival_Gambling";

void OpenFestivalGambleUI();
void OpenFestivalDailyUI();
void OpenFestivalCollectUI();
void OpenFestivalCodeUI();
// Shows only a toast once the gift has been taken.
void OpenFestivalGiftUI();

// Loads a layout under the festival's roof, sets its lanterns swinging and wires its close button.
NodePtr LoadFestivalScreen(std::string_view layout);

} // namespace hg
