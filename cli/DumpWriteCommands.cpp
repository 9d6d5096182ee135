// ostrel-cli dump and write: the state after loading, as JSON or as the document
// the game would save.
#include <ostream>

#include "cli/Commands.h"
#include "cli/StateJson.h"

namespace ostrel::cli {

int RunDump(CommandContext& context)
{
    Session session;
    const int status = LoadSingleSource(context, session, "dump (FILE | --level ID)");
    if (status == kUsage)
        return status;
    WriteState(context.out, session.board, session.notes.posted);
    return status;
}

int RunWrite(CommandContext& context)
{
    Session session;
    const int status = LoadSingleSource(context, session, "write (FILE | --level ID)");
    if (status == kUsage)
        return status;
    session.board.Write(context.out);
    return status;
}

}  // namespace ostrel::cli
