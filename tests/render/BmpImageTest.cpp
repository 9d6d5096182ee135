/*
 * Checks ReadBmp against a bitmap resource and against small BMP buffers built by MakeBmp. The
 * tests pin how it drops row padding, how it orders rows, and which inputs it refuses. The decoded
 * image holds a width, a height and a bgr vector of three bytes per pixel, with padding removed
 * and the bottom row first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "render/BmpImage.h"
#include "resources/ResourceStore.h"

using namespace ostrel;

namespace {

// Builds a 54-byte header, the 14-byte file header plus the 40-byte info header, followed by rows
// of stride bytes. Each pixel byte holds its own offset cut to eight bits, so a test can tell
// which stored byte landed where.
std::vector<std::uint8_t> MakeBmp(int w, int h, int bits = 24)
{
    // Rows are padded up to a multiple of four bytes: w = 3 gives 9 bytes, rounded up to 12, while
    // w = 4 gives exactly 12.
    const int stride = (w * 3 + 3) & ~3;
    // A negative height still sizes the buffer by its magnitude.
    std::vector<std::uint8_t> b(54 + std::size_t(stride) * std::size_t(h < 0 ? -h : h));
    auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&b[at], &v, 4); };
    b[0] = 'B';
    b[1] = 'M';
    // Fields sit at the BMP offsets: file size at 2, pixel data offset at 10, info header size at
    // 14, width at 18, height at 22, planes at 26 and bits per pixel at 28.
    put32(2, std::uint32_t(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, std::uint32_t(w));
    put32(22, std::uint32_t(h));
    b[26] = 1;
    b[28] = std::uint8_t(bits);
    for (std::size_t i = 54; i < b.size(); ++i)
        b[i] = std::uint8_t(i);
    return b;
}

}  // namespace

TEST(BmpImage, BoardTextureIsSixtyFourSquareDarkRed)
{
    const auto bytes = FindResource(ResourceType::Bitmap, 150);
    ASSERT_TRUE(bytes);
    const auto image = ReadBmp(*bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(image->height, 64);
    long red = 0;
    int maxRed = 0, maxGreen = 0, maxBlue = 0;
    // Each pixel's bytes come in the order blue, green, red.
    for (std::size_t i = 0; i < image->bgr.size(); i += 3) {
        maxBlue = std::max<int>(maxBlue, image->bgr[i]);
        maxGreen = std::max<int>(maxGreen, image->bgr[i + 1]);
        maxRed = std::max<int>(maxRed, image->bgr[i + 2]);
        red += image->bgr[i + 2];
    }
    EXPECT_EQ(maxBlue, 0);
    EXPECT_LE(maxGreen, 69);
    EXPECT_LE(maxRed, 124);
    EXPECT_NEAR(double(red) / (64 * 64), 66.0, 5.0);
    // The first stored row is the bottom row, kept first.
    EXPECT_EQ(image->bgr[2], (*bytes)[54 + 2]);
}

TEST(BmpImage, PaddedRowsAreUnpadded)
{
    const auto bytes = MakeBmp(3, 2);  // 9 bytes a row, stored in 12
    const auto image = ReadBmp(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->bgr.size(), 18u);
    // The second output row starts at bgr[9] and must equal the second stored row at file offset
    // 54 + 12, so the three padding bytes were skipped.
    EXPECT_EQ(image->bgr[9], bytes[54 + 12]);
}

TEST(BmpImage, TopDownRowsComeOutBottomUp)
{
    const auto bytes = MakeBmp(4, -2);
    const auto image = ReadBmp(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->height, 2);
    // A height of -2 stores the top row first, so the bottom-up output must begin with the second
    // stored row at 54 + 12.
    EXPECT_EQ(image->bgr[0], bytes[54 + 12]);
}

TEST(BmpImage, RefusesWhatItCannotRead)
{
    EXPECT_FALSE(ReadBmp({}));
    auto truncated = MakeBmp(8, 8);
    truncated.resize(truncated.size() - 1);
    EXPECT_FALSE(ReadBmp(truncated));
    EXPECT_FALSE(ReadBmp(MakeBmp(8, 8, 32)));
    auto huge = MakeBmp(1, 1);
    std::uint32_t big = 0x7fffffff;
    // An enormous width over a one-pixel buffer must be refused rather than read.
    std::memcpy(&huge[18], &big, 4);
    EXPECT_FALSE(ReadBmp(huge));
    auto badOffset = MakeBmp(2, 2);
    std::uint32_t past = 0xfffffff0;
    // The pixel data offset points far past the end of the buffer.
    std::memcpy(&badOffset[10], &past, 4);
    EXPECT_FALSE(ReadBmp(badOffset));
}
