// The HUD's money, on columns of digits that roll behind a window.
#pragma once

#include "engine/Node.h"

#include <cstdint>

namespace hg {

// Gives the upper bar a new counter of that many columns, all at 0.
void LevelSceneUILoadScorllMoney(Node& bar, const Node& anchor, int columns);
void RollMoneyTo(Node& bar, std::int64_t money);
void TintMoney(Node& bar, Color color);

} // namespace hg
