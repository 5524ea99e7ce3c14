// What the engine draws with. Every transform and box leads to the screen's points, y upwards.
#pragma once

#include "engine/Geometry.h"

namespace hg {

struct Picture;

enum class Blend { Normal, Add };

struct Paint {
    // Multiplies the picture, alpha included.
    Color color;
    Blend blend = Blend::Normal;
    bool grey = false;
};

struct Glyph {
    char32_t character = 0;
    double fontSize = 0;
    // Above 0: the character's whole shape, grown by this many points on every side.
    double outline = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Draws `part` of the picture (in points from its top left) into `box`, which `transform` takes to the screen.
    virtual void DrawPicture(const Picture& picture, const Rect& part, const Affine& transform, const Rect& box,
                             const Paint& paint) = 0;
    virtual void FillRect(const Affine& transform, const Rect& box, Color color) = 0;
    // `pen` is the lower left corner of the character's cell, which is one line high.
    virtual void DrawGlyph(const Glyph& glyph, const Affine& transform, Vec2 pen, Color color) = 0;

    // Until the matching pop, nothing shows outside the box. Clips nest.
    virtual void PushClip(const Rect& box) = 0;
    virtual void PopClip() = 0;

    // What is drawn after `BeginStencil` shapes what is drawn after `BeginStencilled`: that shows as far as the stencil
    // is opaque, or, inverted, as far as it is clear. Nothing outside `bounds` shows. Stencils nest.
    virtual void BeginStencil(const Rect& bounds) = 0;
    virtual void BeginStencilled() = 0;
    virtual void EndStencil(bool inverted) = 0;

    // Frees every texture; whatever is drawn again is loaded again.
    virtual void ReleaseTextures() = 0;
};

// Draws nothing and hears where pictures go: the base of whatever measures what a node shows, which may hear more.
class PictureTracer : public Renderer {
public:
    void FillRect(const Affine&, const Rect&, Color) override {}
    void DrawGlyph(const Glyph&, const Affine&, Vec2, Color) override {}
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    void BeginStencil(const Rect&) override {}
    void BeginStencilled() override {}
    void EndStencil(bool) override {}
    void ReleaseTextures() override {}
};

// Where and how a node is being drawn.
struct Canvas {
    Renderer& renderer;
    // From the node's own space to the screen.
    Affine transform;
    // Its colour and opacity, with what it inherits.
    Color color;

    // Draws nothing, and loads nothing, for a box that is off the screen.
    void Draw(const Picture& picture, const Rect& part, const Rect& box, Blend blend = Blend::Normal,
              bool grey = false) const;
};

} // namespace hg
