// The festival activity: its status on the web service, its screens and its drops.
#pragma once

#include "engine/Geometry.h"

namespace hg {

// Asks the service whether the festival runs; a yes sets g_ActivityOpen later.
void CheckOnlineActivity();

// While the festival runs, may drop one of its items on that point of the map.
void FestivalGiftDrop(Vec2 point);

} // namespace hg
