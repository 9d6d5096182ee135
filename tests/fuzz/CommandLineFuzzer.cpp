// Fuzz target for ostrel-cli's command line: the bytes, split at NUL bytes,
// are the arguments after the program's name. Commands that draw, solve or
// generate stop after checking their arguments and loading their document,
// so that no input writes a file. Nothing may crash, the exit status is one
// of the three, and every refusal says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kMaxArgs = 32;
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] != 0) {
            args.back() += char(data[i]);
        } else if (args.size() < kMaxArgs) {
            args.emplace_back();
        } else {
            break;
        }
    }
    if (size == 0)
        args.clear();
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = ostrel::cli::RunCommandLine(args, in, out, err, true);
    if (status != ostrel::cli::kOk && status != ostrel::cli::kFailed && status != ostrel::cli::kUsage)
        std::abort();
    if (status == ostrel::cli::kUsage && err.str().empty())
        std::abort();
    return 0;
}
