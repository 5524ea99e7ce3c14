// The system font's characters, each shaped once for a size and packed into a few shared textures.
#pragma once

#include "platform/Font.h"
#include "platform/Textures.h"

#include <deque>

namespace hg {

struct CachedGlyph {
    // Null for a blank.
    const Texture* page = nullptr;
    // In shares of the page.
    Rect part;
    // In pixels from the pen on the baseline, y downwards.
    Rect box;
};

class GlyphCache {
public:
    static constexpr int kLargestSize = 256;

    GlyphCache(SDL_Renderer& renderer, Font& font) : m_Renderer(renderer), m_Font(font) {}

    // The size and the outline are in pixels.
    const CachedGlyph& Find(char32_t character, int size, double outline);
    // Resizing the window leaves sizes behind that nothing draws any more.
    bool IsOvergrown() const;
    void Clear();

private:
    CachedGlyph Pack(const GlyphShape& shape);
    SDL_Rect Reserve(int width, int height);

    SDL_Renderer& m_Renderer;
    Font& m_Font;
    std::unordered_map<uint64_t, CachedGlyph> m_Glyphs;
    std::deque<Texture> m_Pages;
    // The row that is being filled on the last page.
    SDL_Rect m_Shelf{};
};

} // namespace hg
