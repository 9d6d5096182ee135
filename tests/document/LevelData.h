// Facts about the built-in levels that the tests check against.
#pragma once

namespace ostrel::test {

struct LevelFacts {
    int id, rows, cols;
    float height;
    int pieces, trias;
    unsigned bytes;
};

inline constexpr LevelFacts kLevels[] = {
    {137, 2, 8, 9.0f, 5, 32, 998},    {138, 6, 2, 10.0f, 5, 24, 836},  {139, 6, 4, 12.0f, 8, 48, 1501},
    {140, 6, 8, 14.0f, 10, 96, 2587}, {141, 6, 6, 12.0f, 9, 72, 2048}, {142, 6, 8, 15.0f, 10, 96, 2586},
    {143, 6, 8, 13.0f, 12, 96, 2711},
};

}  // namespace ostrel::test
