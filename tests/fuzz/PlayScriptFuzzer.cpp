// Fuzz target for play scripts: the first byte chooses a built-in level, the
// rest is the script that ostrel-cli play reads from its standard input.
// Nothing may crash, and the exit status is always one of the three.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "cli/Commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int level = ostrel::cli::kFirstLevel + data[0] % (ostrel::cli::kLastLevel - ostrel::cli::kFirstLevel + 1);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    std::ostringstream out;
    std::ostringstream err;
    const int status = ostrel::cli::RunCommandLine({"play", "--level", std::to_string(level)}, in, out, err);
    if (status != ostrel::cli::kOk && status != ostrel::cli::kFailed && status != ostrel::cli::kUsage)
        std::abort();
    // A refusal always says why.
    if (status != ostrel::cli::kOk && err.str().empty())
        std::abort();
    return 0;
}
