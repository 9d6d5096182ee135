// ostrel-cli generate: prints a new level document made from a size, a number
// of pieces and a seed; the same arguments always give the same document.
// --grade and --unique keep drawing seeds from the given one until the puzzle
// has that grade, or only its homes and their mirror image as tilings.
#include <limits>
#include <ostream>

#include "cli/Commands.h"
#include "solver/GradedGenerator.h"

namespace ostrel::cli {

namespace {

constexpr const char* kUsageText =
    "generate --rows R --cols C --pieces N --seed S [--grade easy|medium|hard|expert|any] [--unique]";

}  // namespace

int RunGenerate(CommandContext& context)
{
    GradedGenerator::Options options;
    options.unique = TakeFlag(context.args, "--unique");
    const auto gradeText = TakeOption(context.args, "--grade");
    if (!gradeText) {
        context.err << "--grade needs a grade\nusage: ostrel-cli " << kUsageText << "\n";
        return kUsage;
    }
    const bool graded = !gradeText->empty() && *gradeText != "any";
    if (graded) {
        options.grade = PuzzleGrade::Parse(*gradeText);
        if (!options.grade) {
            context.err << "not a grade: " << *gradeText << " (easy, medium, hard, expert or any)\n";
            return kUsage;
        }
    }
    LevelGenerator::Options& level = options.level;
    struct Wanted {
        const char* name;
        int* value;
    } wanted[] = {{"--rows", &level.rows}, {"--cols", &level.cols}, {"--pieces", &level.pieces}};
    for (const Wanted& w : wanted) {
        const auto text = TakeOption(context.args, w.name);
        if (!text || text->empty() || !ParseInteger(*text, *w.value)) {
            context.err << w.name << " needs a whole number\nusage: ostrel-cli " << kUsageText << "\n";
            return kUsage;
        }
    }
    const auto seedText = TakeOption(context.args, "--seed");
    if (!seedText || seedText->empty() || !ParseSeed(*seedText, level.seed)) {
        context.err << "--seed needs a whole number from 0 to " << std::numeric_limits<std::uint64_t>::max()
                    << "\nusage: ostrel-cli " << kUsageText << "\n";
        return kUsage;
    }
    if (!context.args.empty()) {
        context.err << "unexpected argument: " << context.args.front() << "\nusage: ostrel-cli " << kUsageText << "\n";
        return kUsage;
    }
    if (context.argumentsOnly)
        return kOk;
    if (!graded && !options.unique) {
        // The plain generator, without the time grading takes.
        const LevelGenerator::Result made = LevelGenerator::Generate(level);
        if (!made.ok) {
            context.err << "generate: " << made.error << "\n";
            return kFailed;
        }
        context.out << made.document;
        return kOk;
    }
    const GradedGenerator::Result result = GradedGenerator::Generate(options);
    if (!result.made.ok) {
        context.err << "generate: " << result.made.error << "\n";
        return kFailed;
    }
    context.out << result.made.document;
    // The grade and the seed the puzzle came from go beside the document, not into it.
    context.err << "generate: " << (options.unique ? "unique, " : "") << PuzzleGrade::Name(result.measure->grade)
                << "; seed " << level.seed << " drew seed " << result.drawnSeed << " after " << result.draws
                << (result.draws == 1 ? " draw" : " draws") << "\n";
    return kOk;
}

}  // namespace ostrel::cli
