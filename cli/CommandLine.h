// What every ostrel-cli command shares: its arguments, where it writes, and
// how it loads a document onto a board as the game view does.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/Notifier.h"

namespace ostrel::cli {

struct CommandContext {
    std::vector<std::string> args;  // after the command's name
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // Commands that draw, solve or generate stop once their arguments are
    // checked and their document is loaded, with kOk (for testing the
    // command line on its own).
    bool argumentsOnly = false;
};

using CommandFunction = int (*)(CommandContext&);

// Exit statuses.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// The built-in levels.
constexpr int kFirstLevel = 137;
constexpr int kLastLevel = 148;
// Reads a level id; the message for one that is no number or no level.
// kOk, or the status to exit with after giving problem.
int ParseLevel(const std::string& text, int& level, std::string& problem);

// A document named as FILE or as --level ID.
struct Source {
    std::string file;
    int level = 0;  // non-zero for --level
    std::string Name() const { return level ? "level " + std::to_string(level) : file; }
};

// Takes "--level ID" or one FILE out of args; nothing when neither is there.
// A malformed ID is reported on err, and status says how to exit: kUsage,
// or kFailed for a number that is no level.
std::optional<Source> TakeSource(std::vector<std::string>& args, std::ostream& err, int* status = nullptr);
// Takes "--name VALUE" out of args; the empty string when it is not there,
// nothing when it has no value or an empty one.
std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& name);
bool TakeFlag(std::vector<std::string>& args, const std::string& name);
// Decimal digits only (a minus first for ParseInteger), within the type's
// range: no blanks, no plus, no other base. A seed takes the whole 64-bit
// range that a saved game's SEED note holds.
bool ParseInteger(const std::string& text, int& value);
bool ParseSeed(const std::string& text, std::uint64_t& value);

// A board in the state the game's constructor leaves it, recording what it posts.
struct Session {
    Session();
    Board board;
    RecordingNotifier notes;
};

// Loads source onto the board with a fresh reader, then has the board post its
// progress, as the game view does after every load. Returns the reader's result;
// when nothing could be read, why is in reason.
struct LoadResult {
    bool ok = false;
    bool opened = false;
    std::string reason;
    PuzzleReader::Report report;
    // Why a failed load read nothing or too little, for a message.
    std::string Problem() const;
};
LoadResult Load(Session& session, const Source& source);
// The same onto any board, such as the one in a scene.
LoadResult Load(Board& board, const Source& source);

// For commands that take exactly one source: takes it out of the context's
// arguments and loads it. kUsage (after saying how to call) when the arguments
// are wrong; kFailed when the load returned false, which it reports on err
// (the board then stays as the reader left it); kOk otherwise.
int LoadSingleSource(CommandContext& context, Session& session, const char* usage);

}  // namespace ostrel::cli
