// The screens on which a hero is bought, levelled up and chosen.
#pragma once

#include "engine/Node.h"
#include "shop/PayReturn.h"

namespace hg {

// Passed on to every hero screen that is reached from the first.
struct HeroOptions {
    std::function<void()> callBack; // runs after the player has closed the screen
    bool showArrows = true;         // off in a battle
};

// Opens the screen of the hero g_HeroIndex.
void OpenInfoUI(const HeroOptions& options = {});
// The lesson's step: raises the first hero to level 2, at its price.
void OnClickLvlUp();

// Heroes are counted from 1, in the order of HeroConfig.
namespace HeroUI {

// The purchase, level-up or top-level screen, for the caller to open as a pop-up. Null for an unknown hero.
NodePtr InfoUI(int heroIndex, const HeroOptions& options = {});
// Takes the diamonds, or offers a hero who is sold for real money. The continuation follows a top-up of diamonds.
void BuyHero(int heroIndex, const PayReturnTable& then = {});
// The hero as the item of a reward pop-up.
NodePtr RewardFigure(const std::string& heroType);

} // namespace HeroUI
} // namespace hg
