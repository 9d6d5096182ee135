// BitWriter: a growing string of bits, the first bit written first, with the
// variable-length number codes that puzzle codes are made of.
#pragma once

#include <cstdint>
#include <vector>

namespace ostrel {

class BitWriter {
public:
    // The low count bits of value, the highest of them first (count 0 to 64).
    void Write(std::uint64_t value, int count);
    void WriteBit(bool bit) { bits.push_back(bit); }
    // Choice number choice (from 0) among count: choice ones, then a zero
    // unless it is the last choice. Earlier choices are cheaper.
    void WriteChoice(int choice, int count);
    // An exponential-Golomb code of order k: small numbers short, large ones
    // still possible. Values up to 2^63 - 2^k.
    void WriteExpGolomb(std::uint64_t value, int k);
    // The same for a signed value: 0, -1, 1, -2, 2 ... as 0, 1, 2, 3, 4 ...
    void WriteSigned(std::int64_t value, int k);

    const std::vector<bool>& Bits() const { return bits; }

    // How many bits the codes above take, to choose an order before writing.
    static int ExpGolombLength(std::uint64_t value, int k);
    static std::uint64_t ZigZag(std::int64_t value);
    // Bits needed to write one of count values as a plain number: 0 for one.
    static int BitsFor(std::uint64_t count);

private:
    std::vector<bool> bits;
};

}  // namespace ostrel
