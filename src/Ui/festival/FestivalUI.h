// The festival, as the rest of the game sees it. It runs while g_ActivityOpen is on.
#pragma once

#include "Ui/festival/ActivityClient.h"
#include "engine/Node.h"

namespace hg {

// The hub that leads to the festival's six screens.
void OpenFestivalActivityUI();

// While the festival runs, may drop a medal on that point of the map.
void FestivalGiftDrop(Vec2 point);

namespace FestivalGambleUI {

// While the festival runs, pays the points for a level's first win in the mode of g_Progress, and says so in a line
// 50 below the centre of the panel's "win".
void AddScore(const NodePtr& panel, int chapterId, int levelId);

} // namespace FestivalGambleUI
} // namespace hg
