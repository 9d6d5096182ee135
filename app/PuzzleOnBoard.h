// PuzzleOnBoard: what the board holds as the player knows it (a built-in
// level, a random puzzle of some size, pieces, grade and seed, a day's daily
// puzzle, or a saved game) and the names the window title and the status bar
// give it.
#pragma once

#include <QString>
#include <cstdint>

namespace ostrel {

class PuzzleOnBoard {
public:
    enum class Kind { None, Level, Random, File, Daily };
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

    static PuzzleOnBoard Level(int id);
    // grade: the puzzle's own, when known.
    static PuzzleOnBoard Random(RandomKind kind, std::uint64_t seed, int grade = kAnyGrade);
    static PuzzleOnBoard File(const QString& path);
    // The puzzle of a day, by its number from 1970-01-01 (UTC).
    static PuzzleOnBoard Daily(std::int64_t day, int grade);

    // "Easy" ... "Expert"; "Any grade" for kAnyGrade.
    static QString GradeName(int grade);
    // "2026-12-15".
    static QString DateText(std::int64_t day);

    // "Novice 3": the band and number the New Game dialog shows; ids past
    // the last level name the last level, which is what they load.
    static QString LevelName(int id);
    // "Random 10×12, 19 pieces", with ", Hard" when a grade was asked for.
    static QString RandomKindName(const RandomKind& kind);

    // The puzzle's name: "Novice 3", "Random 10×12, 19 pieces, Expert, seed
    // 4711" (the puzzle's grade), "Daily puzzle 2026-12-15, Medium", or the
    // saved game's file name.
    QString Name() const;
    // The window title: the file the game was saved to or opened from, else
    // the puzzle's name, and the program's name.
    QString Title() const;

    Kind GetKind() const { return m_kind; }
    int GetLevel() const { return m_nLevel; }
    const RandomKind& GetRandomKind() const { return m_random; }
    std::uint64_t GetSeed() const { return m_nSeed; }
    int GetGrade() const { return m_nGrade; }
    std::int64_t GetDay() const { return m_nDay; }
    const QString& GetFile() const { return m_strFile; }
    // The game has been saved to path: the title names the file from now on,
    // while the puzzle stays the level or random puzzle it was.
    void SetFile(const QString& path) { m_strFile = path; }

private:
    Kind m_kind = Kind::None;
    int m_nLevel = 0;
    RandomKind m_random;
    std::uint64_t m_nSeed = 0;
    int m_nGrade = kAnyGrade;
    std::int64_t m_nDay = 0;
    QString m_strFile;
};

}  // namespace ostrel
