// The hero trial: a chest lends a stronger hero for some waves, who is then offered for sale.
#pragma once

#include "engine/Node.h"

namespace hg {

class Fruit;

struct TryOutInfo {
    std::string curBear; // the player's own hero, given back at the end
    std::string tryOutBear;
    int tryOutRound = 0; // the wave at whose start the trial ends
    int tryOutskill = 2; // free skill uses left

    bool operator==(const TryOutInfo&) const = default;
};

// Absent outside a trial.
inline std::optional<TryOutInfo> g_TryOutInfo;

inline bool HasFreeSkillUse()
{
    return g_TryOutInfo && g_TryOutInfo->tryOutskill > 0;
}

// Forgets the trial and any offer of one.
void ResetTryOut();
// Pauses the battle and offers the chest's hero for a free trial.
void CreateTryOutUI(const Fruit& chest);
// Accepts the offer that is open.
void tryOutBtn_OnWork();
// Gives the player's own hero back and offers the trial hero for sale. One who is owned by now simply stays.
void CreateTryOutIsBuyUI(const std::string& ownHero, const std::string& trialHero);
// Pauses a battle and offers the hero for sale, under a title of the UI kit. The host may hide the fee line.
void OpenHeroOffer(const std::string& heroType, const char* title, const NodePtr& feeLine, std::function<void()> buy);

} // namespace hg
