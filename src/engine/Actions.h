// Things that a node does over time, given to `Node::Run`. Durations are seconds of real time.
#pragma once

#include "engine/Ease.h"
#include "engine/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace hg {

class Node;

class Behaviour {
public:
    virtual ~Behaviour() = default;
    // Begins, or begins again, from the node's present state.
    virtual void Start(Node& node) = 0;
    // Uses up to `seconds`. Once finished, answers the time that it did not need.
    virtual std::optional<double> Advance(Node& node, double seconds) = 0;
};

using Action = std::unique_ptr<Behaviour>;

// Moves add up: each adds its own way to whatever else moves the node.
Action MoveBy(double seconds, Vec2 way, Easing easing = {});
Action MoveTo(double seconds, Vec2 position, Easing easing = {});
// The control points and the end are measured from the start.
Action BezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end, Easing easing = {});
Action JumpBy(double seconds, Vec2 way, double height, int jumps = 1);

Action ScaleTo(double seconds, double scale, Easing easing = {});
Action ScaleTo(double seconds, Vec2 scale, Easing easing = {});
Action ScaleBy(double seconds, double factor, Easing easing = {});

// Clockwise, making every full turn asked for.
Action RotateBy(double seconds, double degrees, Easing easing = {});
Action RotateTo(double seconds, double degrees, Easing easing = {});
// For ever, like the rays behind a prize.
Action Spinning(double degreesPerSecond);
// Turns the node about its upright axis like a card; at 90° it is edge on.
Action Flip(double seconds, double fromDegrees, double toDegrees);

// From the present opacity.
Action FadeTo(double seconds, double opacity, Easing easing = {});
inline Action FadeIn(double seconds)
{
    return FadeTo(seconds, 255);
}
inline Action FadeOut(double seconds)
{
    return FadeTo(seconds, 0);
}
Action TintTo(double seconds, Color color);
// Hides and shows the node that many times, and leaves it as it was.
Action Blink(double seconds, int times);

// Calls `apply` every tick with the eased share of the way, last with 1.
Action Tween(double seconds, std::function<void(Node&, double share)> apply, Easing easing = {});

Action Delay(double seconds);
Action Call(std::function<void()> function);
Action Call(std::function<void(Node&)> function);
Action Place(Vec2 position);
Action Show();
Action Hide();
Action RemoveSelf();

Action Sequence(std::vector<Action> steps);
// Ends with the last of them.
Action Parallel(std::vector<Action> actions);
Action Repeat(int times, Action action);
Action Forever(Action action);

template <std::same_as<Action>... Actions>
std::vector<Action> ActionList(Actions... actions)
{
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<Action>... Actions>
Action Sequence(Actions... steps)
{
    return Sequence(ActionList(std::move(steps)...));
}

template <std::same_as<Action>... Actions>
Action Parallel(Actions... actions)
{
    return Parallel(ActionList(std::move(actions)...));
}

// The steps in sequence, for ever.
template <std::same_as<Action>... Actions>
Action Loop(Actions... steps)
{
    return Forever(Sequence(std::move(steps)...));
}

inline Action After(double seconds, std::function<void()> function)
{
    return Sequence(Delay(seconds), Call(std::move(function)));
}

inline Action Every(double seconds, std::function<void()> function)
{
    return Forever(After(seconds, std::move(function)));
}

} // namespace hg
