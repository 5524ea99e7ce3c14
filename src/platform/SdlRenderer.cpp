/*
 * Turns drawing calls into quads in window pixels and keeps them back until EndFrame hands the
 * whole frame to the backdrop. Each call maps its box through m_ToPixels, takes the innermost box
 * of m_Clips and ends in Submit, which sends the quad to the frame or to the innermost open layer.
 * A layer first gathers stencil shapes, after BeginStencilled its content, and EndStencil cuts
 * that content to the openings and submits the pieces one level further out.
 */
#include "platform/SdlRenderer.h"

#include "engine/Resources.h"

namespace hg {
namespace {

constexpr Color kMargin{38, 24, 18};

// The longer of the two sides that the transform gives the unit square.
double Magnification(const Affine& transform)
{
    return std::sqrt(
        std::max(Vec2(transform.a, transform.b).LengthSquared(), Vec2(transform.c, transform.d).LengthSquared()));
}

// The direction that is nearer to the plain scale decides. So a card that is turned edge on stays sharp, and a frame
// that is only stretched lengthwise needs no finer texture than its corners.
double TexelsPerPixel(const Rect& part, const Affine& place, double plain)
{
    const double across = kPixelsPerPoint * part.width / Vec2(place.a, place.b).Length();
    const double down = kPixelsPerPoint * part.height / Vec2(place.c, place.d).Length();
    // This is `plain` held between the two densities: with plain 2, densities of 8 and 1 give 2,
    // but 4 and 3 give 3.
    return std::max(std::min(across, down), std::min(plain, std::max(across, down)));
}

// Text that grows or shrinks is shaped anew only at each doubling.
double ShapingScale(double scale)
{
    constexpr double kMostStretch = 1.2;
    double shaped = 0.5;
    // A scale of 1.2 still uses 1, while 1.3 goes on to 2. Nothing goes below 0.5, and the size
    // limit ends the loop however large the scale.
    while (shaped * kMostStretch < scale && shaped < GlyphCache::kLargestSize)
        shaped *= 2;
    return shaped;
}

bool IsPlain(const Affine& transform)
{
    // The shift is left out, so text that merely moves still counts as plain.
    constexpr double kTolerance = 1e-3;
    return std::abs(transform.a - 1) + std::abs(transform.b) + std::abs(transform.c) + std::abs(transform.d - 1) <
           kTolerance;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& renderer, Font& font)
    : m_Renderer(renderer), m_Font(font), m_Textures(renderer), m_Glyphs(renderer, font), m_Backdrop(renderer, kMargin)
{
    FitScreen();
    // The first glyph takes as long as fifty others, and start-up has more time to spare than a change of screen.
    font.Shape(U'蜜', 24, 0);
}

void SdlRenderer::BeginFrame()
{
    FitScreen();
    if (m_Glyphs.IsOvergrown())
        ReleaseTextures();
}

void SdlRenderer::EndFrame()
{
    m_Textures.EndFrame();
    m_Backdrop.Draw(m_Frame);
    m_Frame.clear();
    m_Stencils.ForgetUnused();
}

void SdlRenderer::FitScreen()
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&m_Renderer, &width, &height);
    // The tighter side decides. Were the screen 400 by 300, a window of 1000 by 600 would give
    // scale 2, left 100 and bottom 600; y is flipped, so height 0 lands on row 600.
    const double scale = std::min(width / kScreenSize.width, height / kScreenSize.height);
    const double left = std::floor((width - kScreenSize.width * scale) / 2);
    const double bottom = std::ceil((height + kScreenSize.height * scale) / 2);
    m_ToPixels = {scale, 0, 0, -scale, left, bottom};
    m_Textures.SetPlainTexelsPerPixel(kPixelsPerPoint / scale);
    // Replaces the whole stack, whose first box must exist before anything is drawn or clipped.
    m_Clips = {PixelBox::Nearest(m_ToPixels.Apply(Rect{Vec2{}, kScreenSize}))};
}

void SdlRenderer::DrawPicture(const Picture& picture, const Rect& part, const Affine& transform, const Rect& box,
                              const Paint& paint)
{
    const Affine place = PlaceOf(transform, box);
    const double texels = TexelsPerPixel(part, place, kPixelsPerPoint / m_ToPixels.a);
    const Texture* texture = &m_Textures.Find(picture, UseFor(paint), texels);
    const auto [width, height] = picture.size;
    const Rect shares{part.x / width, part.y / height, part.width / width, part.height / height};
    Submit({texture, shares, place, paint.color, paint.blend, m_Clips.back()});
}

void SdlRenderer::FillRect(const Affine& transform, const Rect& box, Color color)
{
    Submit({.place = PlaceOf(transform, box), .color = color, .clip = m_Clips.back()});
}

void SdlRenderer::DrawGlyph(const Glyph& glyph, const Affine& transform, Vec2 pen, Color color)
{
    const double wanted = glyph.fontSize * m_ToPixels.a * ShapingScale(Magnification(transform));
    // At 1.5 pixels a point, untransformed text of size 20 gets 30 texels. Beyond the largest size
    // the glyph has to be stretched, so it is not set texel on pixel below.
    const int size = int(std::clamp<double>(wanted + 0.5, 1, GlyphCache::kLargestSize));
    const double pointsPerTexel = glyph.fontSize / size;
    const CachedGlyph& cached = m_Glyphs.Find(glyph.character, size, glyph.outline / pointsPerTexel);
    if (!cached.page)
        return;

    const Vec2 baseline = pen + Vec2(0, m_Font.Descent() * glyph.fontSize);
    Affine fromTexels = m_ToPixels * transform * Affine{pointsPerTexel, 0, 0, -pointsPerTexel, baseline.x, baseline.y};
    // Text is sharpest when its texels fall exactly on pixels.
    if (IsPlain(transform) && wanted < GlyphCache::kLargestSize)
        fromTexels = {1, 0, 0, 1, std::round(fromTexels.tx), std::round(fromTexels.ty)};
    const Affine place = fromTexels * Affine{cached.box.width, 0, 0, cached.box.height, cached.box.x, cached.box.y};
    Submit({cached.page, cached.part, place, color, Blend::Normal, m_Clips.back()});
}

void SdlRenderer::PushClip(const Rect& box)
{
    m_Clips.push_back(m_Clips.back().Intersection(PixelBox::Nearest(m_ToPixels.Apply(box))));
}

void SdlRenderer::PopClip()
{
    // Needs a matching PushClip since the last FitScreen, or the screen's own box would go.
    m_Clips.pop_back();
}

void SdlRenderer::BeginStencil(const Rect& bounds)
{
    m_Layers.emplace_back().stencil.bounds = m_Clips.back().Intersection(PixelBox::Around(m_ToPixels.Apply(bounds)));
}

void SdlRenderer::BeginStencilled()
{
    m_Layers.back().takesContent = true;
}

void SdlRenderer::EndStencil(bool inverted)
{
    // The layer leaves the stack first, so that Submit below reaches the layer around it, or the
    // frame.
    Layer layer = std::move(m_Layers.back());
    m_Layers.pop_back();
    if (layer.content.empty())
        return;
    const auto isEmpty = [](const Quad& shape) { return shape.texture && shape.texture->pixels.pixels.empty(); };
    if (std::ranges::any_of(layer.stencil.shapes, isEmpty))
        m_Textures.LoadMissing();
    // Shapes still without pixels after loading are dropped.
    std::erase_if(layer.stencil.shapes, isEmpty);
    layer.stencil.inverted = inverted;
    const std::vector<Opening>& openings = m_Stencils.Openings(std::move(layer.stencil));
    for (const Quad& quad : layer.content) {
        const PixelBox shown = quad.Bounds().Intersection(quad.clip);
        for (const Opening& opening : openings) {
            if (shown.Intersection(opening.box).IsEmpty())
                continue;
            // A quad that spans three openings becomes three pieces, each clipped to its own
            // opening.
            Quad piece = quad;
            piece.clip = shown.Intersection(opening.box);
            piece.color = quad.color * kWhite.WithAlpha(opening.alpha);
            Submit(piece);
        }
    }
}

void SdlRenderer::ReleaseTextures()
{
    // Quads point to textures without owning them, so they go first. Those in open layers stay, so
    // no stencil may be open here.
    m_Frame.clear();
    m_Backdrop.Forget();
    m_Stencils.Clear();
    m_Textures.Clear();
    m_Glyphs.Clear();
}

Affine SdlRenderer::PlaceOf(const Affine& transform, const Rect& box) const
{
    // The square's origin goes to the box's top left: for x 10, y 20, width 30 and height 40, (0,
    // 0) becomes (10, 60) and (1, 1) becomes (40, 20).
    return m_ToPixels * transform * Affine{box.width, 0, 0, -box.height, box.x, box.Top()};
}

Textures::Use SdlRenderer::UseFor(const Paint& paint) const
{
    // One layer still gathering shapes is enough, even an outer one, since inner content then ends
    // up as its shape. With no layers this test passes.
    if (!std::ranges::all_of(m_Layers, &Layer::takesContent))
        return Textures::Use::Stencil;
    return paint.grey ? Textures::Use::Grey : Textures::Use::Color;
}

void SdlRenderer::Submit(const Quad& quad)
{
    if (quad.color.a == 0)
        return;
    if (m_Layers.empty())
        m_Frame.push_back(quad);
    else if (Layer& layer = m_Layers.back(); layer.takesContent)
        layer.content.push_back(quad);
    else
        layer.stencil.shapes.push_back(quad);
}

} // namespace hg
