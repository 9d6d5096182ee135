/*
 * Named constructors for PuzzleOnBoard: each starts from a default object and sets only the kind
 * and the fields that kind uses. Every other field keeps its default, so the defaulted equality
 * compares two puzzles of one kind by those fields alone.
 */
#include "model/PuzzleOnBoard.h"

namespace ostrel {

PuzzleOnBoard PuzzleOnBoard::Level(int id)
{
    PuzzleOnBoard puzzle;
    puzzle.kind = Kind::Level;
    puzzle.level = id;
    return puzzle;
}

PuzzleOnBoard PuzzleOnBoard::Random(RandomKind kind, std::uint64_t seed, int grade)
{
    PuzzleOnBoard puzzle;
    puzzle.kind = Kind::Random;
    puzzle.random = kind;
    puzzle.seed = seed;
    puzzle.grade = grade;
    return puzzle;
}

PuzzleOnBoard PuzzleOnBoard::Daily(std::int64_t day, int grade)
{
    PuzzleOnBoard puzzle;
    puzzle.kind = Kind::Daily;
    puzzle.day = day;
    puzzle.grade = grade;
    return puzzle;
}

PuzzleOnBoard PuzzleOnBoard::File(const std::string& path)
{
    PuzzleOnBoard puzzle;
    puzzle.kind = Kind::File;
    puzzle.file = path;
    return puzzle;
}

PuzzleOnBoard PuzzleOnBoard::ReadWithLosses(const std::string& path, const std::string& losses)
{
    PuzzleOnBoard puzzle;
    // The kind is still File, but the path goes to readFrom and file stays empty, so GetFile
    // reports no file until SetFile names one.
    puzzle.kind = Kind::File;
    puzzle.readFrom = path;
    puzzle.losses = losses;
    return puzzle;
}

PuzzleOnBoard PuzzleOnBoard::Designed(Shape shape)
{
    PuzzleOnBoard puzzle;
    puzzle.kind = Kind::Designed;
    puzzle.shape = shape;
    return puzzle;
}

// Same shape field as Designed; only the kind tells the two apart.
PuzzleOnBoard PuzzleOnBoard::FromCode(Shape shape)
{
    PuzzleOnBoard puzzle;
    puzzle.kind = Kind::Code;
    puzzle.shape = shape;
    return puzzle;
}

}  // namespace ostrel
