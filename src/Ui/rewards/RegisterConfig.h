// The sign-in's rewards, and the kinds of reward that it shares with the festival.
#pragma once

#include "Enum.h"
#include "engine/Node.h"

#include <array>

namespace hg {

struct Commodity {
    GiveType giveType = GiveType::None;
    int number = 0;
    double scale = 1; // of its picture on a sign-in card
};

// In the order of the days.
inline constexpr std::array<Commodity, 7> RegisterConfig{{
    {.giveType = GiveType::LevelBuff1, .number = 1},
    {.giveType = GiveType::Honey, .number = 1, .scale = 0.8},
    {.giveType = GiveType::Relive, .number = 1, .scale = 0.9},
    {.giveType = GiveType::Food, .number = 1000},
    {.giveType = GiveType::LevelBuff4, .number = 4},
    {.giveType = GiveType::Honey, .number = 2, .scale = 0.8},
    {.giveType = GiveType::Diamond, .number = 100},
}};

struct GiveKind {
    ESaveNumType item;
    const char* name;
    const char* icon;
    double festivalScale;
};

// Nothing for a kind that is no counted item, such as a hero or a gift.
std::optional<GiveKind> FindGiveKind(GiveType type);

// For such a kind these give an empty name and a null picture, and grant nothing.
namespace RegisterUI {

std::string LoadLabel(GiveType type);
NodePtr GetSpIcon(GiveType type);
// The same picture at the festival's scale.
NodePtr GetGiveTypeSpr(GiveType type);
// Grants the reward and shows it.
void SaveCommodity(const Commodity& award);

} // namespace RegisterUI
} // namespace hg
