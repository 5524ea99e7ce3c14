// Reads and writes the files of `Bitmap.h`. Any thread may do so.
#include "platform/Bitmap.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>
#include <png.h>

namespace hg {
namespace {

// Both libraries report a damaged file by a long jump, so nothing in the two decoding functions may have a destructor.

// A picture that is to be halved passes through `rows` two rows at a time, and never takes its full size in memory.
bool DecodePng(png_structp png, png_infop info, bool halve, Bitmap& rows, Bitmap& bitmap)
{
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return false;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
    const int width = int(png_get_image_width(png, info));
    const int height = int(png_get_image_height(png, info));
    rows = Bitmap(width, 2);
    bitmap = halve ? Bitmap((width + 1) / 2, (height + 1) / 2) : Bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        png_read_row(png, halve ? &rows.At(0, y % 2).r : &bitmap.At(0, y).r, nullptr);
        if (halve && (y % 2 == 1 || y + 1 == height))
            HalveRows(&rows.At(0, 0), &rows.At(0, y % 2), width, &bitmap.At(0, y / 2));
    }
    return true;
}

std::optional<Bitmap> LoadPng(std::FILE* file, int halvings)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    Bitmap rows;
    Bitmap bitmap;
    const bool decoded = DecodePng(png, info, halvings > 0, rows, bitmap);
    png_destroy_read_struct(&png, &info, nullptr);
    while (decoded && --halvings > 0)
        bitmap = Halved(bitmap);
    return decoded ? std::optional(std::move(bitmap)) : std::nullopt;
}

bool DecodeJpeg(jpeg_decompress_struct& jpeg, std::FILE* file, int halvings, Bitmap& bitmap)
{
    std::jmp_buf onError;
    jpeg.client_data = &onError;
    jpeg.err->error_exit = [](j_common_ptr failed) {
        std::longjmp(*static_cast<std::jmp_buf*>(failed->client_data), 1);
    };
    if (setjmp(onError) != 0)
        return false;
    jpeg_stdio_src(&jpeg, file);
    jpeg_read_header(&jpeg, TRUE);
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg.scale_denom = 1U << halvings;
    jpeg_start_decompress(&jpeg);
    bitmap = Bitmap(int(jpeg.output_width), int(jpeg.output_height));
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = &bitmap.At(0, int(jpeg.output_scanline)).r;
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return true;
}

// The format can be decoded straight to a smaller size, which is several times quicker.
std::optional<Bitmap> LoadJpeg(std::FILE* file, int halvings)
{
    jpeg_error_mgr errors{};
    jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_decompress(&jpeg);
    Bitmap bitmap;
    const bool decoded = DecodeJpeg(jpeg, file, halvings, bitmap);
    jpeg_destroy_decompress(&jpeg);
    return decoded ? std::optional(std::move(bitmap)) : std::nullopt;
}

} // namespace

std::optional<Bitmap> LoadBitmap(const std::string& file, int halvings)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> input(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!input)
        return std::nullopt;
    return IsJpeg(file) ? LoadJpeg(input.get(), halvings) : LoadPng(input.get(), halvings);
}

bool IsJpeg(const std::string& file)
{
    return file.ends_with(".jpg");
}

bool SavePng(const Bitmap& bitmap, const std::string& file)
{
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(bitmap.width),
                    .height = png_uint_32(bitmap.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    return png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), 0, nullptr) != 0;
}

} // namespace hg
