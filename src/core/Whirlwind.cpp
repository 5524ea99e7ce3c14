/*
 * Runs a bullet backwards along a monster's path, from the point nearest that monster towards
 * distance 0, until its life is over. Each step counts down the time, reports a gust if one is
 * due, then moves and catches what lies within the radius.
 */
#include "core/Whirlwind.h"

#include "core/Core.h"
#include "core/CoreListener.h"

#include <algorithm>

namespace hg {
namespace {

constexpr double kGustSeconds = 1;

class Whirlwind : public Bullet {
public:
    Whirlwind(const Tower& hero, const ConfigNode& config, const Monster& first)
        : Bullet(hero.GetTowerType(), hero.GetLevel(), Model::Create(config.GetString("Picture"))),
          m_Path(first.GetMove().GetWayPath()), m_Distance(m_Path.DistanceNearest(first.GetPosition())),
          m_Speed(config.GetFloat("Speed")), m_Radius(config.GetFloat("Radius")), m_TimeLeft(config.GetFloat("Life")),
          m_Gusts(config.GetInt("Ticks") - 1)
    {
        SetShooterId(hero.GetObjectId());
        Relocate(m_Path.PointAt(m_Distance));
    }

private:
    void Step(double dt) override
    {
        m_TimeLeft -= dt;
        // With a Life of 3 and 3 Ticks, m_Gusts starts at 2 and gusts fall due at 2, 1 and 0
        // seconds left. The check precedes the removal below, so the last gust is still reported.
        if (m_TimeLeft <= m_Gusts * kGustSeconds) {
            --m_Gusts;
            Listener().Bullet_OnSkillUpdate(*this);
        }
        if (m_TimeLeft <= 0) {
            Remove();
            return;
        }
        // This may fall below 0; PointAt clamps it, so the whirlwind then waits at the path's
        // start.
        m_Distance -= m_Speed * dt;
        Relocate(m_Path.PointAt(m_Distance));
        for (GameObject* met : Battle().GetTargets().InCircle(GetPosition(), m_Radius))
            if (std::ranges::count(m_Caught, met->GetObjectId()) == 0)
                Catch(*met);
    }

    void Catch(GameObject& met)
    {
        // Noted before the calls below, so that each object is struck once, however long it stays
        // within the radius.
        m_Caught.push_back(met.GetObjectId());
        // A monster is pushed as far as the whirlwind would still travel, over the same time: at
        // speed 200 with 1.5 seconds left, by 300.
        if (Monster* monster = met.GetMonster())
            monster->KnockBack(m_Speed * m_TimeLeft, m_TimeLeft);
        Listener().Bullet_OnSkillDamage(*this, GetTowerType(), met);
    }

    // Held by reference, so the path must outlive the whirlwind. It is declared before m_Distance,
    // whose initialiser uses it.
    const WayPath& m_Path;
    double m_Distance;
    double m_Speed;
    double m_Radius;
    double m_TimeLeft;
    int m_Gusts; // still to come before the last, which ends it
    std::vector<ObjectId> m_Caught;
};

} // namespace

Ptr<Bullet> CreateWhirlwind(const Tower& hero, const ConfigNode& config, const Monster& first)
{
    return std::make_shared<Whirlwind>(hero, config, first);
}

} // namespace hg
