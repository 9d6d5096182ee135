// ostrel-cli play: loads a document, then applies board operations read from
// standard input, one a line, through a play session's scripted operations.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "cli/Commands.h"
#include "cli/StateJson.h"
#include "model/PlaySession.h"

namespace ostrel::cli {

namespace {

// An empty text, trailing characters, an overflow, an infinity or a NaN all fail. So "1.5x", "inf"
// and "1e99" are rejected.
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

// The puzzle a source names, as the session knows it.
PuzzleOnBoard Puzzle(const Source& source)
{
    return source.level ? PuzzleOnBoard::Level(source.level) : PuzzleOnBoard::File(source.file);
}

// State for one play run, shared by every input line: the loaded board, the session that applies
// operations, and the exit status that failed loads lower to kFailed.
struct PlayRun {
    CommandContext& context;
    Session& session;
    // Each dump shows only notifications posted since the previous one. With 5 posted at load and
    // 2 by a later drop, the first dump shows 5 and the next shows 2.
    std::size_t dumpedUpTo = 0;  // notifications already shown by a dump
    int status = kOk;
    // Declared after session, so the board it is built on already exists.
    PlaySession play{session.board};

    void Dump()
    {
        const auto& all = session.notes.posted;
        std::vector<Notification> since(all.begin() + long(dumpedUpTo), all.end());
        WriteState(context.out, session.board, since);
        dumpedUpTo = all.size();
    }

    // A failed load is reported and the run carries on with kFailed as its eventual status.
    void LoadAgain(const Source& source)
    {
        const LoadResult load = Load(session, source);
        if (!load.ok) {
            context.err << source.Name() << ": " << load.Problem() << "\n";
            status = kFailed;
        }
    }

    // Runs one line; false with a message when it cannot be understood.
    bool Run(const std::vector<std::string>& words, std::string& problem)
    {
        Board& board = session.board;
        const std::string& op = words[0];
        const std::vector<std::string> args(words.begin() + 1, words.end());

        // Operations without arguments.
        struct Plain {
            const char* name;
            void (*apply)(PlayRun&, Board&);
        };
        // Each entry takes no arguments and runs through the shared loop below.
        static const Plain plain[] = {
            {"drop", [](PlayRun& r, Board&) { r.play.Drop(); }},
            {"solved", [](PlayRun& r, Board& b) { r.context.out << (b.IsSolved() ? "true" : "false") << "\n"; }},
            {"flipx",
             [](PlayRun& r, Board&) {
                 // Steps until FlipStep returns false, so one line performs the whole flip;
                 // flipx-step does a single step.
                 while (r.play.FlipStep(PlaySession::Axis::X)) {}
             }},
            {"flipy",
             [](PlayRun& r, Board&) {
                 while (r.play.FlipStep(PlaySession::Axis::Y)) {}
             }},
            {"flipx-step", [](PlayRun& r, Board&) { r.play.FlipStep(PlaySession::Axis::X); }},
            {"flipy-step", [](PlayRun& r, Board&) { r.play.FlipStep(PlaySession::Axis::Y); }},
            {"reset", [](PlayRun& r, Board&) { r.play.ResetPieces(); }},
            {"undo", [](PlayRun& r, Board&) { r.play.Undo(); }},
            {"redo", [](PlayRun& r, Board&) { r.play.Redo(); }},
            {"turnaway", [](PlayRun&, Board& b) { b.TurnAwayStep(); }},
            {"spin", [](PlayRun&, Board& b) { b.SpinStep(); }},
            {"dump", [](PlayRun& r, Board&) { r.Dump(); }},
            {"write", [](PlayRun& r, Board& b) { b.Write(r.context.out); }},
        };
        // Builds messages such as "select takes 1 argument" or "drag takes 2 arguments".
        auto arity = [&](std::size_t n) {
            if (args.size() == n)
                return true;
            problem = op + " takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments");
            return false;
        };
        for (const Plain& p : plain) {
            if (op != p.name)
                continue;
            if (!arity(0))
                return false;
            p.apply(*this, board);
            return true;
        }

        if (op == "select") {
            int n = 0;
            if (!arity(1))
                return false;
            if (!ParseInteger(args[0], n)) {
                problem = "not a whole number: " + args[0];
                return false;
            }
            board.SelectPiece(n);
        } else if (op == "drag") {
            float dx = 0, dy = 0;
            if (!arity(2))
                return false;
            if (!ParseFloat(args[0], dx) || !ParseFloat(args[1], dy)) {
                // Parses args[0] again to name the word that failed, the first one if both are
                // bad.
                problem = "not a number: " + (ParseFloat(args[0], dx) ? args[1] : args[0]);
                return false;
            }
            play.Drag(dx, dy);
        } else if (op == "load" || op == "level") {
            Source source;
            if (!arity(1))
                return false;
            if (op == "load") {
                source.file = args[0];
            } else if (const int parsed = ParseLevel(args[0], source.level, problem); parsed == kUsage) {
                return false;
            } else if (parsed == kFailed) {
                // As a document that cannot be read: said, and the run goes on.
                context.err << problem << "\n";
                status = kFailed;
                // The board is not reloaded; Loaded gets the puzzle the session already holds.
                play.Loaded(play.Puzzle());
                return true;
            }
            LoadAgain(source);
            // The session is told which puzzle now stands on the board, whether or not the load
            // succeeded.
            play.Loaded(Puzzle(source));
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
    // A failed first load still runs the operations, and its kFailed is returned at the end unless
    // a later line stops the run.
    run.status = LoadSingleSource(context, session, "play (FILE | --level ID) < operations");
    if (run.status == kUsage)
        return kUsage;
    // What was loaded is the starting position; the source is not kept.
    run.play.Loaded(PuzzleOnBoard());

    std::string line;
    int number = 0;
    while (std::getline(context.in, line)) {
        ++number;
        // Lines ending in CRLF lose the carriage return, so "drop\r" still reads as drop.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;)
            words.push_back(word);
        // Blank or whitespace-only lines are skipped but still counted for line numbers.
        if (words.empty())
            continue;
        std::string problem;
        if (!run.Run(words, problem)) {
            context.err << "line " << number << ": " << problem << "\n";
            // The first line that cannot be understood stops the run; later lines are not read.
            return kUsage;
        }
    }
    return run.status;
}

}  // namespace ostrel::cli
