// PuzzleGrade: how hard a puzzle is, from how a player would have to reason
// to solve it on the empty board: how much is forced, how many guesses lead
// nowhere, how deep the guessing goes and how many tilings there are. The
// grade depends on the board and the pieces' shapes only, never on where the
// pieces start or whether some start placed.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "solver/BoardSnapshot.h"
#include "solver/ReasoningSearch.h"

namespace ostrel {

class PuzzleGrade {
public:
    enum class Grade { Easy, Medium, Hard, Expert };
    static constexpr int kGrades = 4;

    // The walk stops after this many tilings or placements tried; a puzzle
    // that needs more is graded on the part walked.
    static constexpr std::uint64_t kTilingLimit = 1000;
    static constexpr std::uint64_t kStepLimit = 10000;

    // Dead ends per tiling from which each grade starts.
    static constexpr double kMediumFrom = 10;
    static constexpr double kHardFrom = 100;
    static constexpr double kExpertFrom = 1000;

    struct Measure {
        ReasoningSearch::Figures figures;
        int pieces = 0;
        int kinds = 0;  // different shapes among the pieces
        // Dead-end guesses per tiling (pieces of one shape told apart): how
        // often a player guessing the way the search does must take pieces
        // back before the board is done.
        double deadEndsPerTiling = 0;
        Grade grade = Grade::Easy;
    };

    // Nothing when the pieces cannot cover the board (their areas differ, a
    // piece is broken) or when cancelled.
    static std::optional<Measure> Of(const BoardSnapshot& snapshot, const std::atomic<bool>* cancel = nullptr);
    // The grade of the figures; the thresholds are explained in docs/levels.md.
    static Grade FromFigures(const ReasoningSearch::Figures& figures);

    static const char* Name(Grade grade);  // "Easy" ... "Expert"
    // Any letter case; nothing for another word.
    static std::optional<Grade> Parse(std::string_view name);
};

}  // namespace ostrel
