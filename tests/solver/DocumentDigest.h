// The digest a test pins a made document by: FNV-1a over its bytes.
#pragma once

#include <cstdint>
#include <string>

namespace ostrel::test {

inline std::uint64_t Digest(const std::string& bytes)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace ostrel::test
