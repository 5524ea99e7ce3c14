// The engine's renderer on SDL's, whether that is OpenGL or software.
#pragma once

#include "platform/Backdrop.h"
#include "platform/GlyphCache.h"
#include "platform/Stencil.h"

namespace hg {

class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer& renderer, Font& font);

    // Fits the screen into the output, as large as it can be. Nothing reaches the output before the frame ends.
    void BeginFrame();
    void EndFrame();
    // From the screen's points to the output's pixels.
    const Affine& ToPixels() const { return m_ToPixels; }

    void DrawPicture(const Picture& picture, const Rect& part, const Affine& transform, const Rect& box,
                     const Paint& paint) override;
    void FillRect(const Affine& transform, const Rect& box, Color color) override;
    void DrawGlyph(const Glyph& glyph, const Affine& transform, Vec2 pen, Color color) override;
    void PushClip(const Rect& box) override;
    void PopClip() override;
    void BeginStencil(const Rect& bounds) override;
    void BeginStencilled() override;
    void EndStencil(bool inverted) override;
    void ReleaseTextures() override;

private:
    // A stencil and what it shapes, collected until both are whole.
    struct Layer {
        Stencil stencil;
        std::vector<Quad> content;
        bool takesContent = false;
    };

    void FitScreen();
    Affine PlaceOf(const Affine& transform, const Rect& box) const;
    Textures::Use UseFor(const Paint& paint) const;
    void Submit(const Quad& quad);

    SDL_Renderer& m_Renderer;
    Font& m_Font;
    Textures m_Textures;
    GlyphCache m_Glyphs;
    StencilCache m_Stencils;
    Backdrop m_Backdrop;
    std::vector<Quad> m_Frame;
    Affine m_ToPixels;
    std::vector<PixelBox> m_Clips;
    std::vector<Layer> m_Layers;
};

} // namespace hg
