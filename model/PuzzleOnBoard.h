// PuzzleOnBoard: which puzzle the board holds as the player knows it: a
// built-in level, a random puzzle of some size, pieces, grade and seed, a
// day's daily puzzle, a saved game's document, a puzzle the player designed,
// or one read from a puzzle code. The window layer gives it its names.
#pragma once

#include <cstdint>
#include <string>

namespace ostrel {

class PuzzleOnBoard {
public:
    enum class Kind { None, Level, Random, File, Daily, Designed, Code };
    // A grade as PuzzleGrade numbers them, or any grade.
    static constexpr int kAnyGrade = -1;
    // What a random puzzle is made from; the same kind with the same seed is
    // the same puzzle.
    struct RandomKind {
        int rows = 0;
        int cols = 0;
        int pieces = 0;
        int grade = kAnyGrade;  // the grade asked for
        bool unique = false;    // only the homes and their mirror image tile the board
        bool operator==(const RandomKind&) const = default;
    };
    // The board and piece count of a designed puzzle or one from a code.
    struct Shape {
        int rows = 0;
        int cols = 0;
        int pieces = 0;
        bool operator==(const Shape&) const = default;
    };

    static PuzzleOnBoard Level(int id);
    // grade: the puzzle's own, when known.
    static PuzzleOnBoard Random(RandomKind kind, std::uint64_t seed, int grade = kAnyGrade);
    // The puzzle of a day, by its number from 1970-01-01 (UTC).
    static PuzzleOnBoard Daily(std::int64_t day, int grade);
    // path: UTF-8, as the window layer names files.
    static PuzzleOnBoard File(const std::string& path);
    // A saved game whose reading dropped or changed something (losses: what,
    // in plain words): its file holds more than the board, so the game has
    // no file of its own, and is saved only where the player chooses.
    static PuzzleOnBoard ReadWithLosses(const std::string& path, const std::string& losses);
    static PuzzleOnBoard Designed(Shape shape);
    static PuzzleOnBoard FromCode(Shape shape);

    Kind GetKind() const { return kind; }
    int GetLevel() const { return level; }
    const RandomKind& GetRandomKind() const { return random; }
    std::uint64_t GetSeed() const { return seed; }
    int GetGrade() const { return grade; }
    std::int64_t GetDay() const { return day; }
    const Shape& GetShape() const { return shape; }
    // The file the game was opened from or last saved to; empty for none.
    const std::string& GetFile() const { return file; }
    // The file a game read with losses came from, and what was lost; empty
    // for every other game.
    const std::string& GetReadFrom() const { return readFrom; }
    const std::string& GetLosses() const { return losses; }
    // The game has been saved to path: it is named by the file from now on,
    // while the puzzle stays the level or random puzzle it was, and a game
    // read with losses is that file's game.
    void SetFile(const std::string& path)
    {
        file = path;
        readFrom.clear();
        losses.clear();
    }

    bool operator==(const PuzzleOnBoard&) const = default;

private:
    Kind kind = Kind::None;
    int level = 0;
    RandomKind random;
    std::uint64_t seed = 0;
    int grade = kAnyGrade;
    std::int64_t day = 0;
    Shape shape;
    std::string file;
    std::string readFrom;
    std::string losses;
};

}  // namespace ostrel
