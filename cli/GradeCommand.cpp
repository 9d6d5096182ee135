// ostrel-cli grade: how hard a puzzle is, and the figures behind the grade:
// what a player can deduce, how often guessing leads nowhere, how deep it
// goes and how many tilings the board has.
#include <cstdio>
#include <ostream>

#include "cli/Commands.h"
#include "solver/BoardSnapshot.h"
#include "solver/PuzzleGrade.h"

namespace ostrel::cli {

namespace {

constexpr const char* kUsageText = "grade (FILE | --level ID)";

}  // namespace

int RunGrade(CommandContext& context)
{
    Session session;
    const int status = LoadSingleSource(context, session, kUsageText);
    if (status != kOk || context.argumentsOnly)
        return status;
    const Board& board = session.board;
    const auto measure = PuzzleGrade::Of(BoardSnapshot::Take(board));
    if (!measure) {
        context.err << "grade: the pieces do not tile the board\n";
        return kFailed;
    }
    const ReasoningSearch::Figures& f = measure->figures;
    const ExactCover::Reasoning& r = f.reasoning;
    context.out << "grade: " << PuzzleGrade::Name(measure->grade) << "\n";
    context.out << board.Rows() << "x" << board.Cols() << " board, " << measure->pieces << " pieces of "
                << measure->kinds << " shapes\n";
    context.out << "tilings: " << (f.complete ? "" : "at least ") << f.tilings << (f.complete ? " (all)" : "") << "\n";
    context.out << "forced before the first guess: " << r.forcedAtStart << "\n";
    context.out << "forced placements: " << r.forced << "\n";
    context.out << "guesses: " << r.guesses << ", dead ends: " << r.deadEnds << "\n";
    char perTiling[32];
    std::snprintf(perTiling, sizeof perTiling, "%.2f", measure->deadEndsPerTiling);
    context.out << "dead ends per tiling: " << perTiling << "\n";
    context.out << "deepest guessing: " << r.deepest << "\n";
    if (!f.complete)
        context.out << "the walk stopped at " << PuzzleGrade::kTilingLimit << " tilings or " << PuzzleGrade::kStepLimit
                    << " placements tried\n";
    return kOk;
}

}  // namespace ostrel::cli
