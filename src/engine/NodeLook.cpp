// Where a node stands, how it looks, and how it is drawn.
#include "engine/Node.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <utility>

namespace hg {

// --- Properties ---

Node& Node::SetName(std::string name)
{
    m_Name = std::move(name);
    return *this;
}

Node& Node::SetTag(int tag)
{
    m_Tag = tag;
    return *this;
}

Node& Node::SetZOrder(int z)
{
    // A real change only marks the parent's list; OrderedChildren sorts it at the next use.
    if (std::exchange(m_Z, z) != z && m_Parent)
        m_Parent->m_Unordered = true;
    return *this;
}

Node& Node::SetSize(Size size)
{
    m_Size = size;
    Resized();
    return *this;
}

Node& Node::SetAnchor(Vec2 anchor)
{
    m_Anchor = anchor;
    return *this;
}

Node& Node::SetScale(Vec2 scale)
{
    m_Scale = scale;
    return *this;
}

Node& Node::SetRotation(double degrees)
{
    m_Rotation = degrees;
    return *this;
}

Node& Node::SetYaw(double degrees)
{
    // Kept as a factor on the width: 60 degrees gives 0.5, and 180 gives -1, which mirrors the
    // node.
    m_YawWidth = std::cos(Radians(degrees));
    return *this;
}

Node& Node::SetVisible(bool visible)
{
    m_Visible = visible;
    return *this;
}

Node& Node::SetOpacity(double opacity)
{
    m_Opacity = std::clamp(opacity, 0.0, 255.0);
    return *this;
}

Node& Node::SetColor(Color color)
{
    m_Color = color;
    return *this;
}

Node& Node::SetCascade(bool cascade)
{
    m_Cascade = cascade;
    return *this;
}

Node& Node::SetGrey(bool grey)
{
    m_Grey = grey;
    return *this;
}

Node& Node::SetClipping(bool clipping)
{
    m_Clipping = clipping;
    return *this;
}

bool Node::IsShown() const
{
    return m_InScene && m_Visible && (!m_Parent || m_Parent->IsShown());
}

Affine Node::ToParent() const
{
    // The anchor is a share of the box, so (0.5, 0.5) on 100 by 40 becomes the point (50, 20).
    return Affine::Of(m_Position, m_Rotation, {m_Scale.x * m_YawWidth, m_Scale.y},
                      {m_Anchor.x * m_Size.width, m_Anchor.y * m_Size.height});
}

Affine Node::ToScreen() const
{
    return m_Parent ? m_Parent->ToScreen() * ToParent() : ToParent();
}

Rect Node::Box() const
{
    return ToParent().Apply(Rect{{}, m_Size});
}

Rect Node::ScreenBox() const
{
    return ToScreen().Apply(Rect{{}, m_Size});
}

bool Node::Contains(Vec2 screen) const
{
    return Rect{{}, m_Size}.Contains(FromScreen(screen));
}

// --- Drawing ---

void Node::Draw(const Canvas& parent)
{
    if (!m_Visible || m_Scale.x == 0 || m_Scale.y == 0)
        return;
    const Affine transform = parent.transform * ToParent();
    const Canvas own{parent.renderer, transform,
                     parent.color * m_Color.WithAlpha(static_cast<int>(std::lround(m_Opacity)))};
    // Children of a cascading node would inherit the zero alpha, so the whole subtree is skipped.
    // Without cascade they start from kWhite, which also shuts out the colour and opacity of all
    // ancestors, and they must still be drawn.
    if (m_Cascade && own.color.a == 0)
        return;

    // Nothing may return between the push and the pop, or the clip would stay on for later nodes.
    if (m_Clipping)
        own.renderer.PushClip(transform.Apply(Rect{{}, m_Size}));
    DrawTree(own, {own.renderer, transform, m_Cascade ? own.color : kWhite});
    if (m_Clipping)
        own.renderer.PopClip();
}

void Node::DrawTree(const Canvas& own, const Canvas& inherited)
{
    const auto drawAll = [&](auto from, auto to) {
        for (auto child = from; child != to; ++child)
            if (!(*child)->m_DrawnByParent)
                (*child)->Draw(inherited);
    };
    // This must run before m_Children is read below, because it may sort that list in place. With
    // z-orders -1, 0 and 2 the bound is the second child: one draws behind DrawSelf, two in front.
    // Drawing must not add or remove children of this node, as the iterators would dangle.
    const auto firstInFront = std::ranges::lower_bound(OrderedChildren(), 0, {}, &Node::m_Z);
    drawAll(m_Children.cbegin(), firstInFront);
    DrawSelf(own);
    drawAll(firstInFront, m_Children.cend());
}

} // namespace hg
