// A reader for the program's own bitmaps: uncompressed 24-bit BMP files,
// kept as stored (rows bottom-up, bytes blue-green-red, no row padding).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ostrel {

struct BmpImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgr;  // width * 3 bytes per row, bottom row first
};

// Nothing for anything but a well-formed uncompressed 24-bit bitmap.
std::optional<BmpImage> ReadBmp(std::span<const std::uint8_t> bytes);

}  // namespace ostrel
