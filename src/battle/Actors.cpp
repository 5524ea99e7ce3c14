/*
 * Clears actor flags, held ids and the gift timer between battles.
 */
#include "battle/Actors.h"

namespace hg {

void ResetActors()
{
    g_isDoSkill = false;
    g_isCreateFlyFruit = false;
    g_GiftOpenScheduler.Cancel();
    g_MovingTower.reset();
    g_AimTipEffectTag.reset();
    ResetTryOut();
}

} // namespace hg
