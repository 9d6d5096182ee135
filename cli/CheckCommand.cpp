// ostrel-cli check: reads each document as the game would and says whether it
// is a puzzle the game can play, and if not, why.
#include <ostream>
#include <sstream>

#include "cli/Commands.h"
#include "document/PuzzleProblems.h"

namespace ostrel::cli {

namespace {

std::string Problems(const Session& session, const LoadResult& load)
{
    if (!load.opened)
        return load.Problem();
    return PuzzleProblems::Join(PuzzleProblems::Find(session.board, load.report));
}

}  // namespace

int RunCheck(CommandContext& context)
{
    std::vector<Source> sources;
    std::vector<std::string>& args = context.args;
    // A level that does not exist fails as a file that does not open: said,
    // and the others are still checked.
    bool missingLevel = false;
    while (!args.empty()) {
        int status = kUsage;
        auto source = TakeSource(args, context.err, &status);
        if (!source && status == kFailed) {
            missingLevel = true;
            continue;
        }
        if (!source)
            return status;
        sources.push_back(*source);
    }
    if (sources.empty() && !missingLevel) {
        context.err << "usage: ostrel-cli check (FILE... | --level ID)\n";
        return kUsage;
    }
    int status = missingLevel ? kFailed : kOk;
    for (const Source& source : sources) {
        Session session;
        const LoadResult load = Load(session, source);
        const std::string problems = Problems(session, load);
        if (problems.empty()) {
            context.out << source.Name() << ": ok (" << session.board.Rows() << "x" << session.board.Cols() << ", "
                        << session.board.pieces.Count() << " pieces, " << session.board.trias.Count() << " trias)\n";
        } else {
            context.out << source.Name() << ": error: " << problems << "\n";
            status = kFailed;
        }
    }
    return status;
}

}  // namespace ostrel::cli
