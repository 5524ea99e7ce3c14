// Rings that draw the eye to a button of the HUD, and refreshes that may be asked for from anywhere.
#pragma once

#include <cstdint>

namespace hg {

// The rings on the wave-replay button and on the skill button. Boss levels have neither.
void Util_ReplayTips(bool show);
void Util_UseSkillTips(bool show);

void Util_UpdateUIHoney();
// The HUD shows no count of replay cards, so there is nothing to refresh.
inline void Util_UpdateUIReplayNumber(std::int64_t /*count*/) {}

} // namespace hg
