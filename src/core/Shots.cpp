/*
 * Moves thrown projectiles step by step and lands their blows. Each shot keeps its own copy of the
 * strike, so it needs nothing from the tower once it is in the air. The shared base turns the
 * model along the flight and remembers the ids already struck; the derived classes decide the
 * path, the moment of a hit and when the shot removes itself. The functions at the end build a
 * shot and hand it to the strike's scene, which must therefore be set.
 */
#include "core/Shots.h"

#include "core/Bullet.h"
#include "core/GameScene.h"

#include <algorithm>

namespace hg {
namespace {

// Measured from the point of the last arrival, not from the tower.
constexpr double kBounceReach = 130;
// Does not compound: the second and the third target both get 0.8 of the power.
constexpr double kBounceShare = 0.8;
// Straight shots carry beyond the range at which their tower takes aim.
constexpr double kOvershoot = 1.35;
// The widest distance to the side, reached a quarter and three quarters of the way through the
// flight.
constexpr double kBoomerangSwerve = 22;

Ptr<Model> ModelOf(const Strike& strike)
{
    const Weapon& weapon = *strike.weapon;
    // A weapon without a special picture keeps its ordinary one even for a critical or special
    // blow.
    const bool marked = (strike.special || strike.critical) && !weapon.specialPicture.empty();
    auto model = Model::Create(marked ? weapon.specialPicture : weapon.picture);
    model->SetScale(weapon.scale);
    return model;
}

class Shot : public Bullet {
public:
    // The model is made from the parameter, because the base is constructed before m_Strike
    // exists.
    Shot(const Strike& strike, Vec2 from) : Bullet(strike.towerType, strike.level, ModelOf(strike)), m_Strike(strike)
    {
        SetShooterId(strike.shooterId);
        Relocate(from);
    }

protected:
    const Weapon& GetWeapon() const { return *m_Strike.weapon; }

    void FlyTo(Vec2 anchor, double height, double dt)
    {
        // Read before Relocate overwrites it. The model points along the difference, and a step
        // without movement keeps the last rotation.
        const Vec2 before = GetPosition();
        Relocate(anchor);
        SetOffsetY(height);
        Model& model = *GetModel();
        if (GetWeapon().spin != 0)
            model.SetRotation(model.Rotation() + GetWeapon().spin * dt);
        else if (GetPosition() != before)
            model.SetRotation(-(GetPosition() - before).Angle());
    }

    // Hits what it touches now and has not hit before.
    void Mow()
    {
        // Half the width is added to each target's body radius: a shot of width 20 touches a body
        // of radius 16 from 26 away. The list of struck ids keeps a target that is overlapped for
        // several steps from being hit in each of them.
        for (GameObject* touched : Battle().GetTargets().InCircle(GetPosition(), GetWeapon().width / 2)) {
            if (std::ranges::count(m_Struck, touched->GetObjectId()) == 0) {
                m_Struck.push_back(touched->GetObjectId());
                m_Strike.Hit(*touched);
            }
        }
    }

    Strike m_Strike;
    // Ids and not pointers, since a struck object may be gone long before the shot is.
    std::vector<ObjectId> m_Struck;
};

class HomingShot : public Shot {
public:
    HomingShot(const Strike& strike, Vec2 from, const GameObject& target) : Shot(strike, from) { Pursue(target); }

private:
    void Pursue(const GameObject& target)
    {
        m_TargetId = target.GetObjectId();
        m_Goal = target.GetPosition();
        // Each leg gets an arc of its own, so the distance flown starts again at every bounce.
        m_Flown = 0;
    }

    // A shot whose target is gone flies on to where that last was.
    void Step(double dt) override
    {
        // Looked up afresh in each step, because the target can leave the battle during the
        // flight.
        GameObject* target = Battle().FindObject(m_TargetId);
        if (target)
            m_Goal = target->GetPosition();
        const double stride = GetWeapon().speed * dt;
        // What remains after this step. At a distance of 10 with a stride of 12 it is -2, so the
        // shot arrives now instead of overshooting.
        const double left = Distance(GetFixPosition(), m_Goal) - stride;
        if (left <= 0) {
            Arrive(target);
            return;
        }
        m_Flown += stride;
        // The height 4 * arc * share * (1 - share) is 0 at both ends and the full arc halfway:
        // with 50 flown and 50 left the share is 0.5 and the factor 1; at a share of 0.25 it is
        // 0.75.
        const double share = m_Flown / (m_Flown + left);
        FlyTo(Lerp(GetFixPosition(), m_Goal, stride / (stride + left)), 4 * GetWeapon().arc * share * (1 - share), dt);
    }

    void Arrive(GameObject* target)
    {
        // The list is empty just on the first arrival, so that one bursts with any splash, and
        // later ones are plain hits with a reduced share.
        if (m_Struck.empty())
            m_Strike.Burst(m_Goal, target);
        else if (target)
            m_Strike.Hit(*target, kBounceShare);
        // Recorded even if the target is gone, so an arrival at an empty spot uses up one of the
        // weapon's targets too.
        m_Struck.push_back(m_TargetId);

        // With 3 targets the shot goes on after the first and second arrival and is removed after
        // the third. The struck ids are also the spared ones, so it does not return to a target.
        const bool bounces = std::ssize(m_Struck) < GetWeapon().targets;
        if (const GameObject* next = bounces ? Battle().GetTargets().Nearest(m_Goal, kBounceReach, m_Struck) : nullptr)
            Pursue(*next);
        else
            Remove();
    }

    ObjectId m_TargetId = 0;
    Vec2 m_Goal;
    double m_Flown = 0;
};

class StraightShot : public Shot {
public:
    // The direction must have length 1: m_Left counts plain strides, so a longer vector would
    // stretch both speed and reach. A range of 200 gives 270 units of flight.
    StraightShot(const Strike& strike, Vec2 from, Vec2 direction, bool pierces)
        : Shot(strike, from), m_Direction(direction), m_Left(GetWeapon().range * kOvershoot), m_Pierces(pierces)
    {
    }

private:
    void Step(double dt) override
    {
        // Over the last 30 units the opacity falls with what is left: at 15 it is half.
        constexpr double kFadingStretch = 30;
        const double stride = GetWeapon().speed * dt;
        m_Left -= stride;
        FlyTo(GetFixPosition() + m_Direction * stride, 0, dt);
        GetModel()->SetOpacity(255 * std::clamp(m_Left / kFadingStretch, 0.0, 1.0));
        if (m_Pierces) {
            Mow();
        } else if (GameObject* met = Battle().GetTargets().Nearest(GetPosition(), GetWeapon().width / 2, {})) {
            // Clearing m_Left ends the flight in this same step. A shot that runs out of range
            // without meeting anything disappears without a burst.
            m_Strike.Burst(met->GetPosition(), met);
            m_Left = 0;
        }
        if (m_Left <= 0)
            Remove();
    }

    Vec2 m_Direction;
    double m_Left;
    bool m_Pierces;
};

class BoomerangShot : public Shot {
public:
    BoomerangShot(const Strike& strike, Vec2 from, Vec2 direction)
        : Shot(strike, from), m_From(from), m_Direction(direction)
    {
    }

private:
    // Half a turn of the phase takes it out and back, on a thin loop.
    void Step(double dt) override
    {
        // Taken before the phase advances, so the turning point is noticed in exactly one step.
        // Clearing the list there, before Mow, lets the way back hit the same targets again.
        const bool outward = m_Phase < kPi / 2;
        m_Phase += GetWeapon().speed * dt / GetWeapon().range;
        if (outward && m_Phase >= kPi / 2)
            m_Struck.clear();
        const Vec2 side{-m_Direction.y, m_Direction.x};
        // The sine rises to 1 at a quarter turn, which is the weapon's full range, and is back at
        // 0 after half a turn.
        const Vec2 out = m_Direction * GetWeapon().range * std::sin(m_Phase);
        // The doubled phase makes the swerve positive on the way out and negative on the way back.
        // The position is computed from the starting point each time, so no error adds up.
        FlyTo(m_From + out + side * kBoomerangSwerve * std::sin(2 * m_Phase), 0, dt);
        Mow();
        if (m_Phase >= kPi)
            Remove();
    }

    Vec2 m_From;
    Vec2 m_Direction;
    double m_Phase = 0;
};

} // namespace

void Shots::Homing(const Strike& strike, Vec2 from, const GameObject& target)
{
    strike.scene->AddObject(std::make_shared<HomingShot>(strike, from, target));
}

void Shots::Piercing(const Strike& strike, Vec2 from, Vec2 direction)
{
    strike.scene->AddObject(std::make_shared<StraightShot>(strike, from, direction, true));
}

void Shots::Rocket(const Strike& strike, Vec2 from, Vec2 direction)
{
    strike.scene->AddObject(std::make_shared<StraightShot>(strike, from, direction, false));
}

void Shots::Boomerang(const Strike& strike, Vec2 from, Vec2 direction)
{
    strike.scene->AddObject(std::make_shared<BoomerangShot>(strike, from, direction));
}

} // namespace hg
