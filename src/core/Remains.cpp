/*
 * Plays the end of a beaten object on a copy of its model, added to the map as a plain node. The
 * copy runs its animation and then removes itself, so nothing has to keep track of it. Tumble and
 * Collapse differ in the animation; both get the copy from AddLikeness.
 */
#include "core/Remains.h"

#include "core/Depth.h"
#include "core/Effect.h"
#include "core/GameObject.h"

namespace hg {
namespace {

constexpr char kShadowBone[] = "shadow";

constexpr double kTumbleSeconds = 0.5;
constexpr Vec2 kTumbleWay{-34, 30};
constexpr double kTumbleHeight = 48;
constexpr double kTumbleDegrees = -300;

constexpr double kCollapseSecondsPerTile = 0.2;
constexpr double kDustGapSeconds = 0.12;
constexpr int kShudders = 4;
constexpr Vec2 kCavedIn{1.15, 0.15};

// A copy, because the object's own model carries its life bar, its marks and their pending actions.
NodePtr AddLikeness(Node& map, const GameObject& object, int z)
{
    const Model& model = *object.GetModel();
    const auto likeness = map.AddAt(Model::Create(model.GetFileName(), model.GetAnimName()), model.Position(), z);
    likeness->SetFlip(model.IsFlipped());
    likeness->SetScale(model.Scale());
    // The shadow would otherwise rise and spin with the body.
    if (const auto& figure = likeness->GetArmature(); figure && figure->HasBone(kShadowBone))
        figure->SetBoneVisible(kShadowBone, false);
    return likeness;
}

// One burst on each tile, one after the other.
void RaiseDust(Node& map, const Rect& footprint)
{
    double delay = 0;
    // Starts at the centre of the top left tile and goes row by row; on 2 by 2 tiles the bursts
    // come after 0.12, 0.24, 0.36 and 0.48 seconds.
    for (double y = footprint.Top() - kTileSize / 2; y > footprint.y; y -= kTileSize) {
        for (double x = footprint.x + kTileSize / 2; x < footprint.Right(); x += kTileSize) {
            delay += kDustGapSeconds;
            map.AddAt(Effect::Create("Project_die", {.delay = delay}), {x, y}, Depth::kHitEffect);
        }
    }
}

} // namespace

void Remains::Tumble(Node& map, const GameObject& monster)
{
    // Mirrors both the throw and the spin: a model that is not flipped goes 34 to the left and
    // turns by -300 degrees, a flipped one the opposite way.
    const double facing = monster.GetModel()->IsFlipped() ? -1 : 1;
    AddLikeness(map, monster, Depth::kBullet)
        ->Run(Sequence(Parallel(JumpBy(kTumbleSeconds, {kTumbleWay.x * facing, kTumbleWay.y}, kTumbleHeight),
                                RotateBy(kTumbleSeconds, kTumbleDegrees * facing),
                                ScaleTo(kTumbleSeconds, 0.0, Ease::CubicIn)),
                       RemoveSelf()));
}

void Remains::Collapse(Node& map, const GameObject& building)
{
    const Size size = building.GetCollideSize();
    const double seconds = kCollapseSecondsPerTile * size.width * size.height / (kTileSize * kTileSize);
    if (std::max(size.width, size.height) > kTileSize)
        RaiseDust(map, Rect::Around(building.GetPosition(), size));
    // Two swings to a shudder, so the shaking ends with the collapse: 2 by 2 tiles take 0.8
    // seconds, in 8 swings of 0.1.
    const double swing = seconds / (2 * kShudders);
    AddLikeness(map, building, building.GetZOrder())
        ->Run(
            Sequence(Parallel(Repeat(kShudders, Sequence(RotateTo(swing, 4), RotateTo(swing, -4))),
                              ScaleTo(seconds, kCavedIn, Ease::CubicIn),
                              MoveBy(seconds, {0, -size.height / 3}, Ease::CubicIn), FadeTo(seconds, 0, Ease::CubicIn)),
                     RemoveSelf()));
}

} // namespace hg
