/*
 * Copies a surface into a bitmap, bleeds ink into clear pixels, turns pictures grey and halves
 * them. Halved feeds pairs of rows to HalveRows, which makes one pixel of each two-by-two block
 * through Average. Odd sizes round up, and the last row or column is then paired with itself.
 */
#include "platform/Bitmap.h"

#include "platform/Sdl.h"

#include <algorithm>

namespace hg {
namespace {

// Averages colours by how much each of them shows.
Pixel Average(Pixel a, Pixel b, Pixel c, Pixel d)
{
    const int alpha = a.a + b.a + c.a + d.a;
    if (alpha == 0)
        return {};
    if (alpha == 4 * 255)
        return {uint8_t((a.r + b.r + c.r + d.r) / 4), uint8_t((a.g + b.g + c.g + d.g) / 4),
                uint8_t((a.b + b.b + c.b + d.b) / 4), 255};
    // Red 200 at alpha 255 among three clear pixels gives red 200 * 255 / 255 = 200 and alpha 63;
    // a plain mean would darken the red to 50.
    const auto mix = [&](uint8_t Pixel::*channel) {
        return uint8_t((a.*channel * a.a + b.*channel * b.a + c.*channel * c.a + d.*channel * d.a) / alpha);
    };
    return {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), uint8_t(alpha / 4)};
}

void BleedAround(Bitmap& bitmap, int x, int y)
{
    const Pixel ink = bitmap.At(x, y);
    // Alpha stays 0, so a bled pixel is not taken for ink later in the scan, and where several
    // inks touch it the last one wins.
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row)
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column)
            if (Pixel& neighbour = bitmap.At(column, row); neighbour.a == 0)
                neighbour = {ink.r, ink.g, ink.b, 0};
}

} // namespace

Bitmap CopyOf(SDL_Surface& surface)
{
    Bitmap bitmap(surface.w, surface.h);
    // Blending would mix the surface with the clear bitmap instead of copying its alpha. The
    // caller's surface keeps this mode.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, SurfaceOver(bitmap).get(), nullptr);
    return bitmap;
}

void BleedEdges(Bitmap& bitmap)
{
    const int width = bitmap.width;
    for (int y = 0; y < bitmap.height; ++y) {
        const Pixel* row = &bitmap.At(0, y);
        const Pixel* above = y > 0 ? row - width : row;
        const Pixel* below = y + 1 < bitmap.height ? row + width : row;
        for (int x = 0; x < width; ++x) {
            // Skipping inland pixels misses nothing: a clear pixel at such a pixel's corner also
            // touches two of its side neighbours, and those bleed into it.
            const bool inland = x > 0 && x + 1 < width && row[x - 1].a && row[x + 1].a && above[x].a && below[x].a;
            if (row[x].a != 0 && !inland)
                BleedAround(bitmap, x, y);
        }
    }
}

void TurnGrey(Bitmap& bitmap)
{
    // The weights add up to 256, which the shift divides out again, so white stays 255.
    for (Pixel& pixel : bitmap.pixels)
        pixel.r = pixel.g = pixel.b = uint8_t((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8); // luma
}

void HalveRows(const Pixel* upper, const Pixel* lower, int width, Pixel* half)
{
    for (int left = 0; left < width; left += 2) {
        // With a width of 5 the third block takes column 4 twice, so `half` needs room for 3
        // pixels.
        const int right = std::min(left + 1, width - 1);
        *half++ = Average(upper[left], upper[right], lower[left], lower[right]);
    }
}

Bitmap Halved(const Bitmap& bitmap)
{
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    for (int y = 0; y < half.height; ++y)
        HalveRows(&bitmap.At(0, 2 * y), &bitmap.At(0, std::min(2 * y + 1, bitmap.height - 1)), bitmap.width,
                  &half.At(0, y));
    return half;
}

} // namespace hg
