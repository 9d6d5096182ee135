// ostrel-cli: checks, inspects, plays, writes and draws puzzle documents, and
// turns them into puzzle codes and back, with the game's own core, without a
// window.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"

int main(int argc, char** argv)
{
    // A picture beyond the file-size limit fails to be written (EFBIG) with
    // a message, rather than ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    return ostrel::cli::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
}
