// The recipes that add light: rays, sheens, glints and circling stars.
#include "util/Recipes.h"

#include "core/Effect.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "util/Widgets.h"

namespace hg {
namespace {

// Stars lie under the lights that Btn_Light and Anim_StarFlash2 put at kLightZ when both share a
// parent.
constexpr int kStarZ = 100;
constexpr int kLightZ = 1000;
constexpr int kFirstGlintTag = 100;
constexpr int kLapSegments = 8;

// Callers pass a negative z, so the rays lie behind the node that they are added to.
void AddRays(Node& node, std::string_view picture, int z, double scale, double speed)
{
    node.Add(KitSprite(picture), z)->SetScale(scale).Run(Spinning(speed));
}

// A pivot with a star on it. The trail glows, and is also the window on a golden picture behind it.
NodePtr StarOnPivot(Vec2 place, std::string_view particles)
{
    auto pivot = Node::Create();
    // The star stands off the pivot's origin by `place`, so turning the pivot swings the star
    // round a circle whose radius is that offset's length.
    auto star = pivot->AddAt(Sprite::Create("res/particles/star_ui.png"), place, kStarZ);
    auto trail = star->AddAt(Particles::Create(particles), star->Center(), -1);
    auto gold = KitSprite("achievements_reached.png");
    gold->SetScale(3);
    ParticleBg(pivot, place, trail, gold);
    return pivot;
}

// The time is the quarter arc's length over the speed, so a star keeps the same pace on any
// radius. Radius 40 at speed 150 takes 1.571 * 40 / 150, about 0.42 seconds. The speed must not be
// 0.
Action QuarterTurn(double radius, double speed, bool clockwise)
{
    return RotateBy(kPi / 2 * radius / speed, clockwise ? 90 : -90);
}

} // namespace

void Anim_Gift(const NodePtr& node, double scale, double speed)
{
    AddRays(*node, "tx_jl2.png", -1, scale, speed);
    AddRays(*node, "tx_jl1.png", -2, scale, -speed);
}

void Btn_Light(const NodePtr& button, std::string_view stencil, double scale, double speed, double pause)
{
    // The light starts and ends 100 * scale beyond the button's edge: a button 200 wide at scale 1
    // gives a sweep from -200 to 200.
    const double reach = button->Center().x + 100 * scale;
    // A button's picture includes its outline and its shadow, where no light should fall.
    constexpr Vec2 kFaceShare{0.95, 0.78};
    const auto face = KitSprite(stencil);
    face->SetScale(kFaceShare);
    auto shape = button->AddAt(StencilNode::Create(face), button->Center() + kButtonFace, kLightZ);
    auto light = shape->AddAt(KitSprite("btn_light.png"), {-reach, 0});
    // Place brings the light back to the left before each sweep; without it the relative move
    // would carry it further right every round.
    light->SetScale(scale).Run(Loop(Place({-reach, 0}), MoveBy(2 * reach / speed, {2 * reach, 0}), Delay(pause)));
}

void Anim_StarFlash2(const NodePtr& node, int width, int height, double dx, double dy, double scale)
{
    if (!node)
        return;
    const auto glint = [=](int tag) {
        return Call([=] {
            // The place is drawn when the glint fires, so it changes every round. Removing the
            // tag's old glint first leaves at most one for each of the two tags.
            const Vec2 place{Random::Int(0, width) + dx, Random::Int(0, height) + dy};
            node->RemoveChild(tag);
            node->AddAt(Effect::Create("Star_Flash"), place, kLightZ, tag)->SetScale(scale);
        });
    };
    // The three waits are drawn once for each call: a node keeps its own rhythm, of about 2.3 to
    // 5.3 seconds a round, and several nodes do not flash in step.
    const double before = Random::Real(0, 1);
    const double between = Random::Real(1.0 / 3, 1);
    const double after = Random::Real(2, 10.0 / 3);
    node->Run(Loop(Delay(before), glint(kFirstGlintTag), Delay(between), glint(kFirstGlintTag + 1), Delay(after)));
}

void CircleParticle(const NodePtr& node, double radius, double speed, double startDegrees, bool clockwise,
                    std::string_view particles)
{
    auto pivot = node->AddAt(StarOnPivot(Vec2::FromAngle(startDegrees) * radius, particles), node->Center(), kStarZ);
    pivot->Run(Forever(QuarterTurn(radius, speed, clockwise)));
}

NodePtr StarRing(double radius, double speed)
{
    auto ring = Node::Create();
    for (const double degrees : {0, 180})
        CircleParticle(ring, radius, speed, degrees, true);
    return ring;
}

// Runs a star round a rectangle with rounded corners: the pivot travels between the corners while
// the star stays `radius` away from it. `startCorner` counts from 1, two to a corner, and 9 is 1
// again.
void CircleBorderParticle(const NodePtr& node, double radius, double width, double height, double speed,
                          int startCorner, bool clockwise, std::string_view particles)
{
    const Vec2 corners[] = {{-width, height}, {-width, -height}, {width, -height}, {width, height}};
    // Side i leads from corner i to the next one anticlockwise. Clockwise laps use the same
    // vectors, since each then serves the opposite side.
    const Vec2 sides[] = {{0, -height}, {width, 0}, {0, height}, {-width, 0}};
    const int start = (startCorner - 1) % kLapSegments;
    const int quarters = (start + 1) / 2 + 1;

    // Even segments turn round a corner, odd ones run along a side.
    std::vector<Action> lap;
    for (int step = 0; step < kLapSegments; ++step) {
        // Clockwise laps step backwards from start + 3. From start 0 at the top left they take
        // segment 3, the run to the right, then segment 2, the turn at the top right.
        const int segment = (clockwise ? start + 3 + kLapSegments - step : start + step) % kLapSegments;
        const Vec2 side = sides[segment / 2];
        lap.push_back(segment % 2 == 0 ? QuarterTurn(radius, speed, clockwise) : MoveBy(side.Length() / speed, side));
    }
    auto pivot = StarOnPivot(Vec2::FromAngle(90 * quarters) * radius, particles);
    // The four sides cancel out and the four turns make a full circle, so the lap can repeat
    // without drifting.
    node->AddAt(pivot, node->Center() + corners[start / 2] / 2, kStarZ)->Run(Forever(Sequence(std::move(lap))));
}

// The content shows only where the stencil covers it.
void ParticleBg(const NodePtr& parent, Vec2 point, NodePtr stencil, NodePtr content)
{
    parent->AddAt(StencilNode::Create(std::move(stencil)), point, 1)->Add(std::move(content));
}

} // namespace hg
