// The recipes that scale, move and fade a node.
#include "util/Recipes.h"

#include "engine/Controls.h"
#include "engine/Director.h"

#include <span>

namespace hg {
namespace {

// The scale to reach and the frames it takes to get there from the step before.
struct ScaleStep {
    Vec2 scale;
    int frames = 5;
};

// The width overshoots to 1.2 before the height follows, and both settle at 1 after 40 frames.
constexpr ScaleStep kPopIn[] = {{{1.1, 1}, 15}, {{1.13, 1.03}}, {{1.2, 1.1}}, {{1.15, 1.1}}, {{1, 1.1}}, {{1, 1}}};
constexpr ScaleStep kBeat[] = {{{1.1, 1.1}, 15}, {{0.95, 0.95}, 10}, {{1.2, 1.2}, 10}, {{1, 1}, 25}};
// Width and height change against each other. The last step leads on to the first, so the loop has
// no jump.
constexpr ScaleStep kCreep[] = {{{1.01, 1.1}},  {{1.01, 1.08}}, {{1.02, 1.06}}, {{1.03, 1.04}}, {{1.03, 1.02}},
                                {{1.04, 1}},    {{1.04, 0.98}}, {{1.05, 0.96}}, {{1.04, 0.98}}, {{1.03, 1}},
                                {{1.02, 1.02}}, {{1.01, 1.04}}, {{1, 1.06}}};

// The offset counts from the node's resting place, not from the pose before.
struct Pose {
    int frames = 0;
    Vec2 scale{1, 1};
    Vec2 offset;
    double rotation = 0;
};

// The hop takes 30 frames, the fourth pose brings the node back to rest in 20, and the fifth holds
// it there for 40.
constexpr Pose kGiftHop[] = {
    {5, {0.95, 1.05}, {-2, 2}, -5}, {10, {1, 1.1}, {0, 15}}, {15, {0.95, 1.05}, {2, 2}, 5}, {20}, {40}};

constexpr double Frames(int count)
{
    return count * kTickSeconds;
}

// The factor multiplies every step, so a sequence that ends at 1 leaves the node at the factor.
Action ScaleThrough(std::span<const ScaleStep> steps, double factor = 1)
{
    std::vector<Action> actions;
    for (const auto& step : steps)
        actions.push_back(ScaleTo(Frames(step.frames), step.scale * factor));
    return Sequence(std::move(actions));
}

// A node that is no widget is left as it is.
void SetLive(const NodePtr& node, bool live)
{
    if (auto widget = As<Widget>(node))
        widget->SetEnabled(live);
    if (auto button = As<Button>(node))
        button->SetDimmed(!live);
}

} // namespace

void ScaleAnim(const NodePtr& node, const NodePtr& button, double delay, double scale)
{
    // The node is hidden and the button dead at once, not after the delay, so nothing can be
    // tapped before it is seen.
    node->SetVisible(false);
    SetLive(button, false);
    const auto appear = [node, button] {
        node->SetVisible(true).SetScale(0.1);
        SetLive(button, true);
    };
    node->Run(Sequence(After(delay, appear), ScaleThrough(kPopIn, scale)));
}

void Anim_Bob(const NodePtr& node)
{
    node->Run(Loop(MoveBy(0.5, {0, 10}), MoveBy(0.5, {0, -10})));
}

void Anim_Beat(const NodePtr& node)
{
    node->Run(Forever(ScaleThrough(kBeat)));
}

void Anim_Flash(const NodePtr& node, double first, double second, int frames, double delay)
{
    // The first delay stands outside the loop and so passes only once.
    node->Run(Sequence(Delay(delay), Loop(ScaleTo(Frames(frames), first), ScaleTo(Frames(frames), second))));
}

void Anim_Creep(const NodePtr& node)
{
    // The scale is read once, here, and its x serves both axes. Set the node's scale before the
    // call.
    node->Run(Forever(ScaleThrough(kCreep, node->Scale().x)));
}

void Anim_GiftBeat(const NodePtr& node)
{
    std::vector<Action> steps;
    for (const auto& pose : kGiftHop) {
        const double seconds = Frames(pose.frames);
        // The targets are fixed from the position at the time of the call, so place the node
        // first; moving it later does not move the hop.
        steps.push_back(Parallel(ScaleTo(seconds, pose.scale), MoveTo(seconds, node->Position() + pose.offset),
                                 RotateTo(seconds, pose.rotation)));
    }
    node->Run(Forever(Sequence(std::move(steps))));
}

void OpacityChange(const NodePtr& node, double startPercent, double endAlpha, double seconds)
{
    constexpr double kStepSeconds = 0.1;
    const int steps = static_cast<int>(std::lround(seconds / kStepSeconds));
    // The start is a percentage but the end an alpha up to 255. From 100 to 0 in 0.5 seconds, the
    // opacity drops in five jumps of 51.
    const double start = startPercent * 255 / 100;
    node->SetOpacity(start);
    std::vector<Action> actions;
    for (int step = 1; step <= steps; ++step)
        actions.push_back(Sequence(Delay(kStepSeconds), FadeTo(0, Lerp(start, endAlpha, 1.0 * step / steps))));
    node->Run(Sequence(std::move(actions)));
}

void Util_Flip(const NodePtr& front, const NodePtr& back, double seconds)
{
    // The sides change places when the front stands edge-on at 90 degrees, where the swap does not
    // show. The front's yaw goes back to 0 for its next use. Each half takes `seconds`, so the
    // whole turn takes twice that.
    const auto turnOver = [front, back, seconds] {
        front->SetVisible(false).SetYaw(0);
        back->SetVisible(true).SetYaw(90).Run(Flip(seconds, 90, 0));
    };
    front->Run(Sequence(Flip(seconds, 0, 90), Call(turnOver)));
}

} // namespace hg
