/*
 * Moves monsters in two ways. Move keeps a distance along a way path and turns it into a position
 * in Advance, while MoveFlyBoss steers its owner directly from point to point in a cycle of
 * approach, hover and exit. Between flights it tells the listener to prepare the next skill, then
 * plans the flight from what was set.
 */
#include "core/Move.h"

#include "core/CoreListener.h"
#include "core/Monster.h"

#include <algorithm>

namespace hg {
namespace {

constexpr double kHoverHeight = 70;
// How far beyond the map's edge the flying boss is out of sight.
constexpr double kOutOfSight = 130;

// `from`, moved towards `to` by at most `reach`.
Vec2 Approach(Vec2 from, Vec2 to, double reach)
{
    const double gap = Distance(from, to);
    // Answering `to` itself within reach avoids dividing by a zero gap and lets the exact
    // comparisons in Advance and FlyTowards come true.
    return gap <= reach ? to : Lerp(from, to, reach / gap);
}

} // namespace

Move::Move(Monster& owner, const WayPath& path, int pathIndex, double speed)
    : m_Owner(owner), m_Path(path), m_PathIndex(pathIndex), m_Speed(speed)
{
}

void Move::UpdateCurrentStep()
{
    m_Distance = m_Path.DistanceNearest(m_Owner.GetFixPosition());
    // The offset from the path is kept, so the monster walks over to it instead of jumping there.
    m_Astray = m_Owner.GetFixPosition() - m_Path.PointAt(m_Distance);
    m_KnockTime = 0;
}

bool Move::HasArrived() const
{
    return !m_Path.IsRing() && m_Distance >= m_Path.Length();
}

void Move::KnockBack(double distance, double seconds)
{
    m_KnockSpeed = distance / seconds;
    m_KnockTime = seconds;
}

Vec2 Move::Advance(double dt, double pace)
{
    // Just one of these happens in a step: a slide holds up the delay, and the delay holds up
    // joining the path.
    if (m_KnockTime > 0) {
        // With 0.1 seconds of slide left, a step of 0.25 moves it back by 0.1 seconds' worth only;
        // the start of the path is the limit.
        m_Distance = std::max(m_Distance - m_KnockSpeed * std::min(dt, m_KnockTime), 0.0);
        m_KnockTime -= dt;
    } else if (m_Delay > 0) {
        m_Delay -= dt;
    } else if (m_Astray != Vec2{}) {
        m_Astray = Approach(m_Astray, {}, m_Speed * pace * dt);
    } else {
        m_Distance += m_Speed * pace * dt;
        if (m_Distance >= m_Path.Length() && m_Path.IsRing())
            m_Distance -= m_Path.Length();
    }
    return m_Path.PointAt(m_Distance) + m_Astray;
}

void MoveFlyBoss::InitPoints()
{
    const Vec2 start = m_Owner.GetFixPosition();
    const bool fromLeft = start.x < kMapWidth / 2;
    m_Phase = m_Skill == ESkillType::None ? EPhase::Leave : EPhase::Approach;
    m_Exit = {fromLeft ? kMapWidth + kOutOfSight : -kOutOfSight, start.y};
}

void MoveFlyBoss::Step(double dt)
{
    switch (m_Phase) {
    case EPhase::Approach:
        if (FlyTowards(m_Target + Vec2{0, kHoverHeight}, dt))
            m_Phase = EPhase::Hover;
        break;
    case EPhase::Hover:
        if ((m_HoverTime -= dt) <= 0) {
            m_Phase = EPhase::Leave;
            Listener().Fort_BossExecuteSkill(m_Owner, m_Skill, m_Move);
        }
        break;
    case EPhase::Leave:
        if (FlyTowards(m_Exit, dt))
            BeginNextMove();
        break;
    case EPhase::Gone:
        break;
    }
}

bool MoveFlyBoss::FlyTowards(Vec2 goal, double dt)
{
    m_Owner.TravelTo(Approach(m_Owner.GetFixPosition(), goal, m_Speed * dt));
    return m_Owner.GetFixPosition() == goal;
}

void MoveFlyBoss::BeginNextMove()
{
    const ConfigNode next = m_Owner.GetExtraConfig().GetChildByName("Skill").GetChildByIndex(m_Move);
    const bool outOfMoves = m_Move >= m_TotalMoves;
    if (outOfMoves || static_cast<ESkillType>(next.GetInt("SkillType")) == ESkillType::FlyAway) {
        m_Phase = EPhase::Gone;
        if (outOfMoves)
            Listener().Fort_BossTimeout(m_Owner);
        Listener().Fort_OnBossFlyAway(m_Owner);
        return;
    }
    // Cleared first, so that the boss flies straight across if no new skill is set. InitPoints
    // must come last, as it reads the skill.
    m_Skill = ESkillType::None;
    Listener().Fort_BossPrepareSkill(m_Owner, ++m_Move);
    InitPoints();
}

} // namespace hg
