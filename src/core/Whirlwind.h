// The skill that sweeps monsters back along their path.
#pragma once

#include "core/Bullet.h"

namespace hg {

// Starts on `first` and travels towards the gate. It strikes and carries off whatever it meets, and its gusts
// tick on every monster.
Ptr<Bullet> CreateWhirlwind(const Tower& hero, const ConfigNode& config, const Monster& first);

} // namespace hg
