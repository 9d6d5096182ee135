// PNG files of rendered pictures: written whole or not at all.
#pragma once

#include <string>

#include "render/RgbImage.h"

namespace ostrel::cli {

// Writes image as an 8-bit RGB PNG. The picture goes to a temporary file
// beside path that is renamed onto path once complete, so path holds either
// its old content or the whole new picture. False with the reason in error.
bool WritePng(const std::string& path, const RgbImage& image, std::string& error);

}  // namespace ostrel::cli
