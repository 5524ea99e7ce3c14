/*
 * `Find` shapes a character on first use and remembers where `Pack` put it, in a cell that
 * `Reserve` takes from the last page. Glyphs point at their pages, which a deque does not move as
 * it grows, so they hold until `Clear`. The caller has to ask `IsOvergrown` and clear.
 */
#include "platform/GlyphCache.h"

#include <algorithm>
#include <cmath>

namespace hg {
namespace {

constexpr int kPageSize = 512;
constexpr size_t kMostPages = 48;
constexpr double kOutlineStepsPerPixel = 4;
constexpr double kWidestOutline = 32;

} // namespace

const CachedGlyph& GlyphCache::Find(char32_t character, int size, double outline)
{
    // Outlines of 1.2 and 1.3 both round to 5 quarter pixels and share one shape at 1.25. The size
    // must stay below 65536, or it would run into the steps in the key.
    const auto steps = uint64_t(std::lround(std::clamp(outline, 0.0, kWidestOutline) * kOutlineStepsPerPixel));
    const auto [entry, isNew] = m_Glyphs.try_emplace(steps << 48 | uint64_t(size) << 32 | character);
    if (isNew)
        entry->second = Pack(m_Font.Shape(character, size, steps / kOutlineStepsPerPixel));
    return entry->second;
}

bool GlyphCache::IsOvergrown() const
{
    return m_Pages.size() > kMostPages;
}

void GlyphCache::Clear()
{
    // The shelf may stay as it is: `Reserve` resets it when there is no page.
    m_Glyphs.clear();
    m_Pages.clear();
}

CachedGlyph GlyphCache::Pack(const GlyphShape& shape)
{
    const Bitmap& bitmap = shape.bitmap;
    if (bitmap.pixels.empty() || std::max(bitmap.width, bitmap.height) > kPageSize)
        return {};
    // This may add a page, so the last page is looked up only afterwards.
    const SDL_Rect cell = Reserve(bitmap.width, bitmap.height);
    Texture& page = m_Pages.back();
    for (int y = 0; y < cell.h; ++y)
        std::copy_n(&bitmap.At(0, y), cell.w, &page.pixels.At(cell.x, cell.y + y));
    SDL_UpdateTexture(page.handle.get(), &cell, bitmap.pixels.data(), bitmap.Pitch());

    constexpr double kShare = 1.0 / kPageSize;
    return {&page,
            {cell.x * kShare, cell.y * kShare, cell.w * kShare, cell.h * kShare},
            {shape.left, shape.top, cell.w, cell.h}};
}

SDL_Rect GlyphCache::Reserve(int width, int height)
{
    // With 500 pixels of a row taken, a glyph 20 wide starts the next row, below the tallest glyph
    // so far.
    if (m_Shelf.w + width > kPageSize)
        m_Shelf = {0, m_Shelf.y + m_Shelf.h, 0, 0};
    if (m_Pages.empty() || m_Shelf.y + height > kPageSize) {
        Bitmap blank(kPageSize, kPageSize, {255, 255, 255, 0});
        m_Pages.push_back({Upload(m_Renderer, blank), std::move(blank)});
        m_Shelf = {};
    }
    const SDL_Rect cell{m_Shelf.w, m_Shelf.y, width, height};
    m_Shelf.w += width;
    m_Shelf.h = std::max(m_Shelf.h, height);
    return cell;
}

} // namespace hg
