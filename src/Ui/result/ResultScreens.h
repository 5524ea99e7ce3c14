// What the win and the lose screen share.
#pragma once

#include "Enum.h"
#include "engine/Node.h"
#include "shop/PayReturn.h"

namespace hg::ResultUI {

struct PlayedLevel {
    int chapterId = 0;
    int levelId = 0;
    EDupType mode = EDupType::Normal;
};

// Builds the screen and shows it over the battle.
void Init(bool win, PlayedLevel level);
// The continuation for an offer that is about to open: the lose screen comes however the offer ends.
PayReturnTable LossAfterOffer(PlayedLevel level);
void Close();

// Each gives the root of its layout. Building the win screen stores the win; building the lose screen takes stamina.
NodePtr WinInit(PlayedLevel level);
NodePtr LoseInit(PlayedLevel level);

// Wires "upBtn" to the hero screen.
void PromoteUI(const NodePtr& center);
// Whether some hero, owned or not, is below the top level.
bool CanRaiseAHero();

// The "home" button.
void GoHome();

} // namespace hg::ResultUI
