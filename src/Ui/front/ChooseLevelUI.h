// The main menu and the level map, as the rest of the game sees them.
#pragma once

#include "Ui/front/Progression.h"
#include "engine/Node.h"

namespace hg {

namespace ChooseLevelUI {

// A new main-menu scene, for the caller to run. With offerHero it opens the offer of the last hero.
NodePtr Create(bool offerHero = false);

void CreateLevelTip(bool openPanel = false);

} // namespace ChooseLevelUI

void TowerStrengthLevelUpRun();
void TutorialUplevel();
void ChooseLevelUI_UseBuffLevel();

// Leaves the level map for the main menu.
void CreateLevel_BackUI();
// Opens the complaint form; closing it resumes a running battle.
void ComplainUI_Open();

// Shows that hero in the main menu's carousel, with his name, level and buttons, if the menu is shown.
void AddHeroMode(const std::string& heroType);
// Lets the gift button of the main menu or the level map offer the growth pack once the novice pack is bought.
void ChooseLevelUI_UpdateGiftButton();
// Shows the hero in use on the level map, if that is shown.
void ChooseLevelUI_UpdateHeroModel();
// Writes the counts of cakes and diamonds into a "Money" panel; null is ignored.
void ChooseLevelUI_UpdateTreasure(const NodePtr& money);

} // namespace hg
