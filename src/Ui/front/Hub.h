// What the main menu and the level map have in common: their frame, their counters and most of their buttons.
#pragma once

#include "engine/Node.h"

namespace hg {

// Puts the layout on the running scene, wires the buttons that both screens have, and answers its `Center`.
NodePtr OpenHub(std::string_view layout, std::function<void()> onBack);

void OfferSignIn();

// Two stars that circle a button of the bottom shelf, small and high enough to leave its caption in sight.
void AddShelfStars(const NodePtr& button);

} // namespace hg
