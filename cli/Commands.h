// The ostrel-cli commands, one file each.
#pragma once

#include "cli/CommandLine.h"

namespace ostrel::cli {

int RunCheck(CommandContext& context);
int RunDump(CommandContext& context);
int RunWrite(CommandContext& context);
int RunPlay(CommandContext& context);
int RunSolve(CommandContext& context);
int RunGenerate(CommandContext& context);
int RunRender(CommandContext& context);
int RunGrade(CommandContext& context);
int RunDaily(CommandContext& context);
int RunCode(CommandContext& context);
int RunDecode(CommandContext& context);

// The whole command line after the program's name: the command's name, then
// its arguments. Returns the exit status.
int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                   bool argumentsOnly = false);

}  // namespace ostrel::cli
