/*
 * Parses an uncompressed 24-bit BMP held in memory. Every header field and size is checked before
 * any pixel row is copied, and the resulting BmpImage always has its bottom row first.
 */
#include "render/BmpImage.h"

#include <cstring>

namespace ostrel {

namespace {

// The 54-byte minimum checked in ReadBmp keeps every header read, up to offset 33, in range.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at)
{
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at)
{
    return std::uint16_t(b[at] | b[at + 1] << 8);
}

// The largest width or height accepted, which bounds the buffer ReadBmp allocates.
constexpr std::int64_t kMaxSide = 16384;

}  // namespace

std::optional<BmpImage> ReadBmp(std::span<const std::uint8_t> b)
{
    // File header (14 bytes) and at least the 40-byte info header.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        return std::nullopt;
    const std::uint32_t pixelOffset = U32(b, 10);
    const std::uint32_t infoSize = U32(b, 14);
    if (infoSize < 40)
        return std::nullopt;
    const std::int32_t width = std::int32_t(U32(b, 18));
    std::int32_t height = std::int32_t(U32(b, 22));
    const bool topDown = height < 0;
    const std::int64_t rows = topDown ? -std::int64_t(height) : height;
    if (U16(b, 26) != 1 || U16(b, 28) != 24 || U32(b, 30) != 0)
        return std::nullopt;
    if (width <= 0 || rows <= 0 || width > kMaxSide || rows > kMaxSide)
        return std::nullopt;
    const std::size_t rowBytes = std::size_t(width) * 3;
    // Stored rows are padded to a multiple of four bytes: a width of 5 gives 15 pixel bytes and a
    // stride of 16.
    const std::size_t stride = (rowBytes + 3) & ~std::size_t(3);
    // Dividing the bytes after pixelOffset by the stride, rather than multiplying rows by stride,
    // checks that every row fits without risk of overflow.
    if (pixelOffset > b.size() || (b.size() - pixelOffset) / stride < std::size_t(rows))
        return std::nullopt;

    BmpImage image;
    image.width = width;
    image.height = int(rows);
    image.bgr.resize(rowBytes * std::size_t(rows));
    for (std::int64_t r = 0; r < rows; ++r) {
        // Stored bottom-up unless the height was negative.
        const std::int64_t source = topDown ? rows - 1 - r : r;
        std::memcpy(&image.bgr[std::size_t(r) * rowBytes], &b[pixelOffset + std::size_t(source) * stride], rowBytes);
    }
    return image;
}

}  // namespace ostrel
