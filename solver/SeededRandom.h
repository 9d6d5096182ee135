// SeededRandom: a small generator (SplitMix64) that gives the same numbers for
// the same seed on every platform and library, so generated levels can be
// made again from their seed.
#pragma once

#include <cstdint>

namespace ostrel {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1 (0 when n is 0).
    std::uint64_t Below(std::uint64_t n) { return n ? Next() % n : 0; }
    // lo to hi, both included.
    int Between(int lo, int hi) { return lo + int(Below(std::uint64_t(hi - lo) + 1)); }
    bool Coin() { return (Next() >> 63) != 0; }

private:
    std::uint64_t state;
};

}  // namespace ostrel
