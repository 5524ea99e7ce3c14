// What the battle's open win conditions, the player's ambition and the plan ask of the bot just now.
#pragma once

#include "battle/Quest.h"
#include "playtest/bot/Plan.h"

namespace hg {
class Building;
class GameObject;
} // namespace hg

namespace hg::Bot {

class Aims {
public:
    explicit Aims(const Plan& plan) : m_Plan(plan) {}

    bool MayBuild(const std::string& type) const;
    bool MaySpend() const;
    // Only so many towers may stand, so each should be a strong one.
    bool AreTowersRationed() const;
    // A factor on the worth of a purchase.
    double Liking(const Purchase& purchase) const;
    // Whether the kills must go to towers of that type.
    bool IsChampion(const std::string& type) const;
    // Whether they must go to another type.
    bool MustHoldBack(const std::string& type) const;

    bool MustSpare(const Building& building) const;
    bool SparesAny() const;
    bool MustBreak(const Building& building) const;

    bool IsInAHurry() const;
    bool NeedsFullLife() const;
    // A goal is unmet, so the battle must not end yet.
    bool HasOpenGoal() const;
    // Until the nearest time limit of a goal.
    std::optional<double> SecondsLeft() const;

private:
    // The conditions that still ask something of this player.
    std::vector<const QuestEntry*> Open() const;
    bool AnyOpen(const auto& holds) const;
    bool IsOpen(EQuest kind) const;

    const Plan& m_Plan;
};

// The towers, pick-ups and obstacles that may come out of it, however deep.
std::vector<std::string> Contents(const Building& building);

} // namespace hg::Bot
