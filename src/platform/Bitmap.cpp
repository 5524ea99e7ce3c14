#include "platform/Bitmap.h"

#include "platform/Sdl.h"

#include <SDL_image.h>

#include <algorithm>

namespace hg {
namespace {

// Averages colours by how much each of them shows.
class Mix {
public:
    void Add(Pixel pixel)
    {
        m_Red += pixel.r * pixel.a;
        m_Green += pixel.g * pixel.a;
        m_Blue += pixel.b * pixel.a;
        m_Alpha += pixel.a;
    }

    Pixel Average(int count) const
    {
        if (m_Alpha == 0)
            return {};
        return {uint8_t(m_Red / m_Alpha), uint8_t(m_Green / m_Alpha), uint8_t(m_Blue / m_Alpha),
                uint8_t(m_Alpha / count)};
    }

private:
    int m_Red = 0;
    int m_Green = 0;
    int m_Blue = 0;
    int m_Alpha = 0;
};

void BleedAround(Bitmap& bitmap, int x, int y)
{
    const Pixel ink = bitmap.At(x, y);
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row)
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column)
            if (Pixel& neighbour = bitmap.At(column, row); neighbour.a == 0)
                neighbour = {ink.r, ink.g, ink.b, 0};
}

} // namespace

std::optional<Bitmap> LoadBitmap(const std::string& file)
{
    const SdlPtr<SDL_Surface> surface(IMG_Load(file.c_str()));
    return surface ? std::optional(CopyOf(*surface)) : std::nullopt;
}

bool SavePng(const Bitmap& bitmap, const std::string& file)
{
    return IMG_SavePNG(SurfaceOver(bitmap).get(), file.c_str()) == 0;
}

Bitmap CopyOf(SDL_Surface& surface)
{
    Bitmap bitmap(surface.w, surface.h);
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
            const bool inland = x > 0 && x + 1 < width && row[x - 1].a && row[x + 1].a && above[x].a && below[x].a;
            if (row[x].a != 0 && !inland)
                BleedAround(bitmap, x, y);
        }
    }
}

void TurnGrey(Bitmap& bitmap)
{
    for (Pixel& pixel : bitmap.pixels)
        pixel.r = pixel.g = pixel.b = uint8_t((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8); // luma
}

Bitmap Halved(const Bitmap& bitmap)
{
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            Mix mix;
            for (const int row : {2 * y, std::min(2 * y + 1, bitmap.height - 1)}) {
                mix.Add(bitmap.At(2 * x, row));
                mix.Add(bitmap.At(std::min(2 * x + 1, bitmap.width - 1), row));
            }
            half.At(x, y) = mix.Average(4);
        }
    }
    return half;
}

} // namespace hg
