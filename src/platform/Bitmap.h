// Pixels in main memory, and the few things that we do to them before they become textures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace hg {

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// Rows run from the top. Alpha is straight, not multiplied in: SDL's software renderer blends no other kind.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(size_t(width) * height, fill)
    {
    }

    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    int Pitch() const { return width * int(sizeof(Pixel)); }
};

// A PNG or a JPEG, halved that many times (at most three).
std::optional<Bitmap> LoadBitmap(const std::string& file, int halvings = 0);
bool IsJpeg(const std::string& file);
bool SavePng(const Bitmap& bitmap, const std::string& file);
Bitmap CopyOf(SDL_Surface& surface);

// Gives each clear pixel beside the ink the ink's colour, which smoothing would otherwise mix with black.
void BleedEdges(Bitmap& bitmap);
void TurnGrey(Bitmap& bitmap);
void HalveRows(const Pixel* upper, const Pixel* lower, int width, Pixel* half);
Bitmap Halved(const Bitmap& bitmap);

} // namespace hg
