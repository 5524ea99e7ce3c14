// Pictures on the screen: whole, in part, stretched or as a nine-slice; and clipping by a stencil.
#pragma once

#include "engine/Renderer.h"
#include "engine/Widget.h"

namespace hg {

// The border of a nine-slice, which does not stretch.
struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// Fills its box with the picture. A missing picture is logged, and the sprite then draws nothing.
class Sprite : public Widget {
public:
    static Ptr<Sprite> Create(std::string_view picture);
    // `center` is the part that stretches, in points from the picture's top left.
    static Ptr<Sprite> CreateSliced(std::string_view picture, Rect center, Size size);
    Sprite();

    // Takes the picture's size too, unless it is sliced. False when the picture is missing.
    bool SetPicture(std::string_view picture);
    const Picture* GetPicture() const { return m_Picture; }
    // Shows only this part, in points from the picture's top left, and takes its size.
    Sprite& SetPart(Rect part);
    Sprite& SetSlice(Insets border);
    // Mirrors the picture, not the children.
    Sprite& SetFlipped(bool horizontally, bool vertically = false);
    Sprite& SetBlend(Blend blend);

    NodeSummary Summary() const override;

protected:
    void DrawSelf(const Canvas& canvas) override;
    // Draws any picture the way that this sprite draws its own, into a box of that size.
    void DrawPicture(const Canvas& canvas, const Picture& picture, Size size, bool grey) const;
    bool IsSliced() const { return m_Slice.has_value(); }

private:
    const Picture* m_Picture = nullptr;
    std::optional<Rect> m_Part;
    std::optional<Insets> m_Slice;
    Blend m_Blend = Blend::Normal;
    bool m_FlipX = false;
    bool m_FlipY = false;
};

// Shows its children only where the stencil is opaque. The stencil stands in this node's space like a child, runs its
// actions and is itself not seen. It may also be a node that has a parent elsewhere, and is then seen there as well.
// Touches are clipped too, by the stencil's box.
class StencilNode : public Node {
public:
    static Ptr<StencilNode> Create(NodePtr stencil, bool inverted = false);
    const NodePtr& Stencil() const { return m_Stencil; }

protected:
    void DrawTree(const Canvas& own, const Canvas& inherited) override;
    bool ClipsAway(Vec2 screen) const override;

private:
    // Whether the stencil's ink box holds all that it draws.
    bool HasPlainStencil() const;

    NodePtr m_Stencil;
    bool m_Inverted = false;
};

} // namespace hg
