/*
 * Encodes an RGB picture as PNG bytes in memory with libpng's simplified API, then hands the bytes
 * to GameFile::Write, which puts them on disk. WritePng first checks that the pixel buffer matches
 * the picture's size. Encode then asks libpng for the encoded length before encoding into a buffer
 * of that length. Any failure ends with the reason in error.
 */
#include "cli/PngFile.h"

#include <png.h>

#include <cstring>
#include <string_view>
#include <vector>

#include "document/GameFile.h"

namespace ostrel::cli {

namespace {

// The picture encoded in memory; empty with the reason in error on failure.
std::vector<unsigned char> Encode(const RgbImage& image, std::string& error)
{
    png_image png;
    // The simplified API expects a zeroed png_image before version and the other fields are set.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGB;
    // Rows are packed at three bytes a pixel, so an 800-pixel-wide picture has rows of 2400 bytes.
    const png_int_32 stride = png_int_32(image.width) * 3;
    png_alloc_size_t size = 0;
    std::vector<unsigned char> bytes;
    // The first call measures, the second writes.
    if (png_image_write_to_memory(&png, nullptr, &size, 0, image.rgb.data(), stride, nullptr) != 0) {
        bytes.resize(size);
        if (png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgb.data(), stride, nullptr) != 0)
            bytes.resize(size);
        else
            bytes.clear();
    }
    // Empty after either call means libpng failed, and png.message then holds its explanation.
    if (bytes.empty())
        error = std::string("cannot encode the picture: ") + png.message;
    // Releases libpng's internal state on success and on failure alike.
    png_image_free(&png);
    return bytes;
}

}  // namespace

bool WritePng(const std::string& path, const RgbImage& image, std::string& error)
{
    // The buffer must hold exactly three bytes per pixel: a 2x2 picture needs 12.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != std::size_t(image.width) * std::size_t(image.height) * 3) {
        error = "no picture to write";
        return false;
    }
    const std::vector<unsigned char> bytes = Encode(image, error);
    if (bytes.empty())
        return false;
    GameFile file;
    if (!file.Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        error = path + ": " + file.Reason();
        return false;
    }
    return true;
}

}  // namespace ostrel::cli
