/*
 * Finds which nodes of the running scene lie under a point and passes them the finger, the wheel
 * and the keys. TouchDown offers the touch from the topmost node downwards and gathers followers;
 * moves and the release then reach those followers through Continue. The touch, its followers and
 * the pressed widget persist between calls, and nodes are looked up again through handles before
 * use, since a handler may change the tree or the touch itself. Keys and text go to the focused
 * field first.
 */
#include "engine/Input.h"

#include "engine/Director.h"
#include "engine/TextField.h"

#include <algorithm>
#include <utility>

namespace hg {
namespace {

void CollectAll(const NodePtr& node, std::vector<NodePtr>& nodes)
{
    nodes.push_back(node);
    for (const NodePtr& child : node->Children())
        CollectAll(child, nodes);
}

} // namespace

NodePtr Input::Search(const NodePtr& node, Vec2 position, const std::function<bool(const NodePtr&)>& accepts)
{
    // Leaving here drops the whole subtree: children of a hidden node, or of one that clips the
    // point away, cannot be hit either.
    if (!node || !node->m_Visible || node->ClipsAway(position))
        return nullptr;
    // Relies on the children being sorted by rising z, and walks them backwards. With children at
    // z -1, 0 and 5 the order is 5, 0, the node itself, then -1.
    const std::vector<NodePtr>& children = node->OrderedChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->m_Z >= 0; ++child)
        if (NodePtr found = Search(*child, position, accepts))
            return found;
    if (accepts(node))
        return node;
    for (; child != children.rend(); ++child)
        if (NodePtr found = Search(*child, position, accepts))
            return found;
    return nullptr;
}

std::vector<NodePtr> Input::NodesUnder(Vec2 position)
{
    std::vector<NodePtr> nodes;
    // Accepting nothing keeps the search going, so it passes through every node instead of
    // stopping at the first.
    Search(RunningScene(), position, [&](const NodePtr& node) {
        nodes.push_back(node);
        return false;
    });
    return nodes;
}

NodePtr Input::NodeInTheWay(Vec2 position)
{
    return Search(RunningScene(), position, [=](const NodePtr& node) { return node->StandsInTheWay(position); });
}

void Input::TouchDown(Vec2 position)
{
    // A press that arrives before the last release cancels the old touch, so its followers hear an
    // end before the state is overwritten.
    CancelTouch();
    const Touch touch{TouchPhase::Began, position, position, position};
    m_Touch = touch;
    m_Pressed = nullptr;
    m_Obstacles.clear();
    // The list is a snapshot, so handlers may change the tree during the walk; InScene skips a
    // node that an earlier handler removed.
    for (const NodePtr& node : NodesUnder(position)) {
        const Claim claim = node->InScene() ? node->TouchBegan(touch) : Claim::Pass;
        if (claim != Claim::Pass)
            m_Followers.emplace_back(node);
        // Other claims than Pass only add a follower. Take also ends the walk, so nodes further
        // down are not offered the touch, apart from the ancestors invited next.
        if (claim == Claim::Take) {
            InviteAncestors(*node);
            m_Pressed = As<Widget>(node);
            std::ranges::copy(ObstaclesOverPressed(), std::back_inserter(m_Obstacles));
            return;
        }
    }
}

// The search runs from the top and stops at the pressed widget, so only what lies over it is
// listed. It tests the point of the press, not where the finger is now.
std::vector<NodePtr> Input::ObstaclesOverPressed() const
{
    std::vector<NodePtr> obstacles;
    const NodePtr pressed = m_Pressed.Get();
    if (!pressed || !m_Touch)
        return obstacles;
    Search(RunningScene(), m_Touch->start, [&](const NodePtr& node) {
        if (node != pressed && node->StandsInTheWay(m_Touch->start))
            obstacles.push_back(node);
        return node == pressed;
    });
    return obstacles;
}

// A pop-up blocks the button under it even when it opens between press and release.
bool Input::WasCoveredSincePress() const
{
    // Nodes noted at the press had let the touch through, so they do not count as cover; only a
    // newcomer does.
    return std::ranges::any_of(ObstaclesOverPressed(), [this](const NodePtr& node) {
        return std::ranges::find(m_Obstacles, node, &Handle<>::Get) == m_Obstacles.end();
    });
}

void Input::InviteAncestors(const Node& taker)
{
    // The walk in TouchDown ends at the taker, so ancestors behind it would hear nothing without
    // this. The check of m_Touch stops the climb when a handler has ended the touch.
    for (NodePtr node = taker.Parent(); node && m_Touch; node = node->Parent())
        if (node->FollowsDescendantTouches() && node->TouchBegan(*m_Touch) != Claim::Pass)
            m_Followers.emplace_back(node);
}

void Input::TouchMove(Vec2 position)
{
    Continue(TouchPhase::Moved, position);
}

// A text field lets go only after the tap: its form may move then, and the tap would miss its button.
void Input::TouchUp(Vec2 position)
{
    const auto field = Focused();
    const bool leavesField = field && m_Touch && !field->Contains(m_Touch->start);
    // Cover is judged before Continue runs, because Continue clears m_Touch, which the judgement
    // needs.
    Continue(WasCoveredSincePress() ? TouchPhase::Cancelled : TouchPhase::Ended, position);
    // A tap handler may have moved the focus to another field; comparing again leaves that new
    // focus alone.
    if (leavesField && Focused() == field)
        Focus(nullptr);
}

void Input::CancelTouch()
{
    if (m_Touch)
        Continue(TouchPhase::Cancelled, m_Touch->position);
}

void Input::Continue(TouchPhase phase, Vec2 position)
{
    if (!m_Touch)
        return;
    // The old position becomes the previous one and the start is carried along. Pressed at x 10
    // and moved to 15, then 20, the last touch holds 20, 15 and 10.
    const Touch touch{phase, position, m_Touch->position, m_Touch->start};
    m_Touch = touch;
    if (phase == TouchPhase::Moved) {
        // NOLINTNEXTLINE(modernize-loop-convert): one follower may send the others away.
        for (std::size_t i = 0; i < m_Followers.size(); ++i)
            if (const NodePtr node = m_Followers[i].Get())
                node->TouchContinued(touch);
        return;
    }
    // The touch is cleared and the followers are moved out before anyone is told, so a handler
    // that cancels again finds nothing to end, and one that starts a new touch does not disturb
    // this loop.
    m_Touch.reset();
    for (const Handle<>& follower : std::exchange(m_Followers, {}))
        if (const NodePtr node = follower.Get())
            node->TouchContinued(touch);
}

void Input::KeepTouchFor(const Node& keeper)
{
    if (!m_Touch)
        return;
    Touch cancelled = *m_Touch;
    cancelled.phase = TouchPhase::Cancelled;
    std::vector<NodePtr> others;
    // Handles are emptied in place, not erased, so the index loop in Continue stays valid. All are
    // emptied before the first call, so a handler that comes back here does not cancel the same
    // node twice.
    for (Handle<>& follower : m_Followers)
        if (follower && follower.Get().get() != &keeper)
            others.push_back(std::exchange(follower, {}).Get());
    for (const NodePtr& node : others)
        node->TouchContinued(cancelled);
}

// The wheel goes where a touch would go, without any listener hearing of it.
void Input::Wheel(Vec2 position, double notches)
{
    for (NodePtr node = NodeInTheWay(position); node && !node->WheelTurned(notches);)
        node = node->Parent();
}

void Input::KeyReleased(Key key)
{
    // A focused field keeps every key from the scene, even those it does nothing with. On Enter,
    // Returned is raised while the field still has the focus.
    if (const auto field = Focused()) {
        if (key == Key::Backspace)
            field->DeleteLast();
        if (key == Key::Enter)
            field->Raise(TextField::Event::Returned);
        if (key == Key::Enter || key == Key::Back)
            Focus(nullptr);
        return;
    }
    std::vector<NodePtr> nodes;
    if (const NodePtr scene = RunningScene())
        CollectAll(scene, nodes);
    // Walking the list backwards reaches children before their parents. A scene A with children B
    // and D, where B holds C, is told in the order D, C, B, A.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
        (*node)->KeyReleased(key);
}

void Input::TypeText(std::string_view text)
{
    if (const auto field = Focused())
        field->Insert(text);
}

void Input::Compose(std::string_view text)
{
    if (const auto field = Focused())
        field->SetComposition(text);
}

void Input::Focus(const Ptr<TextField>& field)
{
    const auto old = Focused();
    if (old == field)
        return;
    // Stored before the calls, so that Focused already gives the new field when either one is
    // notified.
    m_Focused = field;
    if (old)
        old->SetFocused(false);
    if (field)
        field->SetFocused(true);
}

Ptr<TextField> Input::Focused() const
{
    // The focus does not keep a field alive: once the field is destroyed this gives null, and keys
    // go to the scene again.
    return m_Focused.lock();
}

} // namespace hg
