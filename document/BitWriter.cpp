/*
 * Appends bits to a growing vector, the highest bit of each number first. Write is the primitive
 * that the choice and Golomb codes use. The static helpers give code lengths and bit counts
 * without writing anything.
 */
#include "document/BitWriter.h"

#include <bit>

namespace ostrel {

void BitWriter::Write(std::uint64_t value, int count)
{
    for (int i = count - 1; i >= 0; --i)
        bits.push_back(((value >> i) & 1u) != 0);
}

void BitWriter::WriteChoice(int choice, int count)
{
    for (int i = 0; i < choice; ++i)
        bits.push_back(true);
    if (choice < count - 1)
        bits.push_back(false);
}

void BitWriter::WriteExpGolomb(std::uint64_t value, int k)
{
    // value + 2^k written whole, after as many zeros as it has bits beyond k + 1.
    const std::uint64_t shifted = value + (std::uint64_t(1) << k);
    // For value 2 with k = 0, shifted is 3 and length is 2, which writes "0" then "11".
    const int length = std::bit_width(shifted);
    Write(0, length - k - 1);
    Write(shifted, length);
}

void BitWriter::WriteSigned(std::int64_t value, int k)
{
    WriteExpGolomb(ZigZag(value), k);
}

int BitWriter::ExpGolombLength(std::uint64_t value, int k)
{
    // The length is zeros plus value bits: for value 2 and k = 0, 2*2 - 0 - 1 = 3, as written
    // above.
    return 2 * std::bit_width(value + (std::uint64_t(1) << k)) - k - 1;
}

std::uint64_t BitWriter::ZigZag(std::int64_t value)
{
    // Negating value + 1 rather than value keeps the most negative int64 from overflowing.
    return value >= 0 ? std::uint64_t(value) * 2 : (std::uint64_t(-(value + 1)) * 2) + 1;
}

int BitWriter::BitsFor(std::uint64_t count)
{
    // count 5 needs bit_width(4) = 3 bits, for values 0 to 4.
    return count <= 1 ? 0 : std::bit_width(count - 1);
}

}  // namespace ostrel
