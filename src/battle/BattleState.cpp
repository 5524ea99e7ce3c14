/*
 * Resets the globals of the running battle, along with the touch, pause, actor, statistics and
 * time-back state, and provides the tile key and the rate-limited voice.
 */
#include "battle/BattleState.h"

#include "SoundConfig.h"
#include "battle/Actors.h"
#include "battle/BattleTouch.h"
#include "battle/BossLevel.h"
#include "battle/BuildHints.h"
#include "battle/LevelIntro.h"
#include "battle/Pause.h"
#include "battle/TimeBack.h"
#include "core/WayPath.h"
#include "engine/Director.h"
#include "guidance/Achievement.h"
#include "util/Sound.h"

#include <cmath>

namespace hg {

int RandomTowerKey(Vec2 tileCentre)
{
    // On a map 640 wide, the centre (40, 120) gives 40 + 120 * 640 = 76840. Writers and readers
    // must both pass the tile's centre, or the keys will not match.
    return static_cast<int>(std::lround(tileCentre.x + tileCentre.y * kMapWidth));
}

void ResetBattleState()
{
    g_BuildTowers = {};
    g_RandomTowerRates.clear();
    g_PlaySoundTabel = {};
    g_GameStarted = false;
    g_isUsingSkill = false;
    ResetPlayerPause();
    g_StartAnimData = {};
    g_SpaceEffect.clear();
    g_SpaceBgEffect.clear();
    g_OneLevelList = {};
    g_TryOutInfo.reset();
    GameScene_ClearTouchStat();
    Boss_CancelSkills();
    ResetActors();
    Stat::GetInstance().Init();
    TimeBack::GetInstance().Init();
}

bool PlayLimitedVoice(bool& limiter, const char* soundList)
{
    constexpr double kSilence = 3;
    if (limiter)
        return false;
    Util_PlayRandomSound(gSoundTable[soundList]);
    limiter = true;
    // The timer holds a reference to the limiter, so the flag must outlive it, as the global ones
    // do.
    RunningScene()->Run(After(kSilence, [&limiter] { limiter = false; }));
    return true;
}

} // namespace hg
