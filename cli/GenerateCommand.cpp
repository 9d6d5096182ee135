// ostrel-cli generate: prints a new level document made from a size, a number
// of pieces and a seed; the same arguments always give the same document.
#include <ostream>

#include "cli/Commands.h"
#include "solver/LevelGenerator.h"

namespace ostrel::cli {

namespace {

constexpr const char* kUsageText = "generate --rows R --cols C --pieces N --seed S";

}  // namespace

int RunGenerate(CommandContext& context)
{
    LevelGenerator::Options options;
    int seed = 0;
    struct Wanted {
        const char* name;
        int* value;
    } wanted[] = {{"--rows", &options.rows}, {"--cols", &options.cols}, {"--pieces", &options.pieces},
                  {"--seed", &seed}};
    for (const Wanted& w : wanted) {
        const auto text = TakeOption(context.args, w.name);
        if (!text || text->empty() || !ParseInteger(*text, *w.value)) {
            context.err << w.name << " needs a whole number\nusage: ostrel-cli " << kUsageText << "\n";
            return kUsage;
        }
    }
    if (!context.args.empty()) {
        context.err << "unexpected argument: " << context.args.front() << "\nusage: ostrel-cli " << kUsageText
                    << "\n";
        return kUsage;
    }
    if (seed < 0) {
        context.err << "--seed must not be negative\n";
        return kUsage;
    }
    options.seed = std::uint64_t(seed);
    if (context.argumentsOnly)
        return kOk;
    const LevelGenerator::Result result = LevelGenerator::Generate(options);
    if (!result.ok) {
        context.err << "generate: " << result.error << "\n";
        return kFailed;
    }
    context.out << result.document;
    return kOk;
}

}  // namespace ostrel::cli
