/*
 * Keeps a snapshot of what can be shot at and answers searches over it. Collect must run before
 * the searches, which use the positions and radii of that moment and not later movement. An entry
 * may die after it was collected, so each search asks again whether the object is in battle. The
 * entries hold plain pointers, so the objects must last until the next Collect.
 */
#include "core/Targets.h"

#include "core/GameScene.h"
#include "core/Monster.h"

#include <algorithm>
#include <limits>

namespace hg {
namespace {

// The wayLeft of what is only shot at when it is the focus target.
constexpr double kNotWalking = std::numeric_limits<double>::infinity();

} // namespace

double Targets::BodyRadius(const GameObject& object)
{
    const Size size = object.GetCollideSize();
    // A body of 50 by 80 counts as a circle of radius 32, a little inside its longer side.
    return std::max(size.width, size.height) * 0.4;
}

bool Targets::CanBeShot(const GameObject& object)
{
    return object.IsInBattle() && !object.HasBuff(EBuffType::CantBeAttack) && object.GetModel()->IsVisible();
}

bool Targets::Reaches(Vec2 centre, double radius, const GameObject& target)
{
    // Uses the object's present position, not the snapshot. With a radius of 100 and a body of 32
    // the centre may be up to 132 away; comparing squares saves the root.
    const double reach = radius + BodyRadius(target);
    return (target.GetPosition() - centre).LengthSquared() <= reach * reach;
}

void Targets::Collect(const GameScene& scene)
{
    m_Entries.clear();
    const auto add = [this](GameObject& object, double wayLeft) {
        if (CanBeShot(object))
            m_Entries.push_back({object.GetPosition(), BodyRadius(object), wayLeft, &object});
    };
    // ObjectsOf is asked for monsters alone, which is what makes the cast valid.
    for (const auto& monster : scene.ObjectsOf(EGameObjectType::Monster))
        add(*monster, static_cast<const Monster&>(*monster).GetMove().GetWayLeft());
    // A focused monster is already in the list from the loop above. A second entry would make
    // InCircle return it twice, and a splash would hit it twice.
    if (GameObject* focus = scene.FindObject(scene.GetSelectTargetId()); focus && !focus->GetMonster())
        add(*focus, kNotWalking);
}

// Visits entries in the order in which they were collected and does not ask whether they are
// alive; that is left to the visitor.
template <class Visit>
void Targets::ForEachInCircle(Vec2 centre, double radius, Visit visit) const
{
    for (const Entry& entry : m_Entries) {
        const double dx = entry.position.x - centre.x;
        const double dy = entry.position.y - centre.y;
        const double reach = radius + entry.radius;
        if (dx * dx + dy * dy <= reach * reach)
            visit(entry);
    }
}

std::vector<GameObject*> Targets::InCircle(Vec2 centre, double radius) const
{
    std::vector<GameObject*> found;
    ForEachInCircle(centre, radius, [&](const Entry& entry) {
        if (entry.object->IsInBattle())
            found.push_back(entry.object);
    });
    return found;
}

std::vector<GameObject*> Targets::OnLine(Vec2 from, Vec2 to, double halfWidth) const
{
    const double length = Distance(from, to);
    const Vec2 direction = (to - from).Normalized();
    std::vector<GameObject*> found;
    // A coarse circle round the middle of the line comes first: a length of 200 and a half width
    // of 10 give a radius of 110, which covers the whole strip.
    ForEachInCircle(Lerp(from, to, 0.5), length / 2 + halfWidth, [&](const Entry& entry) {
        // The nearest point is held between the two ends. On a line from 0 to 200, a target at 230
        // is measured from 200, so its gap is 30.
        const Vec2 nearest = from + direction * std::clamp((entry.position - from).Dot(direction), 0.0, length);
        if (Distance(nearest, entry.position) <= halfWidth + entry.radius && entry.object->IsInBattle())
            found.push_back(entry.object);
    });
    return found;
}

GameObject* Targets::MostUrgent(Vec2 centre, double radius) const
{
    GameObject* best = nullptr;
    // Starting at infinity with a strict comparison leaves out a focus object that does not walk,
    // as its way is infinite too. Of two equal monsters the one collected first wins.
    double leastWay = kNotWalking;
    ForEachInCircle(centre, radius, [&](const Entry& entry) {
        if (entry.wayLeft < leastWay && entry.object->IsInBattle()) {
            leastWay = entry.wayLeft;
            best = entry.object;
        }
    });
    return best;
}

GameObject* Targets::Nearest(Vec2 centre, double radius, const std::vector<int>& spared) const
{
    GameObject* best = nullptr;
    double leastGap = std::numeric_limits<double>::max();
    ForEachInCircle(centre, radius, [&](const Entry& entry) {
        // Ranks by the distance between centres, so a large body whose edge is closer gets no
        // preference. The result is null when nothing qualifies.
        const double gap = (entry.position - centre).LengthSquared();
        if (gap < leastGap && entry.object->IsInBattle() &&
            std::ranges::count(spared, entry.object->GetObjectId()) == 0) {
            leastGap = gap;
            best = entry.object;
        }
    });
    return best;
}

} // namespace hg
