#include "cli/PngFile.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrel::cli {

namespace {

std::string SystemError(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

}  // namespace

bool WritePng(const std::string& path, const RgbImage& image, std::string& error)
{
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != std::size_t(image.width) * std::size_t(image.height) * 3) {
        error = "no picture to write";
        return false;
    }
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = SystemError("cannot create a file beside " + path);
        return false;
    }
    FILE* file = fdopen(fd, "wb");
    if (!file) {
        error = SystemError(temporary);
        close(fd);
        std::remove(temporary.c_str());
        return false;
    }

    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGB;
    const bool encoded =
        png_image_write_to_stdio(&png, file, 0, image.rgb.data(), png_int_32(image.width) * 3, nullptr) != 0;
    if (!encoded)
        error = std::string("cannot encode the picture: ") + png.message;
    png_image_free(&png);

    // A file is complete only once its data has reached the disk.
    bool written = encoded && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    if (encoded && !written)
        error = SystemError(temporary);
    if (std::fclose(file) != 0 && written) {
        error = SystemError(temporary);
        written = false;
    }
    // mkstemp makes the file readable by its owner only; a picture is for everyone.
    if (written) {
        const mode_t mask = umask(0);
        umask(mask);
        chmod(temporary.c_str(), 0666 & ~mask);
    }
    if (written && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = SystemError("cannot replace " + path);
        written = false;
    }
    if (!written)
        std::remove(temporary.c_str());
    return written;
}

}  // namespace ostrel::cli
