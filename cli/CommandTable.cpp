// The commands by name, with how each is called.
#include <ostream>

#include "cli/Commands.h"

namespace ostrel::cli {

namespace {

// One entry per command: the name it is called by, its function and the usage line the help
// prints.
struct Command {
    const char* name;
    CommandFunction run;
    const char* usage;
};

// The order here is the order the help lists. The first entry whose name matches runs.
const Command kCommands[] = {
    {"check", RunCheck, "check (FILE... | --level ID)"},
    {"dump", RunDump, "dump (FILE | --level ID)"},
    {"write", RunWrite, "write (FILE | --level ID)"},
    {"play", RunPlay, "play (FILE | --level ID) < operations"},
    {"solve", RunSolve, "solve (FILE | --level ID) [--count N]"},
    {"grade", RunGrade, "grade (FILE | --level ID)"},
    {"generate", RunGenerate,
     "generate --rows R --cols C --pieces N --seed S\n"
     "                    [--grade easy|medium|hard|expert|any] [--unique]"},
    {"daily", RunDaily, "daily YYYY-MM-DD"},
    {"code", RunCode, "code (FILE | --level ID)"},
    {"decode", RunDecode, "decode (CODE | -)"},
    {"render", RunRender,
     "render (FILE | --level ID) --out FILE.png [--size WxH] [--grid] [--indices]\n"
     "                    [--angle DEG] [--select N]"},
};

int Usage(std::ostream& out, int status)
{
    out << "usage: ostrel-cli COMMAND ...\n";
    for (const Command& c : kCommands)
        out << "  ostrel-cli " << c.usage << "\n";
    return status;
}

}  // namespace

// No arguments prints the usage to err with kUsage. Asking for help prints it to out with kOk.
int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                   bool argumentsOnly)
{
    if (args.empty())
        return Usage(err, kUsage);
    const std::string& name = args.front();
    if (name == "--help" || name == "-h" || name == "help")
        return Usage(out, kOk);
    for (const Command& c : kCommands) {
        if (name != c.name)
            continue;
        // The command sees only the words after its name, as a copy it can consume.
        CommandContext context{std::vector<std::string>(args.begin() + 1, args.end()), in, out, err, argumentsOnly};
        return c.run(context);
    }
    // An unknown name is reported, and the full usage follows on err.
    err << "ostrel-cli: unknown command " << name << "\n";
    return Usage(err, kUsage);
}

}  // namespace ostrel::cli
