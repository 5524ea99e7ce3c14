// The life bar over a monster, an obstacle or the fort.
#pragma once

namespace hg {

class GameObject;
class Node;

// Adds an empty bar to the object's model, where the battle core finds and fills it.
void Util_AddHpBar(GameObject& object, Node& model);

} // namespace hg
