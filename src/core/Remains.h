// What is seen of a beaten object for a moment, after it has left the battle.
#pragma once

namespace hg {

class GameObject;
class Node;

namespace Remains {

// A monster is thrown up and backwards, head over heels.
void Tumble(Node& map, const GameObject& monster);
// An obstacle shudders and caves in; a larger one takes longer.
void Collapse(Node& map, const GameObject& building);

} // namespace Remains
} // namespace hg
