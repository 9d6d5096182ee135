// ostrel-cli daily: prints the puzzle of a day (UTC), the one File > Daily
// Puzzle plays on that date; its kind and grade go to the error stream.
#include <ostream>

#include "cli/Commands.h"
#include "solver/DailyPuzzle.h"

namespace ostrel::cli {

namespace {

constexpr const char* kUsageText = "daily YYYY-MM-DD";

}  // namespace

int RunDaily(CommandContext& context)
{
    if (context.args.size() != 1) {
        context.err << "usage: ostrel-cli " << kUsageText << "\n";
        return kUsage;
    }
    const auto date = DailyPuzzle::Parse(context.args.front());
    if (!date) {
        context.err << "not a date from 2000-01-01 to 9999-12-31 written YYYY-MM-DD: " << context.args.front() << "\n";
        return kUsage;
    }
    if (context.argumentsOnly)
        return kOk;
    const GradedGenerator::Result result = DailyPuzzle::Make(*date);
    if (!result.made.ok) {
        context.err << "daily: " << result.made.error << "\n";
        return kFailed;
    }
    const DailyPuzzle::Kind kind = DailyPuzzle::KindOn(*date);
    context.out << result.made.document;
    context.err << "daily " << DailyPuzzle::Format(*date) << ": " << kind.rows << "x" << kind.cols << ", "
                << kind.pieces << " pieces, " << PuzzleGrade::Name(result.measure->grade) << ", unique\n";
    return kOk;
}

}  // namespace ostrel::cli
