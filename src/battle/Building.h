// Obstacles: the tiles that they block, and what they release when they are destroyed.
#pragma once

#include "core/Config.h"
#include "core/Enums.h"
#include "engine/Geometry.h"

#include <optional>
#include <string>

namespace hg {

class Building;

// The factor on an obstacle's life for each strength step of the campaign.
inline constexpr double g_BuildHpPer = 1.2;
// The bubble around an obstacle is this child of its model.
inline constexpr int kBubbleTag = 100;

ConfigNode Building_GetConfigByType(const std::string& type);
bool Building_IsNet(const Building& building);
// False for the fort and for nets.
bool Building_IsObstacle(const Building& building);
// Nothing is left but the fort, nets and what cannot be attacked.
bool Building_IsAllClear();

// Sets up an obstacle of the map, or the link of a chain at that position.
void Building_OnCreate(Building& building, std::optional<int> chainPosition = {});
void Building_OnDestroy(Building& building);

// Writes the kind into the footprint, through Build_CheckPhy when `check` is set, and gives a bubbled type its bubble.
void Building_SetPhyProp(Building& building, EPhy kind, bool check = false);
// Block where the level has no free ground, else the kind.
EPhy Build_CheckPhy(Vec2 point, EPhy kind);
void Building_SetAddHp(Building& building);
// Draws the portal that a chain of obstacles rises from.
void Building_MoreBuildEffect(Building& building, std::optional<int> chainPosition = {});

} // namespace hg
