// What the conditions of several lessons ask about the running battle.
#pragma once

#include "battle/ActorTools.h"

namespace hg {

inline bool InNormalMode()
{
    return Battle().GetDupType() == EDupType::Normal;
}

inline int CurrentWave()
{
    return Battle().GetMonsterCreater().GetCurRound();
}

} // namespace hg
