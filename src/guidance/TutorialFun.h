// What the lessons do, and the hint banner on the battle's HUD.
#pragma once

#include "Ui/widgets/CompLabel.h"

namespace hg {

// Unless it is `plain`, the money counter flashes with the banner.
void TutorialTooMuchMoney_Create(const CompLabelDesc& text, bool plain = false);
void TutorialTooMuchMoney_Del(const std::string& lesson = {});

} // namespace hg
