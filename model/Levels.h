// Levels: the numbers of the built-in levels. Each band (Novice, Challenge,
// Cryptic) holds kPerBand of them, in order.
#pragma once

#include <algorithm>

namespace ostrel::Levels {

inline constexpr int kFirst = 137;
inline constexpr int kLast = 148;
inline constexpr int kCount = kLast - kFirst + 1;
inline constexpr int kPerBand = 4;

// The level a number loads: numbers past the last load the last level.
inline constexpr int Loaded(int id)
{
    return std::min(id, kLast);
}

}  // namespace ostrel::Levels
