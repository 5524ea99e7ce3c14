// The markers that the game puts on objects: the focus marker and the level-up tips.
#pragma once

namespace hg {

class GameObject;
class Node;

// The marker follows the scene's focus target. With useOffset it is raised by the building's "modeOffsetY".
void Model_OnSelected(GameObject& object, bool useOffset = false);
void Model_UpdateSelTipPos();
void Model_DisSelected();

// An object has one tip at most.
void Model_OnLvUpTip(const GameObject& object, double offsetY = 50);
void Model_ClearLvUpTip(const GameObject& object);
bool Model_HasLvUpTip(const GameObject& object);

void Model_FixHpBarPos(Node& bar, GameObject& object);

} // namespace hg
