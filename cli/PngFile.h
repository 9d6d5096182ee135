// PNG files of rendered pictures: written whole or not at all, as the game
// writes its saves.
#pragma once

#include <string>

#include "render/RgbImage.h"

namespace ostrel::cli {

// Writes image as an 8-bit RGB PNG through the game's own file writer: only
// a regular file (or a new one) is written, never a device, FIFO or link to
// one; the picture reaches the disk in a temporary file beside path that is
// renamed onto it once complete, so path holds either its old content or
// the whole new picture. False with "PATH: reason" in error.
bool WritePng(const std::string& path, const RgbImage& image, std::string& error);

}  // namespace ostrel::cli
