// The level map's scenery: where its islands float, and the sky and clouds around them.
#pragma once

#include "engine/Node.h"

namespace hg {

inline constexpr int kLevelButtonTag = 1; // in an island
inline constexpr double kIslandScale = 0.8;

Vec2 IslandPosition(int levelId);
// In its place, with the land of its chapter and a level button that does nothing yet.
NodePtr Create_IslandNode(int levelId);
// Stepping stones that lead from the island before to this one.
NodePtr Create_TrailNode(int levelId);

NodePtr Create_BgNode();
// Gives that sky the light of the chapter which floats at this height: at once the first time, later by a fade.
void TintSky(Node& sky, double height);

// Clouds that drift to the right for ever.
NodePtr Create_CloudNode();
// The bank of cloud in which the chain of islands ends.
NodePtr Create_EndClouds();
// Covers the screen with clouds, which part at once.
void PartClouds(Node& center);

} // namespace hg
