// The good player: at each moment it does the one thing that is most pressing.
#pragma once

#include "playtest/bot/Builder.h"
#include "playtest/bot/Hands.h"

namespace hg::Bot {

class Tactics {
public:
    Tactics(Hands& hands, const Plan& plan) : m_Hands(hands), m_Plan(plan), m_Aims(plan), m_Builder(plan, m_Aims) {}

    // False when there was nothing to do. So it is with each of the steps.
    bool Act();

private:
    bool BreakShield();
    bool StopALeak();
    bool PickUp();
    bool Feed();
    bool Spend();
    bool Aim();
    bool Buy(const std::optional<Purchase>& purchase);
    double BearablePressure(bool isDuty) const;
    const Building* ChooseFocus() const;

    Hands& m_Hands;
    const Plan& m_Plan;
    Aims m_Aims;
    Builder m_Builder;
    double m_Pressure = 0;
};

} // namespace hg::Bot
