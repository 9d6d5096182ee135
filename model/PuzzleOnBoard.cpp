#include "model/PuzzleOnBoard.h"

namespace ostrel {

PuzzleOnBoard PuzzleOnBoard::Level(int id)
{
    PuzzleOnBoard puzzle;
    puzzle.kind = Kind::Level;
    puzzle.level = id;
    return puzzle;
}

PuzzleOnBoard PuzzleOnBoard::Random(RandomKind kind, std::uint64_t seed)
{
    PuzzleOnBoard puzzle;
    puzzle.kind = Kind::Random;
    puzzle.random = kind;
    puzzle.seed = seed;
    return puzzle;
}

PuzzleOnBoard PuzzleOnBoard::File(const std::string& path)
{
    PuzzleOnBoard puzzle;
    puzzle.kind = Kind::File;
    puzzle.file = path;
    return puzzle;
}

}  // namespace ostrel
