/*
 * Argument parsing and document loading shared by the ostrel-cli commands. The Take functions
 * remove what they consume from the argument vector, so a command takes its options first and
 * treats anything left over as unexpected. TakeSource looks for --level before any file. Load runs
 * a fresh PuzzleReader on a board and then has the board post its progress. LoadSingleSource
 * chains TakeSource, the leftover check and Load, and turns the outcome into kOk, kFailed or
 * kUsage.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ostream>

#include "document/GameFile.h"

namespace ostrel::cli {

namespace {

// Digits only, after at most one minus where negative allows it: strtol
// alone would pass over leading blanks and take a plus.
bool IsPlainNumber(const std::string& text, bool negative)
{
    // Skips a leading minus only when negative is allowed, so "-12" checks "12" and a lone "-"
    // fails, because its size is not above 1.
    const std::size_t first = negative && !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > first &&
           std::all_of(text.begin() + long(first), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool ParseInteger(const std::string& text, int& value)
{
    if (!IsPlainNumber(text, true))
        return false;
    // strtol sets errno on overflow but never clears it, so it is reset first.
    errno = 0;
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    // long can be wider than int, so "2147483648" parses as a long and is still rejected here for
    // exceeding INT_MAX.
    if (errno != 0 || *end != '\0' || n < INT_MIN || n > INT_MAX)
        return false;
    value = int(n);
    return true;
}

bool ParseSeed(const std::string& text, std::uint64_t& value)
{
    if (!IsPlainNumber(text, false))
        return false;
    errno = 0;
    char* end = nullptr;
    // A value past 64 bits, such as "18446744073709551616", sets errno to ERANGE and is rejected.
    const unsigned long long n = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0')
        return false;
    value = std::uint64_t(n);
    return true;
}

// Only the first occurrence of name is taken. When the name is the last word, it stays in args and
// the result is nothing.
std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& name)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name)
            continue;
        if (i + 1 >= args.size())
            return std::nullopt;
        std::string value = args[i + 1];
        args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
        // An empty value is a value left out, not the option left out.
        if (value.empty())
            return std::nullopt;
        return value;
    }
    // The empty string means the option is absent, which is distinct from nothing, which means it
    // is malformed.
    return std::string();
}

// Removes only the first occurrence, so a repeated flag leaves one copy behind for the caller's
// leftover check.
bool TakeFlag(std::vector<std::string>& args, const std::string& name)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            args.erase(args.begin() + long(i));
            return true;
        }
    }
    return false;
}

// "abc" gives kUsage; "5" is a number but no level, so it gives kFailed with the range named in
// the message.
int ParseLevel(const std::string& text, int& level, std::string& problem)
{
    int id = 0;
    if (!ParseInteger(text, id)) {
        problem = "not a level id: " + text;
        return kUsage;
    }
    if (id < kFirstLevel || id > kLastLevel) {
        problem = "no level " + text + " (" + std::to_string(kFirstLevel) + "\u2013" + std::to_string(kLastLevel) + ")";
        return kFailed;
    }
    level = id;
    return kOk;
}

// --level wins over any file. Words starting with "--" are never taken as a FILE, so unknown
// options stay in args.
std::optional<Source> TakeSource(std::vector<std::string>& args, std::ostream& err, int* status)
{
    if (status)
        *status = kUsage;
    const auto level = TakeOption(args, "--level");
    if (!level) {
        err << "--level needs a level id\n";
        return std::nullopt;
    }
    if (!level->empty()) {
        Source source;
        std::string problem;
        if (const int parsed = ParseLevel(*level, source.level, problem); parsed != kOk) {
            err << problem << "\n";
            if (status)
                *status = parsed;
            return std::nullopt;
        }
        return source;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A prefix test: rfind starting at position 0 matches only at the start.
        if (args[i].rfind("--", 0) == 0)
            continue;
        Source source;
        source.file = args[i];
        args.erase(args.begin() + long(i));
        return source;
    }
    err << "name a FILE or --level ID\n";
    return std::nullopt;
}

Session::Session()
{
    // Everything the board posts is recorded in notes, which dump and play later show.
    board.SetNotifier(&notes);
}

std::string LoadResult::Problem() const
{
    if (opened)
        return "holds no complete tag";
    // A file that opens but is no game file (a FIFO, a device, a huge file)
    // says so rather than that it could not be opened.
    if (reason == GameFile::kNotAGame)
        return reason;
    return "cannot open: " + reason;
}

LoadResult Load(Session& session, const Source& source)
{
    return Load(session.board, source);
}

LoadResult Load(Board& board, const Source& source)
{
    LoadResult result;
    PuzzleReader reader(&board);
    // A non-zero level chooses the built-in resource; otherwise the file name is read.
    result.ok = source.level ? reader.LoadResource(source.level) : reader.LoadFile(source.file);
    // An empty load error means the document opened, even if it held too little to play.
    result.opened = reader.LoadError().empty();
    result.reason = reader.LoadError();
    result.report = reader.GetReport();
    // Progress is posted even after a failed load, matching the game view.
    board.PostProgress();
    return result;
}

}  // namespace ostrel::cli

namespace ostrel::cli {

int LoadSingleSource(CommandContext& context, Session& session, const char* usage)
{
    int status = kUsage;
    auto source = TakeSource(context.args, context.err, &status);
    // A number that is no level was already reported by TakeSource, so no usage text follows it.
    if (!source && status == kFailed)
        return kFailed;
    // No source, or words left after taking one, is a usage error; the first leftover word is
    // named.
    if (!source || !context.args.empty()) {
        if (source)
            context.err << "unexpected argument: " << context.args.front() << "\n";
        context.err << "usage: ostrel-cli " << usage << "\n";
        return kUsage;
    }
    const LoadResult load = Load(session, *source);
    if (!load.ok) {
        context.err << source->Name() << ": " << load.Problem() << "\n";
        return kFailed;
    }
    return kOk;
}

}  // namespace ostrel::cli
