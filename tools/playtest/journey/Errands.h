// What a player does between battles. It reads the save as the screens show it, and changes nothing but by a touch.
#pragma once

#include "Enum.h"
#include "playtest/Driver.h"

namespace hg::Journey {

// Cakes that came and went, the first start's gift included.
struct Ledger {
    std::int64_t earned = 0;
    std::int64_t spent = 0;
};

// Each errand throws `PlaytestError` when the screens do not lead where they should.
class Errands {
public:
    explicit Errands(Driver& game) : m_Game(game) {}

    // From the title: a lesson leads a new player into the first battle.
    void Begin();
    // From a decided battle, through its rewards and offers, to the main menu.
    void LeaveBattle();

    // On the main menu.
    void ClaimRewards();
    // As far towards that level as the cakes go.
    void RaiseHero(int level);
    // Opens a star gate and waits for stamina where it must, and strengthens the towers as far as the cakes go.
    // So many level buffs are taken along, from the first slot on; what is not in stock costs cakes.
    void EnterBattle(int levelId, EDupType mode, int buffs = 0);

    const Ledger& Cakes() const { return m_Cakes; }
    // Whether the last battle was entered with a tower below the recommended strength.
    bool WentInWeak() const { return m_WentInWeak; }

private:
    void Await(const std::string& goal);
    bool ClearTheWayTo(const std::string& goal);
    void Go(const std::string& button, const std::string& goal);
    void ClosePopup();
    void CountCakes();

    void ClaimTasks();
    void ClaimAchievements();
    void WaitForStamina();
    void OpenPreview(int levelId, EDupType mode);
    bool StrengthenATower();

    Driver& m_Game;
    Ledger m_Cakes;
    bool m_WentInWeak = false;
};

} // namespace hg::Journey
