// ostrel-cli: checks, inspects, plays, writes and draws puzzle documents, and
// turns them into puzzle codes and back, with the game's own core, without a
// window.
#include <cstring>
#include <iostream>
#include <string>

#include "cli/CommandLine.h"
#include "cli/Commands.h"

namespace {

struct Command {
    const char* name;
    ostrel::cli::CommandFunction run;
    const char* usage;
};

const Command kCommands[] = {
    {"check", ostrel::cli::RunCheck, "check (FILE... | --level ID)"},
    {"dump", ostrel::cli::RunDump, "dump (FILE | --level ID)"},
    {"write", ostrel::cli::RunWrite, "write (FILE | --level ID)"},
    {"play", ostrel::cli::RunPlay, "play (FILE | --level ID) < operations"},
    {"solve", ostrel::cli::RunSolve, "solve (FILE | --level ID) [--count N]"},
    {"grade", ostrel::cli::RunGrade, "grade (FILE | --level ID)"},
    {"generate", ostrel::cli::RunGenerate,
     "generate --rows R --cols C --pieces N --seed S\n"
     "                    [--grade easy|medium|hard|expert|any] [--unique]"},
    {"daily", ostrel::cli::RunDaily, "daily YYYY-MM-DD"},
    {"code", ostrel::cli::RunCode, "code (FILE | --level ID)"},
    {"decode", ostrel::cli::RunDecode, "decode (CODE | -)"},
    {"render", ostrel::cli::RunRender,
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

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage(std::cerr, ostrel::cli::kUsage);
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help")
        return Usage(std::cout, ostrel::cli::kOk);
    for (const Command& c : kCommands) {
        if (name != c.name)
            continue;
        ostrel::cli::CommandContext context{std::vector<std::string>(argv + 2, argv + argc), std::cin, std::cout,
                                            std::cerr};
        return c.run(context);
    }
    std::cerr << "ostrel-cli: unknown command " << name << "\n";
    return Usage(std::cerr, ostrel::cli::kUsage);
}
