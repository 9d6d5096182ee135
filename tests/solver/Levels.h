// The built-in levels as the solver tests load them, and the facts
// docs/levels.md gives about the generated ones.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/Levels.h"
#include "resources/ResourceStore.h"

namespace ostrel::test {

constexpr int kFirstLevel = Levels::kFirst;
constexpr int kLastLevel = Levels::kLast;

struct GeneratedLevel {
    int id;
    int rows, cols, pieces, seed;  // the generate command that made it
    std::uint64_t solutions;       // from its start position
};

inline constexpr GeneratedLevel kGeneratedLevels[] = {
    {144, 14, 4, 13, 2, 2}, {145, 6, 18, 18, 6, 2},   {146, 10, 12, 19, 11, 2},
    {147, 6, 18, 21, 7, 2}, {148, 10, 12, 19, 15, 2},
};

inline void PrintTo(const GeneratedLevel& level, std::ostream* os)
{
    *os << "level " << level.id;
}

inline bool LoadLevel(Board& board, int id)
{
    return PuzzleReader(&board).LoadResource(id);
}

inline std::string LevelText(int id)
{
    const auto bytes = FindResource(ResourceType::Level, id);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

}  // namespace ostrel::test
