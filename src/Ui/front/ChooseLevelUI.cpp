/*
 * Gives the menu and map functions bodies that do nothing, except that Create returns an empty
 * node of size g_vSize and ignores its argument.
 */
#include "Ui/front/ChooseLevelUI.h"

#include "Globals.h"

namespace hg {

NodePtr ChooseLevelUI::Create(bool)
{
    return Node::Create(g_vSize); // TODO
}

void CreateLevel_BackUI() {} // TODO

void ComplainUI_Open() {} // TODO

void AddHeroMode(const std::string&) {} // TODO

void ChooseLevelUI_UpdateGiftButton() {} // TODO

void ChooseLevelUI_UpdateHeroModel() {} // TODO

void ChooseLevelUI_UpdateTreasure(const NodePtr&) {} // TODO

// TODO
void ChooseLevelUI::CreateLevelTip(bool) {}
void TowerStrengthLevelUpRun() {}
void TutorialUplevel() {}
void ChooseLevelUI_UseBuffLevel() {}

} // namespace hg
