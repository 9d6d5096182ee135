// PuzzleOnBoard: which puzzle the board holds as the player knows it: a
// built-in level, a random puzzle of some size, pieces and seed, or a saved
// game's document. The window layer gives it its names.
#pragma once

#include <cstdint>
#include <string>

namespace ostrel {

class PuzzleOnBoard {
public:
    enum class Kind { None, Level, Random, File };
    // What a random puzzle is made from; the same kind with the same seed is
    // the same puzzle.
    struct RandomKind {
        int rows = 0;
        int cols = 0;
        int pieces = 0;
        bool operator==(const RandomKind&) const = default;
    };

    static PuzzleOnBoard Level(int id);
    static PuzzleOnBoard Random(RandomKind kind, std::uint64_t seed);
    // path: UTF-8, as the window layer names files.
    static PuzzleOnBoard File(const std::string& path);

    Kind GetKind() const { return kind; }
    int GetLevel() const { return level; }
    const RandomKind& GetRandomKind() const { return random; }
    std::uint64_t GetSeed() const { return seed; }
    // The file the game was opened from or last saved to; empty for none.
    const std::string& GetFile() const { return file; }
    // The game has been saved to path: it is named by the file from now on,
    // while the puzzle stays the level or random puzzle it was.
    void SetFile(const std::string& path) { file = path; }

    bool operator==(const PuzzleOnBoard&) const = default;

private:
    Kind kind = Kind::None;
    int level = 0;
    RandomKind random;
    std::uint64_t seed = 0;
    std::string file;
};

}  // namespace ostrel
