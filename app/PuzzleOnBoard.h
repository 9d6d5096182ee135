// PuzzleOnBoard: what the board holds as the player knows it (a built-in
// level, a random puzzle of some size, pieces and seed, or a saved game) and
// the names the window title and the status bar give it.
#pragma once

#include <QString>
#include <cstdint>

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
    static PuzzleOnBoard File(const QString& path);

    // "Novice 3": the band and number the New Game dialog shows; ids past
    // the last level name the last level, which is what they load.
    static QString LevelName(int id);
    // "Random 10×12, 19 pieces".
    static QString RandomKindName(const RandomKind& kind);

    // The puzzle's name: "Novice 3", "Random 10×12, 19 pieces, seed 4711",
    // or the saved game's file name.
    QString Name() const;
    // The window title: the file the game was saved to or opened from, else
    // the puzzle's name, and the program's name.
    QString Title() const;

    Kind GetKind() const { return m_kind; }
    int GetLevel() const { return m_nLevel; }
    const RandomKind& GetRandomKind() const { return m_random; }
    std::uint64_t GetSeed() const { return m_nSeed; }
    const QString& GetFile() const { return m_strFile; }
    // The game has been saved to path: the title names the file from now on,
    // while the puzzle stays the level or random puzzle it was.
    void SetFile(const QString& path) { m_strFile = path; }

private:
    Kind m_kind = Kind::None;
    int m_nLevel = 0;
    RandomKind m_random;
    std::uint64_t m_nSeed = 0;
    QString m_strFile;
};

}  // namespace ostrel
