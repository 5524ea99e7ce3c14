// The scene graph's node: a place, a look, children, actions and listeners.
#pragma once

#include "engine/Actions.h"
#include "engine/Geometry.h"
#include "engine/Touch.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hg {

struct Canvas;
class Node;

template <class T>
using Ptr = std::shared_ptr<T>;
using NodePtr = Ptr<Node>;

// The node as a T; null when it is null or of another kind.
template <class T>
Ptr<T> As(const NodePtr& node)
{
    if constexpr (std::is_same_v<T, Node>)
        return node;
    else
        return std::dynamic_pointer_cast<T>(node);
}

inline constexpr int kNoTag = -1;

// A z-order or a tag: a whole number or a member of an enumeration. Left out, the node keeps the one that it has.
struct Rank {
    std::optional<int> value;

    constexpr Rank() = default;
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr Rank(T value) : value(static_cast<int>(value)) {}
};

// What a node shows, for tools that look at the screen.
struct NodeSummary {
    std::string text;
    std::string picture;
    std::optional<double> percent;
    // The text stands for the children's too.
    bool speaksForChildren = false;
};

// A node's own space has its origin at the lower left corner of its box; children stand in that space.
//
// A removed node leaves every query at once. Unless it is added again in the same frame, it and its children then lose
// their actions and callbacks. So a callback may hold the node that it belongs to, and may remove it.
class Node : public std::enable_shared_from_this<Node> {
public:
    static NodePtr Create(Size size = {});
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // --- The tree ---

    // Adds the child, taking it from any other parent, and hands it back. Negative z-orders draw behind this node.
    template <class T>
    Ptr<T> Add(Ptr<T> child, Rank z = {}, Rank tag = {})
    {
        Adopt(child, z, tag);
        return child;
    }
    // The same, at a position.
    template <class T>
    Ptr<T> AddAt(Ptr<T> child, Vec2 position, Rank z = {}, Rank tag = {})
    {
        child->SetPosition(position);
        return Add(std::move(child), z, tag);
    }
    void Remove();
    // Removes the first child with the tag, if there is one.
    void RemoveChild(Rank tag);
    void RemoveChildren();

    NodePtr Parent() const;
    // A copy in drawing order, so that a loop may add and remove.
    std::vector<NodePtr> Children() const;
    std::size_t ChildCount() const { return m_Children.size(); }

    // The first direct child with that tag or name; null when there is none.
    template <class T = Node>
    Ptr<T> Child(Rank tag) const
    {
        return As<T>(ChildTagged(tag));
    }
    template <class T = Node>
    Ptr<T> Child(int tag) const
    {
        return Child<T>(Rank(tag));
    }
    template <class T = Node>
    Ptr<T> Child(std::string_view name) const
    {
        return As<T>(ChildNamed(name));
    }

    // Follows names joined by '/', each the nearest one at any depth below the one before; null when there is none.
    template <class T = Node>
    Ptr<T> Find(std::string_view path) const
    {
        return As<T>(Search(path));
    }
    // `Find` for what must be there. Never null: a missing node is logged as an error and a spare one stands in.
    template <class T = Node>
    Ptr<T> Get(std::string_view path) const
    {
        if (auto found = Find<T>(path))
            return found;
        ReportMissing(path);
        return std::make_shared<T>();
    }

    // Part of the running scene.
    bool InScene() const { return m_InScene; }
    // It or an ancestor was removed.
    bool IsRemoved() const { return m_Removed; }

    const std::string& Name() const { return m_Name; }
    Node& SetName(std::string name);
    int Tag() const { return m_Tag; }
    Node& SetTag(int tag);
    int ZOrder() const { return m_Z; }
    Node& SetZOrder(int z);

    // --- Place ---

    // Where its anchor stands in its parent's space.
    Vec2 Position() const { return m_Position; }
    Node& SetPosition(Vec2 position)
    {
        m_Position = position;
        return *this;
    }
    Size GetSize() const { return m_Size; }
    Node& SetSize(Size size);
    // The middle of its box, in its own space.
    Vec2 Center() const { return m_Size.Center(); }
    // The point of its box, (0, 0) to (1, 1), that stands on its position and that it turns and scales about.
    // Plain nodes, colour layers and panels begin with (0, 0), pictures and texts with their centre.
    Node& SetAnchor(Vec2 anchor);
    Vec2 Scale() const { return m_Scale; }
    Node& SetScale(Vec2 scale);
    Node& SetScale(double scale) { return SetScale({scale, scale}); }
    // Degrees, clockwise.
    double Rotation() const { return m_Rotation; }
    Node& SetRotation(double degrees);
    // Degrees about its upright axis.
    Node& SetYaw(double degrees);

    Affine ToParent() const;
    Affine ToScreen() const;
    Vec2 ToScreen(Vec2 own) const { return ToScreen().Apply(own); }
    Vec2 FromScreen(Vec2 screen) const { return ToScreen().Inverse().Apply(screen); }
    // Its box in its parent's space, and on the screen.
    Rect Box() const;
    Rect ScreenBox() const;
    bool Contains(Vec2 screen) const;

    // --- Look ---

    bool IsVisible() const { return m_Visible; }
    Node& SetVisible(bool visible);
    // In the running scene, with itself and every ancestor visible.
    bool IsShown() const;
    // 0 to 255.
    double Opacity() const { return m_Opacity; }
    Node& SetOpacity(double opacity);
    // Multiplies what it draws; the alpha is not used.
    Color GetColor() const { return m_Color; }
    Node& SetColor(Color color);
    // Whether its opacity and colour reach its children.
    Node& SetCascade(bool cascade);
    bool IsGrey() const { return m_Grey; }
    Node& SetGrey(bool grey);
    // Whether children are cut off, and take no touches, outside its box.
    Node& SetClipping(bool clipping);

    // --- Actions: they advance while the node is in the running scene ---

    Node& Run(Action action, int tag = kNoTag);
    void StopActions();
    void StopAction(int tag);
    bool HasActions() const;
    bool HasAction(int tag) const;
    // For an action that is being advanced: whether one of its own callbacks has stopped it.
    bool WasActionStopped() const { return m_Advancing && m_Actions[*m_Advancing].over; }
    // Holds this node's actions, not its children's.
    void SetActionsPaused(bool paused) { m_ActionsPaused = paused; }

    // --- Events: each call adds to the earlier ones, but a touch listener replaces the last ---

    void OnEnter(std::function<void()> handler);
    void OnExit(std::function<void()> handler);
    // A key was released while the node is in the running scene.
    void OnKey(std::function<void(Key)> handler);
    void Listen(TouchListener listener);

    // --- For the director and the tools ---

    void Draw(const Canvas& parent);
    // The box, in its own space, that holds what it draws itself.
    virtual Rect InkBox() const { return {{}, m_Size}; }
    virtual NodeSummary Summary() const { return {}; }

protected:
    virtual void DrawSelf(const Canvas&) {}
    // Draws itself and its children; `inherited` is the canvas that the children start from.
    virtual void DrawTree(const Canvas& own, const Canvas& inherited);
    // Called every tick in the running scene, once `SetUpdating` asked for it.
    virtual void Update(double /*seconds*/) {}
    void SetUpdating(bool updating);
    virtual void Entered() {}
    virtual void Exited() {}
    virtual void Resized() {}
    // A class that keeps callbacks clears them here.
    virtual void DropCallbacks() {}

    virtual Claim TouchBegan(const Touch& touch);
    // The later phases of a touch that it watches or took.
    virtual void TouchContinued(const Touch& touch);
    // Whether it also hears of the touches that its descendants take.
    virtual bool FollowsDescendantTouches() const { return false; }
    // Whether it might take a touch there, which keeps the wheel from what lies below.
    virtual bool StandsInTheWay(Vec2 screen) const;
    // Whether neither it nor its children are seen there, so that a touch passes them by.
    virtual bool ClipsAway(Vec2 screen) const { return m_Clipping && !Contains(screen); }
    // The wheel turned over its box; true when it used that.
    virtual bool WheelTurned(double /*notches*/) { return false; }

    const std::vector<NodePtr>& OrderedChildren() const;
    // Adds a child that lives like any other, but that this node draws itself, with `Draw`, where it sees fit.
    void AddSelfDrawn(const NodePtr& child);

private:
    friend class Director;
    friend class Input;
    struct Handlers;
    struct RunningAction {
        Action action;
        int tag;
        bool started = false;
        bool over = false;
    };

    void Adopt(const NodePtr& child, Rank z, Rank tag);
    void Detach();
    NodePtr ChildTagged(Rank tag) const;
    NodePtr ChildNamed(std::string_view name) const;
    NodePtr Nearest(std::string_view name) const;
    NodePtr Search(std::string_view path) const;
    void ReportMissing(std::string_view path) const;

    void SetStanding(bool inScene, bool removed);
    void Enter();
    void Exit();
    void Retire();
    void AskForTicks();
    bool WantsTicks() const { return m_InScene && (m_Updating || !m_Actions.empty()); }
    void Tick(double seconds);
    void AdvanceActions(double seconds);
    void KeyReleased(Key key);
    Handlers& GetHandlers();

    std::vector<RunningAction> m_Actions;
    std::optional<unsigned> m_Advancing;
    bool m_InScene = false;
    bool m_Entered = false;
    bool m_Removed = false;
    bool m_Updating = false;
    bool m_Ticking = false;
    bool m_ActionsPaused = false;
    bool m_Visible = true;
    bool m_Cascade = false;
    bool m_Grey = false;
    bool m_Clipping = false;
    bool m_DrawnByParent = false;
    mutable bool m_Unordered = false;
    Color m_Color;

    Vec2 m_Position;
    Vec2 m_Scale{1, 1};
    double m_Rotation = 0;
    double m_Opacity = 255;
    double m_YawWidth = 1;
    Vec2 m_Anchor;
    Size m_Size;

    Node* m_Parent = nullptr;
    mutable std::vector<NodePtr> m_Children;
    int m_Z = 0;
    int m_Tag = kNoTag;
    std::uint64_t m_Arrival = 0;
    std::string m_Name;
    std::unique_ptr<Handlers> m_Handlers;
};

// Remembers a node without keeping it: empty from the moment that the node, or an ancestor, is removed.
template <class T = Node>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(const Ptr<U>& node) : m_Node(node)
    {
    }

    Ptr<T> Get() const
    {
        auto node = m_Node.lock();
        return node && !node->IsRemoved() ? node : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    Ptr<T> operator->() const { return Get(); }

private:
    std::weak_ptr<T> m_Node;
};

} // namespace hg
