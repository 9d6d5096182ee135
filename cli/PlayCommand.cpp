// ostrel-cli play: loads a document, then applies board operations read from
// standard input, one a line, as the game view would call them.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "cli/Commands.h"
#include "cli/StateJson.h"

namespace ostrel::cli {

namespace {

bool ParseFloat(const std::string& text, float& value)
{
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const float f = std::strtof(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(f))
        return false;
    value = f;
    return true;
}

struct PlayRun {
    CommandContext& context;
    Session& session;
    std::size_t dumpedUpTo = 0;  // notifications already shown by a dump
    int status = kOk;

    void Dump()
    {
        const auto& all = session.notes.posted;
        std::vector<Notification> since(all.begin() + long(dumpedUpTo), all.end());
        WriteState(context.out, session.board, since);
        dumpedUpTo = all.size();
    }

    void LoadAgain(const Source& source)
    {
        const LoadResult load = Load(session, source);
        if (!load.ok) {
            context.err << source.Name() << ": "
                        << (load.opened ? "holds no complete tag" : "cannot open: " + load.reason) << "\n";
            status = kFailed;
        }
    }

    // Runs one line; false with a message when it cannot be understood.
    bool Run(const std::vector<std::string>& words, std::string& problem)
    {
        Board& board = session.board;
        const std::string& op = words[0];
        const std::size_t arity = words.size() - 1;
        auto want = [&](std::size_t n) {
            if (arity == n)
                return true;
            problem = op + " takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments");
            return false;
        };
        if (op == "select") {
            int n = 0;
            if (!want(1))
                return false;
            if (!ParseInteger(words[1], n)) {
                problem = "not a whole number: " + words[1];
                return false;
            }
            board.SelectPiece(n);
        } else if (op == "drag") {
            float dx = 0, dy = 0;
            if (!want(2))
                return false;
            if (!ParseFloat(words[1], dx) || !ParseFloat(words[2], dy)) {
                problem = "not a number: " + (ParseFloat(words[1], dx) ? words[2] : words[1]);
                return false;
            }
            board.Drag(dx, dy);
        } else if (op == "drop") {
            if (!want(0))
                return false;
            board.Drop();
        } else if (op == "solved") {
            if (!want(0))
                return false;
            context.out << (board.IsSolved() ? "true" : "false") << "\n";
        } else if (op == "flipx" || op == "flipy") {
            if (!want(0))
                return false;
            if (op == "flipx")
                while (board.FlipStepX()) {
                }
            else
                while (board.FlipStepY()) {
                }
        } else if (op == "flipx-step") {
            if (!want(0))
                return false;
            board.FlipStepX();
        } else if (op == "flipy-step") {
            if (!want(0))
                return false;
            board.FlipStepY();
        } else if (op == "reset") {
            if (!want(0))
                return false;
            board.ResetPieces();
        } else if (op == "turnaway") {
            if (!want(0))
                return false;
            board.TurnAwayStep();
        } else if (op == "spin") {
            if (!want(0))
                return false;
            board.SpinStep();
        } else if (op == "load") {
            if (!want(1))
                return false;
            Source source;
            source.file = words[1];
            LoadAgain(source);
        } else if (op == "level") {
            Source source;
            if (!want(1))
                return false;
            if (!ParseInteger(words[1], source.level)) {
                problem = "not a level id: " + words[1];
                return false;
            }
            LoadAgain(source);
        } else if (op == "dump") {
            if (!want(0))
                return false;
            Dump();
        } else if (op == "write") {
            if (!want(0))
                return false;
            board.Write(context.out);
        } else {
            problem = "unknown operation " + op;
            return false;
        }
        return true;
    }
};

}  // namespace

int RunPlay(CommandContext& context)
{
    Session session;
    PlayRun run{context, session};
    run.status = LoadSingleSource(context, session, "play (FILE | --level ID) < operations");
    if (run.status == kUsage)
        return kUsage;

    std::string line;
    int number = 0;
    while (std::getline(context.in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;)
            words.push_back(word);
        if (words.empty())
            continue;
        std::string problem;
        if (!run.Run(words, problem)) {
            context.err << "line " << number << ": " << problem << "\n";
            return kUsage;
        }
    }
    return run.status;
}

}  // namespace ostrel::cli
