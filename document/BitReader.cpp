/*
 * Reads bits from a borrowed vector, the first written first, advancing the position at. Every
 * failed read goes through Fail, which sets failed so that all later reads fail too. ReadChoice,
 * ReadExpGolomb and ReadSigned are built on Read and ReadBit and undo BitWriter's codes.
 */
#include "document/BitReader.h"

namespace ostrel {

namespace {

constexpr int kMaxValueBits = 56;

}  // namespace

bool BitReader::Fail()
{
    failed = true;
    return false;
}

bool BitReader::Read(int count, std::uint64_t& value)
{
    value = 0;
    // at never exceeds the size, so the subtraction cannot wrap.
    if (failed || count < 0 || count > 64 || bits.size() - at < std::size_t(count))
        return Fail();
    for (int i = 0; i < count; ++i)
        value = (value << 1) | (bits[at++] ? 1u : 0u);
    return true;
}

bool BitReader::ReadBit(bool& bit)
{
    std::uint64_t value = 0;
    const bool ok = Read(1, value);
    bit = value != 0;
    return ok;
}

bool BitReader::ReadChoice(int count, int& choice)
{
    choice = 0;
    bool bit = true;
    // With count 1 or less nothing is read and the choice is 0.
    while (choice < count - 1) {
        if (!ReadBit(bit))
            return false;
        if (!bit)
            break;
        ++choice;
    }
    return true;
}

bool BitReader::ReadExpGolomb(int k, std::uint64_t& value)
{
    value = 0;
    int zeros = 0;
    bool bit = false;
    while (true) {
        if (!ReadBit(bit))
            return false;
        if (bit)
            break;
        // zeros + k + 1 is the value's bit length, so past 56 the code is refused before more is
        // read.
        if (++zeros + k + 1 > kMaxValueBits)
            return Fail();
    }
    // The leading one is read; the rest of value + 2^k follows.
    std::uint64_t rest = 0;
    if (!Read(zeros + k, rest))
        return false;
    // With k = 0 and bits "011": zeros is 1, rest is 1, and (2 | 1) - 1 gives 2.
    value = ((std::uint64_t(1) << (zeros + k)) | rest) - (std::uint64_t(1) << k);
    return true;
}

bool BitReader::ReadSigned(int k, std::int64_t& value)
{
    std::uint64_t folded = 0;
    value = 0;
    if (!ReadExpGolomb(k, folded))
        return false;
    // Odd folded values are negative: 3 gives -2, and 4 gives 2.
    value = (folded & 1u) ? -std::int64_t(folded >> 1) - 1 : std::int64_t(folded >> 1);
    return true;
}

}  // namespace ostrel
