// ostrel-cli check: reads each document as the game would and says whether it
// is a puzzle the game can play, and if not, why.
#include <ostream>
#include <sstream>

#include "cli/Commands.h"

namespace ostrel::cli {

namespace {

std::string Problems(const Session& session, const LoadResult& load)
{
    std::vector<std::string> problems;
    const PuzzleReader::Report& report = load.report;
    if (!load.opened)
        return load.Problem();
    if (!report.anyTag)
        return "no complete tag";
    if (!report.boardBuilt) {
        if (report.sizeRefused)
            return "board size " + std::to_string(report.refusedRows) + "x" + std::to_string(report.refusedCols) +
                   " is not admitted";
        return "no BOARD tag";
    }
    if (report.heightRefused) {
        std::ostringstream height;
        height << report.refusedHeight;
        problems.push_back("HEIGHT " + height.str() + " is not from more than 0 to " +
                           std::to_string(int(PuzzleReader::kMaxHeight)));
    }
    for (const auto& bad : report.badParts) {
        problems.push_back("piece " + std::to_string(bad.piece) + " names tria " + std::to_string(bad.index) +
                           ", which is " + (bad.taken ? "already taken" : "out of range"));
    }
    if (report.badPartCount > int(report.badParts.size()))
        problems.push_back(std::to_string(report.badPartCount - int(report.badParts.size())) +
                           " more PART tags name no free tria");
    if (report.droppedPieces > 0)
        problems.push_back(std::to_string(report.droppedPieces) + " pieces beyond the first " +
                           std::to_string(Board::kMaxPieces) + " are not read");
    std::ostringstream uncovered;
    int count = 0;
    for (Tria* t : session.board.trias) {
        if (!t->claimed)
            uncovered << (count++ ? ", " : "") << t->index;
    }
    if (count)
        problems.push_back("trias not covered by any piece: " + uncovered.str());
    std::string joined;
    for (const std::string& p : problems)
        joined += (joined.empty() ? "" : "; ") + p;
    return joined;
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
                        << session.board.pieces.Count() << " pieces, " << session.board.trias.Count()
                        << " trias)\n";
        } else {
            context.out << source.Name() << ": error: " << problems << "\n";
            status = kFailed;
        }
    }
    return status;
}

}  // namespace ostrel::cli
