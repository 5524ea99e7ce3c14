// How a monster gets along: on foot, or as the flying boss.
#pragma once

#include "core/Enums.h"
#include "core/WayPath.h"

namespace hg {

class Monster;

// Walks a way path.
class Move {
public:
    Move(Monster& owner, const WayPath& path, int pathIndex, double speed);

    int GetWayPathIndex() const { return m_PathIndex; }
    const WayPath& GetWayPath() const { return m_Path; }
    double GetSpeed() const { return m_Speed; }
    void SetSpeed(double pointsPerSecond) { m_Speed = pointsPerSecond; }
    // Stands still for that long, in place of any earlier delay.
    void SetDelayTime(double seconds) { m_Delay = seconds; }
    // Walks on from the point of the path that is nearest to the monster. Placing a monster does this too.
    void UpdateCurrentStep();

    double GetDistance() const { return m_Distance; }
    double GetWayLeft() const { return m_Path.Length() - m_Distance; }
    bool HasArrived() const;
    bool IsKnockedBack() const { return m_KnockTime > 0; }
    // Slides back along the path.
    void KnockBack(double distance, double seconds);
    // `pace` is the factor that buffs put on the speed. Answers the new anchor.
    Vec2 Advance(double dt, double pace);

private:
    Monster& m_Owner;
    const WayPath& m_Path;
    int m_PathIndex;
    double m_Speed;
    double m_Distance = 0;
    double m_Delay = 0;
    double m_KnockSpeed = 0;
    double m_KnockTime = 0;
    Vec2 m_Astray{}; // from the path to a monster that has yet to join it
};

// The flying boss leaves the map, then crosses it once for each move, hovering over the target of the move's skill.
class MoveFlyBoss {
public:
    MoveFlyBoss(Monster& owner, double speed) : m_Owner(owner), m_Speed(speed) {}

    void SetTotalMoveCount(int count) { m_TotalMoves = count; }
    // The skill of the move being prepared, its target and how long the boss hovers over that.
    void SetSkillType(ESkillType skill) { m_Skill = skill; }
    void SetTargetPos(Vec2 point) { m_Target = point; }
    void SetDelayTime(double seconds) { m_HoverTime = seconds; }
    Vec2 GetTargetPoint() const { return m_Target; }
    // Plans the flight from where the boss is now.
    void InitPoints();

    void Step(double dt);

private:
    enum class EPhase { Approach, Hover, Leave, Gone };

    bool FlyTowards(Vec2 goal, double dt);
    void BeginNextMove();

    Monster& m_Owner;
    double m_Speed;
    EPhase m_Phase = EPhase::Leave;
    int m_Move = 0;
    int m_TotalMoves = 0;
    ESkillType m_Skill = ESkillType::None;
    Vec2 m_Target{};
    Vec2 m_Exit{};
    double m_HoverTime = 0;
};

} // namespace hg
