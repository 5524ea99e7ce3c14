/*
 * Draws a picture into a node's box, and confines a node's children to the shape of a stencil.
 * DrawSelf hands the sprite's picture to DrawPicture, which applies the mirroring and the chosen
 * part, then draws once or, with a slice set, through DrawSliced in up to nine cells. Pictures are
 * measured downwards from their top left, while nodes have y upwards, so the vertical cuts are
 * turned over on the way. StencilNode brackets the drawing of stencil and children with renderer
 * calls whose order matters.
 */
#include "engine/Sprite.h"

#include "engine/Resources.h"

#include <algorithm>
#include <array>

namespace hg {
namespace {

// The four cuts across one axis of a nine-slice. Borders that do not fit shrink together.
std::array<double, 4> Cuts(double length, double before, double after)
{
    // Length 100 with borders 20 and 30 gives 0, 20, 70, 100. Length 10 with borders of 10 gives a
    // fit of 0.5 and 0, 5, 5, 10, so the middle is empty.
    const double fit = before + after > length ? length / (before + after) : 1;
    return {0, before * fit, length - after * fit, length};
}

// The same cuts in the picture, which always keeps a sliver of middle to stretch.
std::array<double, 4> SourceCuts(double length, double before, double after)
{
    constexpr double kSliver = 1;
    auto cuts = Cuts(length, before, after);
    // Length 20 with borders of 10 would cut at 10 and 10; moving each by half a point gives 9.5
    // and 10.5. Without this a wide box would stretch a middle that has no width.
    if (cuts[2] - cuts[1] < kSliver) {
        cuts[1] -= kSliver / 2;
        cuts[2] += kSliver / 2;
    }
    return cuts;
}

void DrawSliced(const Canvas& canvas, const Picture& picture, const Rect& part, Insets border, Size size, Blend blend,
                bool grey)
{
    const auto fromX = SourceCuts(part.width, border.left, border.right);
    const auto fromY = SourceCuts(part.height, border.top, border.bottom);
    const auto toX = Cuts(size.width, border.left, border.right);
    const auto toY = Cuts(size.height, border.top, border.bottom);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect from{part.x + fromX[column], part.y + fromY[row], fromX[column + 1] - fromX[column],
                            fromY[row + 1] - fromY[row]};
            // Row 0 is the top one: in a box 100 high with a top border of 20 it begins at y 80.
            const Rect to{toX[column], size.height - toY[row + 1], toX[column + 1] - toX[column],
                          toY[row + 1] - toY[row]};
            // Shrunken borders leave a middle row or column empty, and such cells are skipped.
            if (to.width > 0 && to.height > 0)
                canvas.Draw(picture, from, to, blend, grey);
        }
    }
}

} // namespace

Sprite::Sprite()
{
    SetAnchor({0.5, 0.5});
}

Ptr<Sprite> Sprite::Create(std::string_view picture)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->SetPicture(picture);
    return sprite;
}

Ptr<Sprite> Sprite::CreateSliced(std::string_view picture, Rect center, Size size)
{
    auto sprite = Create(picture);
    // Create has just given the sprite the picture's size, from which the right and bottom borders
    // are worked out. This must be read before SetSize replaces it.
    const Size whole = sprite->GetSize();
    sprite->SetSlice({center.x, center.y, whole.width - center.Right(), whole.height - center.Top()}).SetSize(size);
    return sprite;
}

bool Sprite::SetPicture(std::string_view picture)
{
    m_Picture = Resources::FindPicture(picture);
    // A part belongs to the picture it was chosen for, so a new picture is shown whole. The slice
    // stays, and with it the size of the box.
    m_Part.reset();
    if (m_Picture && !m_Slice)
        SetSize(m_Picture->size);
    return m_Picture != nullptr;
}

Sprite& Sprite::SetPart(Rect part)
{
    m_Part = part;
    SetSize({part.width, part.height});
    return *this;
}

Sprite& Sprite::SetSlice(Insets border)
{
    m_Slice = border;
    return *this;
}

Sprite& Sprite::SetFlipped(bool horizontally, bool vertically)
{
    m_FlipX = horizontally;
    m_FlipY = vertically;
    return *this;
}

Sprite& Sprite::SetBlend(Blend blend)
{
    m_Blend = blend;
    return *this;
}

NodeSummary Sprite::Summary() const
{
    return {.picture = m_Picture ? m_Picture->name : ""};
}

void Sprite::DrawSelf(const Canvas& canvas)
{
    if (m_Picture)
        DrawPicture(canvas, *m_Picture, GetSize(), IsGrey());
}

void Sprite::DrawPicture(const Canvas& canvas, const Picture& picture, Size size, bool grey) const
{
    Canvas facing = canvas;
    // The mirroring turns about the centre, so the picture stays in its box. It is applied to a
    // copy of the canvas, so the caller's own is unchanged.
    if (m_FlipX || m_FlipY)
        facing.transform = canvas.transform * Affine::Of(Center(), 0, {m_FlipX ? -1 : 1, m_FlipY ? -1 : 1}, Center());
    const Rect part = m_Part.value_or(Rect{{}, picture.size});
    if (m_Slice)
        DrawSliced(facing, picture, part, *m_Slice, size, m_Blend, grey);
    else
        facing.Draw(picture, part, {{}, size}, m_Blend, grey);
}

Ptr<StencilNode> StencilNode::Create(NodePtr stencil, bool inverted)
{
    auto node = std::make_shared<StencilNode>();
    // The stencil must not be null. One without a parent is taken in by this node; one that has a
    // parent stays where it is.
    if (!stencil->Parent())
        node->AddSelfDrawn(stencil);
    node->m_Stencil = std::move(stencil);
    node->m_Inverted = inverted;
    return node;
}

bool StencilNode::HasPlainStencil() const
{
    return m_Stencil && m_Stencil->ChildCount() == 0 && m_Stencil->InkBox().width > 0;
}

bool StencilNode::ClipsAway(Vec2 screen) const
{
    // A normal stencil clips a point outside its box, an inverted one a point inside. A stencil
    // that is not plain clips no touches, because its box does not tell its whole extent.
    return Node::ClipsAway(screen) ||
           (HasPlainStencil() && m_Stencil->InkBox().Contains(m_Stencil->FromScreen(screen)) == m_Inverted);
}

void StencilNode::DrawTree(const Canvas& own, const Canvas& inherited)
{
    if (!m_Stencil)
        return Node::DrawTree(own, inherited);

    // A stencil with a parent elsewhere shapes the picture where it is seen.
    const NodePtr holder = m_Stencil->Parent();
    const Affine space = holder && holder.get() != this ? holder->ToScreen() : own.transform;
    const Rect screen{{}, kScreenSize};
    const Rect ink = m_Stencil->InkBox();
    // Only a plain, upright stencil limits the area. An inverted one shows the children outside
    // its box, so it needs the whole screen.
    const bool bounded = !m_Inverted && HasPlainStencil();
    const Rect bounds = bounded ? (space * m_Stencil->ToParent()).Apply(ink).Intersection(screen) : screen;
    // With no stencil area on the screen no child could show, so the children are skipped as well.
    if (bounds.width <= 0 || bounds.height <= 0)
        return;

    own.renderer.BeginStencil(bounds);
    // The stencil gets a canvas with only the renderer and its space, so this node's colour is not
    // passed on to it.
    m_Stencil->Draw({own.renderer, space});
    own.renderer.BeginStencilled();
    Node::DrawTree(own, inherited);
    own.renderer.EndStencil(m_Inverted);
}

} // namespace hg
