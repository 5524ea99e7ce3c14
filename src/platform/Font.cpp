#include "platform/Font.h"

#include "platform/PlatformError.h"
#include "platform/Sdl.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

namespace hg {
namespace {

constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei-fonts/wqy-microhei.ttc",
};
// Measures are taken once, so large that rounding does not show; a layout is then the same in every window.
constexpr int kMeasuringSize = 1024;
// The font is a light one. Beside the game's thick outlines its strokes need this much more, as a share of its size.
constexpr double kExtraWeight = 0.012;
constexpr Pixel kClearWhite{255, 255, 255, 0};

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face OpenFace(int hinting)
{
    for (const char* file : kFontFiles) {
        if (Face face{TTF_OpenFont(file, kMeasuringSize), TTF_CloseFont}) {
            TTF_SetFontHinting(face.get(), hinting);
            return face;
        }
    }
    throw PlatformError("the font WenQuanYi Micro Hei is missing; install fonts-wqy-microhei");
}

bool IsInland(const Bitmap& ink, int x, int y)
{
    return x > 0 && y > 0 && x + 1 < ink.width && y + 1 < ink.height &&
           (ink.At(x - 1, y).a & ink.At(x + 1, y).a & ink.At(x, y - 1).a & ink.At(x, y + 1).a) == 255;
}

// How far a disc covers each pixel of the square around it, row by row: 0 on its edge, and 255 more a pixel further in.
std::vector<int> Disc(double radius, int reach)
{
    std::vector<int> disc;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            disc.push_back(int(std::floor(255 * (radius - std::sqrt(dx * dx + dy * dy)))));
    return disc;
}

// Stamps a disc on every pixel of the ink. A pixel's alpha says how far the ink reaches into it, so edges stay smooth.
Bitmap Grown(const Bitmap& ink, double radius, int rim)
{
    Bitmap grown(ink.width + 2 * rim, ink.height + 2 * rim, kClearWhite);
    const std::vector<int> disc = Disc(radius, rim - 1);
    const int* const middle = &disc[disc.size() / 2];
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const int alpha = ink.At(x, y).a;
            if (alpha == 0)
                continue;
            const int reach = IsInland(ink, x, y) ? 0 : rim - 1;
            const int most = int(std::min(255.0, alpha * (1 + 2 * radius)));
            for (int dy = -reach; dy <= reach; ++dy) {
                Pixel* row = &grown.At(x + rim, y + rim + dy);
                const int* cover = middle + std::ptrdiff_t{dy} * (2 * rim - 1);
                for (int dx = -reach; dx <= reach; ++dx)
                    row[dx].a = uint8_t(std::max<int>(row[dx].a, std::min(alpha + cover[dx], most)));
            }
        }
    }
    return grown;
}

} // namespace

struct Font::Faces {
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    } library;
    Face measuring = OpenFace(TTF_HINTING_NONE);
    Face drawing = OpenFace(TTF_HINTING_LIGHT);
    int drawingSize = kMeasuringSize;
};

Font::Font()
    : m_Faces(std::make_unique<Faces>()), m_Descent(-TTF_FontDescent(m_Faces->measuring.get()) / double(kMeasuringSize))
{
}

Font::~Font() = default;

double Font::Advance(char32_t character)
{
    const auto [entry, isNew] = m_Advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(m_Faces->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = advance / double(kMeasuringSize);
    }
    return entry->second;
}

double Font::LineHeight()
{
    return TTF_FontHeight(m_Faces->measuring.get()) / double(kMeasuringSize);
}

bool Font::Has(char32_t character) const
{
    return TTF_GlyphIsProvided32(m_Faces->measuring.get(), character) != 0;
}

GlyphShape Font::Shape(char32_t character, int size, double outline)
{
    TTF_Font* face = m_Faces->drawing.get();
    if (std::exchange(m_Faces->drawingSize, size) != size)
        TTF_SetFontSize(face, size);
    int left = 0;
    int right = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, character, &left, &right, nullptr, &top, nullptr);
    const SdlPtr<SDL_Surface> ink(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    if (!ink || right <= left)
        return {};

    const double radius = outline + kExtraWeight * size;
    const int rim = int(std::ceil(radius)) + 1;
    return {Grown(CopyOf(*ink), radius, rim), std::min(left, 0) - rim, -std::max(top, TTF_FontAscent(face)) - rim};
}

} // namespace hg
