// The calendar pages of the sign-in and of the festival's login awards, and the buttons that claim rewards.
#pragma once

#include "engine/Node.h"

namespace hg {

struct DayCardDesc {
    int day = 1;
    std::string heading; // "第N天" when empty
    std::string name;
    NodePtr picture;
    NodePtr amount;
    bool highlighted = false;
    bool claimed = false;
};

// Named "Day1", "Day2" and so on.
NodePtr DayCard(const DayCardDesc& desc);
// Where a day's card stands from the middle of a calendar of two rows of four.
Vec2 DayCardPlace(int day);

// Two sparkles run along its border.
void CircleDayCard(const NodePtr& card);
// Its picture bobs and its glow turns: it can be claimed now.
void LivenDayCard(const NodePtr& card);
// Takes the colour out of it.
void GreyDayCard(const NodePtr& card);

void TurnGlow(Node& glow);
// Puts the word picture on the button, in place of an earlier one. Unless active, both are grey and take no tap.
void DressClaimButton(const NodePtr& node, std::string_view word, bool active, double wordScale = 1);

} // namespace hg
