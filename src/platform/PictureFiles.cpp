// Reads and writes the files of `Bitmap.h`. Any thread may do so.
#include "platform/Bitmap.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>
#include <png.h>

namespace hg {
namespace {

std::optional<Bitmap> LoadPng(const std::string& file, int halvings)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        return std::nullopt;
    while (halvings-- > 0)
        bitmap = Halved(bitmap);
    return bitmap;
}

// The library reports a damaged file by a long jump, so nothing in here may have a destructor.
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
    bitmap.width = int(jpeg.output_width);
    bitmap.height = int(jpeg.output_height);
    bitmap.pixels.resize(size_t(bitmap.width) * bitmap.height);
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = &bitmap.At(0, int(jpeg.output_scanline)).r;
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return true;
}

// The format can be decoded straight to a smaller size, which is several times quicker.
std::optional<Bitmap> LoadJpeg(const std::string& name, int halvings)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"), std::fclose);
    jpeg_error_mgr errors{};
    jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_decompress(&jpeg);
    Bitmap bitmap;
    const bool decoded = file && DecodeJpeg(jpeg, file.get(), halvings, bitmap);
    jpeg_destroy_decompress(&jpeg);
    return decoded ? std::optional(std::move(bitmap)) : std::nullopt;
}

} // namespace

std::optional<Bitmap> LoadBitmap(const std::string& file, int halvings)
{
    return file.ends_with(".jpg") ? LoadJpeg(file, halvings) : LoadPng(file, halvings);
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
