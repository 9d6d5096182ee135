// RgbImage: a picture read back from a colour buffer, 8-bit red, green, blue,
// rows from the top down, no padding between rows.
#pragma once

#include <cstdint>
#include <vector>

namespace ostrel {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * 3 bytes per row, top row first

    // x from the left, y from the top; the caller keeps them inside the image.
    Rgb At(int x, int y) const
    {
        const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

}  // namespace ostrel
