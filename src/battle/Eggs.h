// Bonus eggs, which playful habits would earn. They are switched off.
#pragma once

#include "engine/Geometry.h"

#include <string>

namespace hg {

struct EggSettings {
    bool IsOpen = false;
    int RestartTime = 3; // the rewinds in one battle that earn an egg
};

inline constexpr EggSettings EggConfig;

// The rewinds asked for in this battle.
inline int RestartTime = 0;

inline void SetEggConfig()
{
    RestartTime = 0;
}

inline void Egg_Drop(const std::string& /*type*/, Vec2 /*point*/)
{
    static_assert(!EggConfig.IsOpen, "There are no eggs to drop.");
}

} // namespace hg
