#include "platform/QuadBatch.h"

#include "platform/Textures.h"

namespace hg {
namespace {

// A convex polygon. Each of a box's four edges can add one corner to a quad.
struct Polygon {
    std::array<SDL_Vertex, 8> corners;
    size_t count = 0;

    void Add(const SDL_Vertex& corner)
    {
        if (count < corners.size())
            corners[count++] = corner;
    }
    std::span<const SDL_Vertex> Corners() const { return {corners.data(), count}; }
};

SDL_Vertex CornerOf(const Quad& quad, Vec2 share)
{
    const Vec2 place = quad.place.Apply(share);
    return {{float(place.x), float(place.y)},
            {quad.color.r, quad.color.g, quad.color.b, quad.color.a},
            {float(std::clamp(quad.part.x + share.x * quad.part.width, 0.0, 1.0)),
             float(std::clamp(quad.part.y + share.y * quad.part.height, 0.0, 1.0))}};
}

Polygon CornersOf(const Quad& quad)
{
    return {{CornerOf(quad, {0, 0}), CornerOf(quad, {1, 0}), CornerOf(quad, {1, 1}), CornerOf(quad, {0, 1})}, 4};
}

SDL_Vertex Between(const SDL_Vertex& from, const SDL_Vertex& to, float share)
{
    const auto mix = [share](SDL_FPoint a, SDL_FPoint b) {
        return SDL_FPoint{std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share)};
    };
    return {mix(from.position, to.position), from.color, mix(from.tex_coord, to.tex_coord)};
}

// Keeps what lies on one side of a line: beyond `edge` when `side` is 1, before it when `side` is -1.
Polygon Cut(const Polygon& polygon, float SDL_FPoint::*axis, float edge, float side)
{
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const SDL_Vertex& from = polygon.corners[i];
        const SDL_Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = side * (from.position.*axis - edge);
        const float toDepth = side * (to.position.*axis - edge);
        if (fromDepth >= 0)
            kept.Add(from);
        if (fromDepth * toDepth < 0) {
            SDL_Vertex crossing = Between(from, to, fromDepth / (fromDepth - toDepth));
            crossing.position.*axis = edge;
            kept.Add(crossing);
        }
    }
    return kept;
}

float Area(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c)
{
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

// The software renderer multiplies eight times a triangle's area by texel coordinates in 32 bits, and reads outside
// the texture when that overflows.
float LargestSafeArea(const Texture* texture)
{
    constexpr float kLargestProduct = 0.9F * (1 << 28);
    int width = 1;
    int height = 1;
    if (texture)
        SDL_QueryTexture(texture->handle.get(), nullptr, nullptr, &width, &height);
    return kLargestProduct / float(std::max(width, height));
}

} // namespace

QuadBatch::QuadBatch(SDL_Renderer& renderer) : m_Renderer(renderer), m_IsSoftware(IsSoftware(renderer)) {}

void QuadBatch::Add(const Quad& quad)
{
    const PixelBox bounds = quad.Bounds();
    const PixelBox shown = bounds.Intersection(quad.clip);
    if (shown.IsEmpty())
        return;
    if (quad.texture != m_Texture || quad.blend != m_Blend) {
        Flush();
        m_Texture = quad.texture;
        m_Blend = quad.blend;
    }
    if (shown == bounds && (!m_IsSoftware || quad.IsUpright()))
        AddWhole(quad);
    else
        AddCut(quad);
}

void QuadBatch::Flush()
{
    if (m_Triangles.empty())
        return;
    const SDL_BlendMode mode = m_Blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = m_Texture ? m_Texture->handle.get() : nullptr;
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(&m_Renderer, mode);
    SDL_RenderGeometry(&m_Renderer, texture, m_Triangles.data(), int(m_Triangles.size()), nullptr, 0);
    m_Triangles.clear();
}

void QuadBatch::AddWhole(const Quad& quad)
{
    Polygon polygon = CornersOf(quad);
    // The software renderer rounds a box's place and size apart, which would open seams between neighbours.
    if (m_IsSoftware)
        for (SDL_Vertex& corner : polygon.corners)
            corner.position = {std::round(corner.position.x), std::round(corner.position.y)};
    AddFan(polygon.Corners());
}

void QuadBatch::AddCut(const Quad& quad)
{
    Polygon polygon = Cut(CornersOf(quad), &SDL_FPoint::y, quad.clip.top, 1);
    polygon = Cut(polygon, &SDL_FPoint::y, quad.clip.bottom, -1);
    polygon = Cut(polygon, &SDL_FPoint::x, quad.clip.left, 1);
    polygon = Cut(polygon, &SDL_FPoint::x, quad.clip.right, -1);
    if (m_IsSoftware && polygon.count >= 3)
        AddFanFromCenter(polygon.Corners());
    else
        AddFan(polygon.Corners());
}

void QuadBatch::AddFan(std::span<const SDL_Vertex> corners)
{
    for (size_t i = 2; i < corners.size(); ++i)
        m_Triangles.insert(m_Triangles.end(), {corners[0], corners[i - 1], corners[i]});
}

// The software renderer takes two triangles that form a box for an upright copy of whole texels. Four it leaves alone.
void QuadBatch::AddFanFromCenter(std::span<const SDL_Vertex> corners)
{
    const SDL_Vertex center =
        Between(Between(corners[0], corners[1], 0.5F), Between(corners[2], corners.back(), 0.5F), 0.5F);
    const float largestArea = LargestSafeArea(m_Texture);
    for (size_t i = 0; i < corners.size(); ++i)
        AddInPieces(center, corners[i], corners[(i + 1) % corners.size()], largestArea);
}

// The pieces meet inside the triangle, so that its edges stay whole and no seam opens along them.
void QuadBatch::AddInPieces(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float largestArea)
{
    if (Area(a.position, b.position, c.position) > largestArea) {
        const SDL_Vertex middle = Between(Between(a, b, 0.5F), c, 1.0F / 3);
        AddInPieces(middle, a, b, largestArea);
        AddInPieces(middle, b, c, largestArea);
        AddInPieces(middle, c, a, largestArea);
    } else {
        m_Triangles.insert(m_Triangles.end(), {a, b, c});
    }
}

} // namespace hg
