/*
 * Keeps the scene tree, its comings and goings, and the actions and callbacks of each node.
 * Parents own children through shared pointers and children point back with a raw one, so Adopt
 * and Detach change both sides together. SetStanding marks a whole subtree before Enter walks it
 * and calls handlers. Nodes that want ticks, and removed ones, are queued with the Director.
 * Handlers may change the tree or the actions while they run, so the loops that call them go over
 * copies or by index.
 */
#include "engine/Node.h"

#include "engine/Director.h"
#include "engine/Log.h"

#include <algorithm>
#include <utility>

namespace hg {

struct Node::Handlers {
    std::vector<std::function<void()>> enter;
    std::vector<std::function<void()>> exit;
    std::vector<std::function<void(Key)>> key;
    std::optional<TouchListener> touch;
};

namespace {

std::uint64_t s_Arrivals = 0;

// Takes a copy, because a handler may add another.
template <class Handler, class... Args>
void CallEach(std::vector<Handler> handlers, Args... args)
{
    for (const Handler& handler : handlers)
        handler(args...);
}

} // namespace

NodePtr Node::Create(Size size)
{
    auto node = std::make_shared<Node>();
    node->m_Size = size;
    return node;
}

Node::Node() = default;

// Children may outlive this node through other pointers, so their raw m_Parent is cleared before
// it dangles.
Node::~Node()
{
    for (const NodePtr& child : m_Children)
        child->m_Parent = nullptr;
}

// --- The tree ---

void Node::Adopt(const NodePtr& child, Rank z, Rank tag)
{
    if (!child)
        return Log::Error("a null node was added to \"{}\"", m_Name);
    // Exit comes before Detach, so the child's exit handlers still see its old parent. Remove
    // detaches first, so there Parent() is already null.
    child->Exit();
    child->Detach();
    child->m_Z = z.value.value_or(child->m_Z);
    child->m_Tag = tag.value.value_or(child->m_Tag);
    child->m_Arrival = ++s_Arrivals;
    child->m_Parent = this;
    // An equal z needs no sorting, since the newest arrival goes last: after a z of 5, adding 5
    // keeps the order and adding 2 breaks it.
    m_Unordered |= !m_Children.empty() && m_Children.back()->m_Z > child->m_Z;
    m_Children.push_back(child);

    child->SetStanding(m_InScene, m_Removed);
    if (m_Removed)
        Director::Get().m_Removed.push_back(child);
    if (m_Entered)
        child->Enter();
}

void Node::AddSelfDrawn(const NodePtr& child)
{
    Add(child)->m_DrawnByParent = true;
}

void Node::Detach()
{
    // A set m_Parent means that the parent's list holds this node, so the search finds it. The
    // erase drops that list's reference, so callers must hold one of their own.
    if (Node* parent = std::exchange(m_Parent, nullptr))
        parent->m_Children.erase(std::ranges::find(parent->m_Children, this, &NodePtr::get));
    m_DrawnByParent = false;
}

void Node::Remove()
{
    const NodePtr self = shared_from_this();
    Director::Get().m_Removed.push_back(self);
    Detach();
    SetStanding(false, true);
    Exit();
}

void Node::RemoveChild(Rank tag)
{
    if (const NodePtr child = ChildTagged(tag))
        child->Remove();
}

void Node::RemoveChildren()
{
    for (const NodePtr& child : Children())
        child->Remove();
}

NodePtr Node::Parent() const
{
    return m_Parent ? m_Parent->weak_from_this().lock() : nullptr;
}

std::vector<NodePtr> Node::Children() const
{
    return OrderedChildren();
}

const std::vector<NodePtr>& Node::OrderedChildren() const
{
    // Sorts only when something broke the order; m_Arrival settles ties, so equal z-orders stay in
    // the order of their adding.
    if (std::exchange(m_Unordered, false))
        std::ranges::sort(m_Children, {}, [](const NodePtr& child) { return std::pair(child->m_Z, child->m_Arrival); });
    return m_Children;
}

NodePtr Node::ChildTagged(Rank tag) const
{
    const auto found = std::ranges::find(OrderedChildren(), tag.value, &Node::m_Tag);
    return found != m_Children.end() ? *found : nullptr;
}

NodePtr Node::ChildNamed(std::string_view name) const
{
    const auto found = std::ranges::find(OrderedChildren(), name, &Node::m_Name);
    return found != m_Children.end() ? *found : nullptr;
}

NodePtr Node::Nearest(std::string_view name) const
{
    // Goes breadth first, so the shallowest match wins, and by index, because the queue grows
    // during the loop.
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const NodePtr& child : queue[next]->OrderedChildren()) {
            if (child->m_Name == name)
                return child;
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

NodePtr Node::Search(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    const NodePtr first = Nearest(path.substr(0, slash));
    // For "a/b" this takes the nearest "a" and looks for "b" below it. It does not try another "a"
    // when that one has no "b".
    return first && slash != std::string_view::npos ? first->Search(path.substr(slash + 1)) : first;
}

void Node::ReportMissing(std::string_view path) const
{
    Log::Error("\"{}\" holds no \"{}\" of the kind asked for", m_Name, path);
}

// --- Coming and going ---

void Node::SetStanding(bool inScene, bool removed)
{
    m_InScene = inScene;
    m_Removed = removed;
    AskForTicks();
    for (const NodePtr& child : m_Children)
        child->SetStanding(inScene, removed);
}

void Node::Enter()
{
    if (m_Entered || !m_InScene)
        return;
    m_Entered = true;
    Entered();
    for (const NodePtr& child : Children())
        child->Enter();
    // A child's entry may have removed this node, which clears m_Entered; its own enter handlers
    // are then skipped.
    if (m_Handlers && m_Entered)
        CallEach(m_Handlers->enter);
}

void Node::Exit()
{
    if (!std::exchange(m_Entered, false))
        return;
    for (const NodePtr& child : Children())
        child->Exit();
    Exited();
    if (m_Handlers)
        CallEach(m_Handlers->exit);
}

void Node::Retire()
{
    // A callback that holds its own node forms a cycle of shared pointers, which would keep the
    // node alive until this breaks it.
    m_Actions.clear();
    m_Handlers.reset();
    DropCallbacks();
    for (const NodePtr& child : Children())
        child->Retire();
}

// --- Actions ---

Node& Node::Run(Action action, int tag)
{
    m_Actions.push_back({std::move(action), tag});
    AskForTicks();
    return *this;
}

void Node::StopActions()
{
    // Flagged rather than erased, as the call may come from inside AdvanceActions, whose indexes
    // must stay valid.
    for (RunningAction& running : m_Actions)
        running.over = true;
}

void Node::StopAction(int tag)
{
    for (RunningAction& running : m_Actions)
        running.over |= running.tag == tag;
}

bool Node::HasActions() const
{
    return !std::ranges::all_of(m_Actions, &RunningAction::over);
}

bool Node::HasAction(int tag) const
{
    return std::ranges::any_of(m_Actions,
                               [tag](const RunningAction& running) { return running.tag == tag && !running.over; });
}

void Node::SetUpdating(bool updating)
{
    m_Updating = updating;
    AskForTicks();
}

void Node::AskForTicks()
{
    // m_Ticking keeps a node from being queued twice. Outside the scene the test stops before
    // shared_from_this, and SetStanding asks again once the node is in.
    if (WantsTicks() && !std::exchange(m_Ticking, true))
        Director::Get().m_Ticking.push_back(shared_from_this());
}

void Node::Tick(double seconds)
{
    if (!m_ActionsPaused && !m_Actions.empty())
        AdvanceActions(seconds);
    if (m_Updating && m_InScene)
        Update(seconds);
}

// By index, because a callback may run further actions; those begin with the next tick.
void Node::AdvanceActions(double seconds)
{
    bool anyOver = false;
    for (unsigned i = 0, count = static_cast<unsigned>(m_Actions.size()); i < count && m_InScene; ++i) {
        m_Advancing = i;
        if (!m_Actions[i].over) {
            Behaviour& action = *m_Actions[i].action;
            if (!std::exchange(m_Actions[i].started, true))
                action.Start(*this);
            // Looked up again by index, because a Run from a callback may have moved the vector's
            // elements.
            if (action.Advance(*this, seconds))
                m_Actions[i].over = true;
        }
        // If action 1 stops action 0, which this round has already passed, the flag may go unseen
        // here; action 0 is then skipped and erased in the next tick.
        anyOver |= m_Actions[i].over;
    }
    m_Advancing.reset();
    if (anyOver)
        std::erase_if(m_Actions, [](const RunningAction& running) { return running.over; });
}

// --- Events ---

Node::Handlers& Node::GetHandlers()
{
    if (!m_Handlers)
        m_Handlers = std::make_unique<Handlers>();
    return *m_Handlers;
}

void Node::OnEnter(std::function<void()> handler)
{
    GetHandlers().enter.push_back(std::move(handler));
}

void Node::OnExit(std::function<void()> handler)
{
    GetHandlers().exit.push_back(std::move(handler));
}

void Node::OnKey(std::function<void(Key)> handler)
{
    GetHandlers().key.push_back(std::move(handler));
}

void Node::Listen(TouchListener listener)
{
    GetHandlers().touch = std::move(listener);
}

void Node::KeyReleased(Key key)
{
    if (m_Handlers && m_InScene)
        CallEach(m_Handlers->key, key);
}

Claim Node::TouchBegan(const Touch& touch)
{
    if (!m_Handlers || !m_Handlers->touch)
        return Claim::Pass;
    // Copied, so that the handler may replace the listener while it runs. A listener without
    // `began` takes the touch.
    const auto began = m_Handlers->touch->began;
    return began ? began(touch) : Claim::Take;
}

bool Node::StandsInTheWay(Vec2) const
{
    return m_Handlers && m_Handlers->touch;
}

void Node::TouchContinued(const Touch& touch)
{
    if (!m_Handlers || !m_Handlers->touch)
        return;
    const TouchListener& listener = *m_Handlers->touch;
    const auto handler = touch.phase == TouchPhase::Moved   ? listener.moved
                         : touch.phase == TouchPhase::Ended ? listener.ended
                                                            : listener.cancelled;
    if (handler)
        handler(touch);
}

} // namespace hg
