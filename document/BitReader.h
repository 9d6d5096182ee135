// BitReader: reads back what a BitWriter wrote. Every read says whether the
// bits held it; once one has not, the reader stays failed, so a caller may
// read on and check once at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ostrel {

class BitReader {
public:
    explicit BitReader(const std::vector<bool>& bits) : bits(bits) {}

    bool Read(int count, std::uint64_t& value);
    bool ReadBit(bool& bit);
    bool ReadChoice(int count, int& choice);
    // Refuses a code longer than any this program writes (more than 56 bits
    // of value), so that a crafted code cannot overflow.
    bool ReadExpGolomb(int k, std::uint64_t& value);
    bool ReadSigned(int k, std::int64_t& value);

    bool Failed() const { return failed; }
    // Every bit read, none left over.
    bool AtEnd() const { return at == bits.size(); }

private:
    bool Fail();

    const std::vector<bool>& bits;
    std::size_t at = 0;
    bool failed = false;
};

}  // namespace ostrel
