// The core's members of Util, and the debug switch.
#pragma once

#include "engine/Text.h"

namespace hg {

// Whether the cheats are on.
bool IsDebug();
void SetDebug(bool debug);

namespace Util {

void SetSpriteGray(Node& sprite, bool gray);
// Only the look changes: whether the button takes touches is the caller's to say.
void SetUIButtonDiableWithGray(const NodePtr& button);
Ptr<Label> CreateOutlinedLabel(std::string_view text, double fontSize, Color color, double outline, Color outlineColor);

} // namespace Util

} // namespace hg
