/*
 * Writes images as PNG or JPEG files in memory. Cairo's pixels hold colours already multiplied by
 * their alpha. The PNG path divides that out and spreads colour into clear pixels before it hands
 * the rows to libpng. The JPEG path uses the multiplied values as they are, one row at a time,
 * since they amount to the picture on black.
 */
#include "baker/picture/Encode.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>

namespace hg::baker {
namespace {

constexpr int kBleedPixels = 4;
constexpr int kPngCompression = 4;
constexpr int kJpegQuality = 92;

struct Rgba {
    uint8_t r, g, b, a;
};

Rgba Channels(uint32_t argb)
{
    // Cairo packs a pixel into one 32-bit number with alpha on top, so shifts work for either byte
    // order: 0x80402010 gives red 64, green 32, blue 16 and alpha 128.
    return {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
}

std::vector<Rgba> Unpremultiply(const Image& image)
{
    std::vector<Rgba> pixels;
    pixels.reserve(image.Pixels().size());
    for (const uint32_t argb : image.Pixels()) {
        Rgba pixel = Channels(argb);
        // Alpha 0 would divide by zero, and alpha 255 changes nothing. Adding half of alpha rounds
        // to the nearest value: a channel of 64 at alpha 128 becomes 16384 / 128 = 128.
        if (pixel.a != 0 && pixel.a != 255)
            for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
        pixels.push_back(pixel);
    }
    return pixels;
}

// Gives clear pixels the colour of the nearest ink, so that smooth scaling mixes no black into the edges.
void Bleed(std::vector<Rgba>& pixels, int width, int height)
{
    constexpr std::array<std::array<int, 2>, 4> kNeighbours{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    std::vector<bool> coloured(pixels.size());
    std::vector<int> front;
    for (int index = 0; index < width * height; ++index)
        if (pixels[index].a != 0) {
            coloured[index] = true;
            front.push_back(index);
        }
    // Each round grows the coloured area by one pixel, and only the pixels added in the last round
    // are visited again. After four rounds, colour reaches four steps from the ink.
    for (int step = 0; step < kBleedPixels; ++step) {
        std::vector<int> next;
        for (const int from : front)
            for (const auto [dx, dy] : kNeighbours) {
                const int x = from % width + dx;
                const int y = from / width + dy;
                const int to = y * width + x;
                // The range tests come before coloured is read. Without the test on x, the left
                // neighbour of a row's first pixel would be the last pixel of the row above.
                if (x < 0 || x >= width || y < 0 || y >= height || coloured[to])
                    continue;
                // Alpha stays 0, so the picture looks the same; only what interpolation reads
                // there changes.
                pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
                coloured[to] = true;
                next.push_back(to);
            }
        front = std::move(next);
    }
}

// libpng delivers the file in pieces, each of which is appended to the Bytes that EncodePng passed
// to png_set_write_fn.
void AppendPngBytes(png_structp png, png_bytep bytes, size_t count)
{
    static_cast<Bytes*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

} // namespace

Bytes EncodePng(const Image& image)
{
    std::vector<Rgba> pixels = Unpremultiply(image);
    Bleed(pixels, image.Width(), image.Height());

    Bytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The empty flush function is needed because libpng's default one would treat the pointer as a
    // FILE.
    png_set_write_fn(png, &file, AppendPngBytes, [](png_structp) {});
    png_set_compression_level(png, kPngCompression);
    // The one filter that costs the game next to nothing to undo.
    png_set_filter(png, PNG_FILTER_TYPE_DEFAULT, PNG_FILTER_UP);
    png_set_IHDR(png, info, image.Width(), image.Height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Has to be set before png_write_info, which writes the chunks that precede the pixels. The
    // offsets are signed, so an origin left of or above zero is kept.
    png_set_oFFs(png, info, image.Bounds().left, image.Bounds().top, PNG_OFFSET_PIXEL);
    png_write_info(png, info);
    for (int y = 0; y < image.Height(); ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(&pixels[static_cast<size_t>(y) * image.Width()]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

Bytes EncodeJpeg(const Image& image)
{
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = image.Width();
    jpeg.image_height = image.Height();
    jpeg.input_components = sizeof(Rgba);
    // A libjpeg-turbo colour space that skips every fourth byte, so Rgba rows can be passed
    // without repacking. It must be set before jpeg_set_defaults, which reads it, and the quality
    // after, as the defaults would replace it.
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);

    jpeg_start_compress(&jpeg, TRUE);
    std::vector<Rgba> row(image.Width());
    for (auto pixel = image.Pixels().begin(); jpeg.next_scanline < jpeg.image_height;) {
        for (Rgba& channels : row)
            channels = Channels(*pixel++);
        auto* samples = reinterpret_cast<JSAMPROW>(row.data());
        jpeg_write_scanlines(&jpeg, &samples, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // jpeg_mem_dest allocates the buffer with malloc and leaves it to the caller. It is freed once
    // the returned Bytes have been copied from it.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(buffer, std::free);
    return Bytes(reinterpret_cast<const char*>(buffer), size);
}

} // namespace hg::baker
