/*
 * Makes the actions that change a node over time and those that combine other actions. Timed does
 * the counting for the first sort: `begin` notes the node's state at the start, and `apply` gets
 * that note with the eased share on every tick; Change and Travel build on it for single
 * properties and for position. InSequence, InParallel and Repeated drive other actions through the
 * same Start and Advance. Time that a finished action did not need is handed back, so that the
 * next one can use it within the same tick.
 */
#include "engine/Actions.h"

#include "engine/Director.h"

#include <algorithm>
#include <utility>

namespace hg {
namespace {

// Tells `apply` how far along it is, and what `begin` noted of the node at the start.
template <class Begin, class Apply>
class Timed final : public Behaviour {
public:
    Timed(double seconds, Easing easing, Begin begin, Apply apply)
        : m_Duration(seconds), m_Easing(easing), m_Begin(std::move(begin)), m_Apply(std::move(apply))
    {
    }

    void Start(Node& node) override
    {
        m_Elapsed = 0;
        // Noted at the start and not when the action is made, so a later step of a sequence sets
        // out from what the earlier steps left, and each repeat notes afresh.
        m_Noted = m_Begin(node);
    }

    std::optional<double> Advance(Node& node, double seconds) override
    {
        m_Elapsed += seconds;
        // The slack lets a sum of ticks that falls short by a rounding error count as complete.
        const bool finished = m_Elapsed >= m_Duration - kTimeSlack;
        // The last call gets exactly 1, whatever the easing would answer. A duration of 0 is
        // finished at once and so never reaches the division.
        m_Apply(node, m_Noted, finished ? 1 : m_Easing(m_Elapsed / m_Duration));
        // With a duration of 0.5 and 0.4 elapsed, a tick of 0.2 hands back 0.1. The clamp keeps an
        // end reached through the slack from giving a negative time.
        return finished ? std::optional(std::clamp(m_Elapsed - m_Duration, 0.0, seconds)) : std::nullopt;
    }

private:
    double m_Duration;
    double m_Elapsed = 0;
    Easing m_Easing;
    Begin m_Begin;
    Apply m_Apply;
    // Handed to `apply` as an lvalue, so that an action can keep its running state here, as Travel
    // does.
    std::invoke_result_t<Begin, Node&> m_Noted{};
};

template <class Begin, class Apply>
Action Over(double seconds, Easing easing, Begin begin, Apply apply)
{
    return std::make_unique<Timed<Begin, Apply>>(seconds, easing, std::move(begin), std::move(apply));
}

// Takes one property from its present value to what `target` makes of that value.
Action Change(double seconds, Easing easing, auto get, auto set, auto target)
{
    // At share 1 the target is set directly, free of rounding from Lerp. Each tick overwrites the
    // property from the noted value, so two such changes to one property do not add up: the later
    // to run in a tick wins.
    return Over(
        seconds, easing, [=](Node& node) { return get(node); },
        [=](Node& node, auto from, double share) {
            set(node, share == 1 ? target(from) : Lerp(from, target(from), share));
        });
}

// Adds the steps of a way, given as offsets from its start, to the node's position.
Action Travel(double seconds, Easing easing, auto way)
{
    struct Progress {
        Vec2 start;
        // What other hands have moved the node by since.
        Vec2 drift;
        // Where this action itself put the node on its latest tick.
        Vec2 last;
    };
    return Over(
        seconds, easing,
        [](Node& node) {
            return Progress{node.Position(), {}, node.Position()};
        },
        [way](Node& node, Progress& progress, double share) {
            // Any difference from `last` is someone else's doing and is kept. If a move by 100 has
            // put the node at 50 and another action shifts it to 60, the drift is 10 and the move
            // ends at 110.
            progress.drift += node.Position() - progress.last;
            progress.last = way(progress.start, share) + progress.drift;
            node.SetPosition(progress.last);
        });
}

// The curve starts at the origin.
Vec2 OnBezier(Vec2 control1, Vec2 control2, Vec2 end, double t)
{
    // A cubic curve whose first point is zero, so the term in u * u * u drops out. At t = 1 only
    // `end` remains.
    const double u = 1 - t;
    return control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

Action ChangeScale(double seconds, Easing easing, auto target)
{
    return Change(
        seconds, easing, std::mem_fn(&Node::Scale), [](Node& node, Vec2 scale) { node.SetScale(scale); }, target);
}

Action ChangeRotation(double seconds, Easing easing, auto target)
{
    return Change(seconds, easing, std::mem_fn(&Node::Rotation), std::mem_fn(&Node::SetRotation), target);
}

// Starts each step only after the one before has finished, so that the step notes the node as it
// is by then.
class InSequence final : public Behaviour {
public:
    explicit InSequence(std::vector<Action> steps) : m_Steps(std::move(steps)) {}

    void Start(Node& node) override { StartStep(node, 0); }

    std::optional<double> Advance(Node& node, double seconds) override
    {
        while (m_Step < m_Steps.size()) {
            const auto left = m_Steps[m_Step]->Advance(node, seconds);
            // A step may itself cause the action to be stopped; the next step must then not start.
            if (!left || node.WasActionStopped())
                return std::nullopt;
            // With steps of 0.3 and 0.5 seconds, a tick of 0.4 finishes the first and gives 0.1 to
            // the second.
            seconds = *left;
            StartStep(node, m_Step + 1);
        }
        return seconds;
    }

private:
    void StartStep(Node& node, std::size_t step)
    {
        m_Step = step;
        if (step < m_Steps.size())
            m_Steps[step]->Start(node);
    }

    std::vector<Action> m_Steps;
    std::size_t m_Step = 0;
};

// m_Actions owns the actions and keeps them for another start; m_Running only points to those not
// yet finished.
class InParallel final : public Behaviour {
public:
    explicit InParallel(std::vector<Action> actions) : m_Actions(std::move(actions)) {}

    void Start(Node& node) override
    {
        m_Running.clear();
        for (const Action& action : m_Actions) {
            action->Start(node);
            m_Running.push_back(action.get());
        }
    }

    std::optional<double> Advance(Node& node, double seconds) override
    {
        double left = seconds;
        for (Behaviour*& action : m_Running) {
            // Once an action has got the node's action stopped, the rest are not advanced, and
            // they stay in m_Running, so this does not report an end.
            if (const auto unused = node.WasActionStopped() ? std::nullopt : action->Advance(node, seconds)) {
                // The longest action decides: 0.2 and 0.5 seconds in one tick of 0.6 leave 0.4 and
                // 0.1, so 0.1 is handed on.
                left = std::min(left, *unused);
                // Only marked here and erased after the loop, since erasing now would upset the
                // iteration.
                action = nullptr;
            }
        }
        std::erase(m_Running, nullptr);
        return m_Running.empty() ? std::optional(left) : std::nullopt;
    }

private:
    std::vector<Action> m_Actions;
    std::vector<Behaviour*> m_Running;
};

// Without a number of times it goes on for ever, and m_Done then stays at 0.
class Repeated final : public Behaviour {
public:
    Repeated(std::optional<int> times, Action action) : m_Times(times), m_Action(std::move(action)) {}

    void Start(Node& node) override
    {
        m_Done = 0;
        StartRound(node);
    }

    std::optional<double> Advance(Node& node, double seconds) override
    {
        while (!m_Times || m_Done < *m_Times) {
            // True if this call covers the round from its start. Only then does getting all the
            // time back show that the round took none; a round carried over from an earlier tick
            // has already used some.
            const bool wholeRound = !std::exchange(m_MidRound, true);
            const auto left = m_Action->Advance(node, seconds);
            if (!left || node.WasActionStopped())
                return std::nullopt;
            m_Done += m_Times ? 1 : 0;
            StartRound(node);
            // An endless round that takes no time would never let the tick end.
            if (!m_Times && (*left == 0 || (wholeRound && *left == seconds)))
                return std::nullopt;
            seconds = *left;
        }
        return seconds;
    }

private:
    void StartRound(Node& node)
    {
        m_MidRound = false;
        m_Action->Start(node);
    }

    std::optional<int> m_Times;
    Action m_Action;
    int m_Done = 0;
    bool m_MidRound = false;
};

} // namespace

Action MoveBy(double seconds, Vec2 way, Easing easing)
{
    return Travel(seconds, easing, [way](Vec2 start, double share) { return start + way * share; });
}

Action MoveTo(double seconds, Vec2 position, Easing easing)
{
    // Weighted from the end, so that at share 1 the start counts for nothing. Travel adds the
    // drift afterwards, so the node stops at `position` only if nothing else moved it.
    return Travel(seconds, easing, [position](Vec2 start, double share) { return Lerp(position, start, 1 - share); });
}

Action BezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end, Easing easing)
{
    return Travel(seconds, easing, [=](Vec2 start, double t) { return start + OnBezier(control1, control2, end, t); });
}

Action JumpBy(double seconds, Vec2 way, double height, int jumps)
{
    return Travel(seconds, {}, [=](Vec2 start, double share) {
        // The part of the present jump, from 0 to 1. The height is a parabola that peaks halfway:
        // with 2 jumps of height 30, a share of 0.25 gives 0.5 and 4 * 30 * 0.5 * 0.5 = 30. At
        // share 1 the remainder is 0, so the node lands.
        const double jump = std::fmod(share * jumps, 1);
        return start + way * share + Vec2{0, 4 * height * jump * (1 - jump)};
    });
}

Action ScaleTo(double seconds, double scale, Easing easing)
{
    return ScaleTo(seconds, {scale, scale}, easing);
}

Action ScaleTo(double seconds, Vec2 scale, Easing easing)
{
    return ChangeScale(seconds, easing, [scale](Vec2) { return scale; });
}

Action ScaleBy(double seconds, double factor, Easing easing)
{
    return ChangeScale(seconds, easing, [factor](Vec2 from) { return from * factor; });
}

Action RotateBy(double seconds, double degrees, Easing easing)
{
    return ChangeRotation(seconds, easing, [degrees](double from) { return from + degrees; });
}

Action Spinning(double degreesPerSecond)
{
    // Each round turns on from the rotation that the last one reached, so there is no jump between
    // rounds.
    return Forever(RotateBy(1, degreesPerSecond));
}

Action RotateTo(double seconds, double degrees, Easing easing)
{
    // The angles are blended as plain numbers: from 350 to 10 the node turns back through 340
    // degrees, not on through 20.
    return ChangeRotation(seconds, easing, [degrees](double) { return degrees; });
}

Action Flip(double seconds, double fromDegrees, double toDegrees)
{
    return Tween(seconds, [=](Node& node, double share) { node.SetYaw(Lerp(fromDegrees, toDegrees, share)); });
}

Action FadeTo(double seconds, double opacity, Easing easing)
{
    return Change(seconds, easing, std::mem_fn(&Node::Opacity), std::mem_fn(&Node::SetOpacity),
                  [opacity](double) { return opacity; });
}

Action TintTo(double seconds, Color color)
{
    return Change(seconds, {}, std::mem_fn(&Node::GetColor), std::mem_fn(&Node::SetColor),
                  [color](Color) { return color; });
}

Action Blink(double seconds, int times)
{
    return Over(seconds, {}, std::mem_fn(&Node::IsVisible), [times](Node& node, bool wasVisible, double share) {
        // Each blink hides for its first half and shows for its second: with 2 blinks, the node is
        // hidden from 0 to 0.25 and from 0.5 to 0.75. The end needs its own case, as the remainder
        // there is 0 and would hide the node.
        node.SetVisible(share == 1 ? wasVisible : std::fmod(share * times, 1) >= 0.5);
    });
}

Action Tween(double seconds, std::function<void(Node&, double)> apply, Easing easing)
{
    // The 0 is a filler, because Timed has to store some value from `begin`.
    return Over(
        seconds, easing, [](Node&) { return 0; },
        [apply = std::move(apply)](Node& node, int, double share) { apply(node, share); });
}

Action Delay(double seconds)
{
    return Over(
        seconds, {}, [](Node&) { return 0; }, [](Node&, int, double) {});
}

Action Call(std::function<void()> function)
{
    // An empty function is accepted here and does nothing.
    return Call([function = std::move(function)](Node&) {
        if (function)
            function();
    });
}

Action Call(std::function<void(Node&)> function)
{
    // With no duration it runs once, on the first Advance, and hands back the whole tick, so the
    // steps around it lose no time.
    return Tween(0, [function = std::move(function)](Node& node, double) { function(node); });
}

Action Place(Vec2 position)
{
    return Call([position](Node& node) { node.SetPosition(position); });
}
Action Show()
{
    return Call([](Node& node) { node.SetVisible(true); });
}
Action Hide()
{
    return Call([](Node& node) { node.SetVisible(false); });
}
Action RemoveSelf()
{
    return Call([](Node& node) { node.Remove(); });
}

Action Sequence(std::vector<Action> steps)
{
    return std::make_unique<InSequence>(std::move(steps));
}
Action Parallel(std::vector<Action> actions)
{
    return std::make_unique<InParallel>(std::move(actions));
}
Action Repeat(int times, Action action)
{
    // With 0 times or fewer, the first Advance ends at once and returns all its time.
    return std::make_unique<Repeated>(times, std::move(action));
}
Action Forever(Action action)
{
    return std::make_unique<Repeated>(std::nullopt, std::move(action));
}

} // namespace hg
