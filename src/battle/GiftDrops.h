// Gifts that drop on the battle map.
#pragma once

namespace hg {

class GameObject;

// Read by the lesson on picking up gifts; nothing changes it.
inline constexpr int Gift_Time = 0;

// Whether gifts and hero try-outs may drop in the chosen level.
bool Util_IsShowGift();
// Opens the pack that a collected gift stands for; any other object, or none, opens nothing.
void DialogBox_Gift(const GameObject* gift);

} // namespace hg
