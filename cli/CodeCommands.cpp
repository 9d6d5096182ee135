// ostrel-cli code and decode: a document's puzzle as a puzzle code, and a
// code back as the document it holds.
#include <istream>
#include <iterator>
#include <ostream>

#include "cli/Commands.h"
#include "document/PuzzleCode.h"

namespace ostrel::cli {

namespace {

// These usage lines are repeated in the command table's help text, so the two must be changed
// together.
constexpr const char* kCodeUsage = "code (FILE | --level ID)";
constexpr const char* kDecodeUsage = "decode (CODE | -)";

}  // namespace

int RunCode(CommandContext& context)
{
    Session session;
    const int status = LoadSingleSource(context, session, kCodeUsage);
    if (status != kOk)
        return status;
    // Encoding can fail for a loaded board; the encoder's error is shown and the exit status is
    // kFailed.
    const PuzzleCode::Encoded encoded = PuzzleCode::Encode(session.board);
    if (!encoded.ok) {
        context.err << "no code: " << encoded.error << "\n";
        return kFailed;
    }
    context.out << encoded.code << "\n";
    return kOk;
}

int RunDecode(CommandContext& context)
{
    if (context.args.size() != 1) {
        context.err << "usage: ostrel-cli " << kDecodeUsage << "\n";
        return kUsage;
    }
    // "-" reads all of standard input as the code, so a code can be piped in.
    std::string code = context.args.front();
    if (code == "-")
        code.assign(std::istreambuf_iterator<char>(context.in), std::istreambuf_iterator<char>());
    const PuzzleCode::Decoded decoded = PuzzleCode::Decode(code);
    if (!decoded.ok) {
        context.err << "not read: " << decoded.error << "\n";
        return kFailed;
    }
    // The decoded document is written as it is, with no newline added.
    context.out << decoded.document;
    return kOk;
}

}  // namespace ostrel::cli
