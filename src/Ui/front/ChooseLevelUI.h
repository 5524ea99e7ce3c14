// The main menu, the level map and the level preview, as the rest of the game sees them.
#pragma once

#include "Ui/front/Progression.h"
#include "engine/Node.h"

namespace hg {

namespace ChooseLevelUI {
// A new main-menu scene, for the caller to run. With offerHero it opens the offer of the last hero.
NodePtr Create(bool offerHero = false);
// Runs a new scene with the level map, behind clouds that part.
void CreateLevel();
// Builds the map's islands, mode buttons and star counter afresh, for the mode of g_Progress.
void InitUI(const NodePtr& center);
// Opens the preview of the level of g_Progress; with openPanel, its strengthening panel too.
void CreateLevelTip(bool openPanel = false);
} // namespace ChooseLevelUI

// Leaves the level map for the main menu.
void CreateLevel_BackUI();

// Opens the complaint form; closing it resumes a running battle.
void ComplainUI_Open();

// --- Each of these does nothing unless its screen is shown ---

// Shows that hero in the main menu's carousel. With a direction, -1 or 1, he slides in.
void AddHeroMode(const std::string& heroType, int direction = 0);
// After a hero was bought or raised: the carousel's name and level, and its buy and level-up buttons.
void UpdateChooseLv();
// Lets the gift button of the main menu or the level map offer the growth pack once the novice pack is bought.
void ChooseLevelUI_UpdateGiftButton();
// After the level results changed underneath the main menu or the level map.
void ChooseLevelUI_UpdateProgress();
// Shows the hero in use on the level map.
void ChooseLevelUI_UpdateHeroModel();
// Writes the counts of cakes and diamonds into a "Money" panel; null is ignored.
void ChooseLevelUI_UpdateTreasure(const NodePtr& money);

// What the lessons do in the preview: open the strengthening panel, strengthen its first tower for free, and pick the
// first level buff.
void TowerStrengthLevelUpRun();
void TutorialUplevel();
void ChooseLevelUI_UseBuffLevel();

} // namespace hg
