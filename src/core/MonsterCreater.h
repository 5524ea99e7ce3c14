// Sends a level's waves. A wave follows when the one before it has been cleared.
#pragma once

#include "core/Config.h"

#include <deque>
#include <set>

namespace hg {

class GameScene;

class MonsterCreater {
public:
    explicit MonsterCreater(GameScene& scene) : m_Scene(scene) {}

    // The waves begun so far in this run through the list; 0 before the first.
    int GetCurRound() const { return m_CurRound; }
    int GetTotalRoundCount() const;
    // How often a fort level has run through its whole list.
    int GetLoopCount() const { return m_LoopCount; }
    // The last monster of the last wave is out. Never true on a fort level.
    bool IsFinished() const { return m_Phase == EPhase::Finished; }

    // The factor on monster life that grows from wave to wave.
    double GetHPBase2() const { return m_HPBase2; }
    // The life of a monster of that base life in the current wave, before the mode's factor.
    double GetMonsterFinalHP(double base) const;
    // The level's factor on monster life in the mode that is played.
    double ModeFactor() const;
    // A key of the sound table for the moment when a wave has been beaten.
    std::string GetCurMonsterSadSound() const;

    // Goes back to the values of a snapshot, and counts down to that wave from the next step on.
    void OnTimeBack(int curRound, int loopCount, double hpBase2);

    // From then until that wave has begun again. This time was played before, so the battle's clock waits.
    bool IsCountingAgain() const { return m_CountingAgain; }
    void Step(double dt);

private:
    enum class EPhase { Announce, CountDown, Release, WaitForClear, Finished };

    struct Release {
        ConfigNode entry; // absent for the honey carrier
        std::string type;
        double wait; // seconds after the one before
    };

    void Announce();
    void BeginWave();
    void QueueWave(const ConfigNode& wave);
    void QueueHoneyCarrier();
    void ReleaseDueMonsters();
    void Send(const Release& release);
    int ChoosePath(const ConfigNode& entry);
    bool IsFieldClear() const;

    GameScene& m_Scene;
    EPhase m_Phase = EPhase::Announce;
    bool m_CountingAgain = false;
    double m_Timer = 0;
    int m_CurRound = 0;
    int m_LoopCount = 0;
    double m_HPBase2 = 1;
    int m_NextPath = 0;
    std::deque<Release> m_Queue;
    std::set<std::string> m_TypesSeen;
};

} // namespace hg
