// ostrel-cli solve: can the position on the board, with the pieces placed on
// it, be completed? Counts solutions up to a limit and prints one as the moves
// that complete it, after checking them by playing them on the board.
#include <cstdio>
#include <ostream>

#include "cli/Commands.h"
#include "solver/BoardSnapshot.h"
#include "solver/PositionSolver.h"
#include "solver/SolutionPlayer.h"

namespace ostrel::cli {

namespace {

constexpr const char* kUsageText = "solve (FILE | --level ID) [--count N]";
constexpr int kDefaultCount = 100;

std::string Fixed(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    return text;
}

}  // namespace

int RunSolve(CommandContext& context)
{
    int count = kDefaultCount;
    const auto countText = TakeOption(context.args, "--count");
    if (!countText || (!countText->empty() && (!ParseInteger(*countText, count) || count < 1))) {
        context.err << "--count needs a whole number of at least 1\n"
                    << "usage: ostrel-cli " << kUsageText << "\n";
        return kUsage;
    }
    Session session;
    const int status = LoadSingleSource(context, session, kUsageText);
    if (status != kOk || context.argumentsOnly)
        return status;

    Board& board = session.board;
    const BoardSnapshot snapshot = BoardSnapshot::Take(board);
    PositionSolver solver(snapshot);
    const PositionSolver::Result result = solver.Solve(ExactCover::Limits{std::uint64_t(count), 0, nullptr});
    const ExactCover::Result& search = result.search;

    context.out << board.Rows() << "x" << board.Cols() << " board, " << snapshot.pieces.size() << " pieces, "
                << snapshot.PlacedCount() << " placed; " << solver.FreeTrias() << " of " << snapshot.trias.size()
                << " trias free\n";
    context.out << "can be completed: " << (result.Solvable() ? "yes" : "no") << "\n";
    if (search.outcome == ExactCover::Outcome::Exhausted)
        context.out << "solutions: " << search.solutions << " (all)\n";
    else
        context.out << "solutions: at least " << search.solutions << " (stopped at " << count << ")\n";
    context.out << "search: " << search.total.nodes << " nodes, " << search.total.updates << " placements tested";
    if (result.Solvable())
        context.out << "; first solution after " << search.toFirst.nodes << " nodes, " << search.toFirst.updates
                    << " placements tested";
    context.out << "\n";
    if (!result.Solvable())
        return kFailed;

    context.out << "moves (piece: location x y, FLIPX, FLIPY):\n";
    for (const Move& move : result.moves)
        context.out << "  " << move.piece << ": " << Fixed(move.x) << " " << Fixed(move.y) << " "
                    << (move.flipX ? 1 : 0) << " " << (move.flipY ? 1 : 0) << "\n";
    // The moves go through the game's own rules before anyone is told they work.
    if (!SolutionPlayer::PlayAll(board, result.moves) || !board.IsSolved()) {
        context.err << "the solution does not solve the board when played\n";
        return kFailed;
    }
    context.out << "played on the board: solved\n";
    return kOk;
}

}  // namespace ostrel::cli
