// PuzzleNames: the names the window title, the status bar and the records
// give the puzzle on the board.
#pragma once

#include <QString>
#include <cstdint>

#include "model/PuzzleOnBoard.h"

namespace ostrel {

class PuzzleNames {
public:
    // "Novice 3": the band and number the New Game dialog shows; ids past
    // the last level name the last level, which is what they load.
    static QString LevelName(int id);
    // "Novice", "Challenge", "Cryptic": the name of a band of levels (0 to 2).
    static QString BandName(int band);
    // "Random 10×12, 19 pieces", with ", Hard" when a grade was asked for.
    static QString RandomKindName(const PuzzleOnBoard::RandomKind& kind);
    // "Easy" ... "Expert"; "Any grade" for PuzzleOnBoard::kAnyGrade.
    static QString GradeName(int grade);
    // "2026-12-15".
    static QString DateText(std::int64_t day);

    // The puzzle's name: "Novice 3", "Random 10×12, 19 pieces, Expert, seed
    // 4711" (the puzzle's grade), "Daily puzzle 2026-12-15, Medium",
    // "Designed 2×8, 4 pieces", "Puzzle code 10×12, 19 pieces", the saved
    // game's file name, or "Unsaved game from damaged NAME" for a game read
    // with losses.
    static QString Name(const PuzzleOnBoard& puzzle);
    // The window title: the file the game was saved to or opened from (for
    // a random puzzle with its name beside it), else the puzzle's name, and
    // the program's name.
    static QString Title(const PuzzleOnBoard& puzzle);
};

}  // namespace ostrel
