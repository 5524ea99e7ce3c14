// What the game keeps about the one running battle, beside the core's own state.
#pragma once

#include "engine/Geometry.h"

#include <map>
#include <string>
#include <vector>

namespace hg {

// What the build menu offers.
struct BuildLists {
    std::vector<std::string> Towers;       // the hero first
    std::vector<std::string> HideTowers;   // locked until their cage falls
    std::map<std::string, int> TowerLimit; // the most towers of a type

    bool operator==(const BuildLists&) const = default;
};

struct RandomTowerRate {
    std::string TowerType;
    int Rate = 0;
};

struct RandomTowerRates {
    int Total = 0;
    std::vector<RandomTowerRate> Towers;
};

struct HomeConfig {
    std::string BitedSnd;
};

// Each is set for a few seconds after its voice has played.
struct VoiceLimiters {
    bool eatSound = false;
    bool touchSound = false;
};

inline BuildLists g_BuildTowers;
// What a "Random" tower becomes on a tile, by RandomTowerKey of the tile's centre.
inline std::map<int, RandomTowerRates> g_RandomTowerRates;
inline HomeConfig g_CurHomeConfig;
inline int g_AllFoodNum = 0;
inline VoiceLimiters g_PlaySoundTabel;

inline bool g_GameStarted = false;  // from the end of the start signal to the result
inline bool g_Restart = false;      // from a restart to the start signal: no story, and no level buff is spent
inline bool g_isUsingSkill = false; // from the tap that starts the hero's skill to its end

int RandomTowerKey(Vec2 tileCentre);

// Forgets all that an earlier battle left behind, the actors' state included. Set-up begins with it.
void ResetBattleState();

// Plays a line of the sound list unless the limiter is set, and sets it for a while. True when it played.
bool PlayLimitedVoice(bool& limiter, const char* soundList);

} // namespace hg
