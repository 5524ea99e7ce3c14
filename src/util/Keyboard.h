// The back key's rule, and how a text field behaves while the player types.
#pragma once

#include "engine/TextField.h"

namespace hg {

// While the node is in the scene, and no tutorial runs, the back key closes the open pop-up or else runs the action. A
// message dialog is no pop-up: it stays, and goes when its scene does.
// A strict handler closes nothing, and waits until no pop-up, dialog, reward or result screen is shown.
void Util_RegBackAction(const NodePtr& node, std::function<void()> action, bool strict = false);
// The back key does nothing until this node is removed.
void HoldBackKey(const NodePtr& node);

// Raises `lifted` while the field has the focus. With `wrap` above 0, a line ends every that many bytes; otherwise
// the field shows a blinking cursor.
void textFieldMouse(const Ptr<TextField>& field, int wrap = 0, const NodePtr& lifted = nullptr, double lift = 0);

} // namespace hg
