// ostrel-cli render: draws a document's board as the game view shows it, into
// a PNG file, with an offscreen OpenGL context.
#include <ostream>

#include "cli/Commands.h"
#include "cli/PngFile.h"
#include "render/DisplayLists.h"
#include "render/OffscreenContext.h"
#include "scene/BoardScene.h"

namespace ostrel::cli {

namespace {

constexpr const char* kUsageText =
    "render (FILE | --level ID) --out FILE.png [--size WxH] [--grid] [--indices] [--angle DEG] [--select N]";
constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;
constexpr int kMaxSide = 8192;

bool ParseSize(const std::string& text, int& w, int& h)
{
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    return ParseInteger(text.substr(0, x), w) && ParseInteger(text.substr(x + 1), h) && w >= 1 && h >= 1 &&
           w <= kMaxSide && h <= kMaxSide;
}

struct Options {
    std::string out;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    bool grid = false;
    bool indices = false;
    int angle = 0;
    // The piece drawn as the current one, glowing; 0 for none. A document
    // records no current piece, so by default the picture shows none either,
    // rather than the first piece that the reader happens to make current.
    int select = 0;
    Source source;
};

int UsageError(CommandContext& context, const std::string& problem)
{
    context.err << problem << "\nusage: ostrel-cli " << kUsageText << "\n";
    return kUsage;
}

// kOk with options filled, or the status to exit with after saying why.
int ParseOptions(CommandContext& context, Options& options)
{
    auto& args = context.args;
    for (const char* name : {"--out", "--size", "--angle", "--select"}) {
        const auto value = TakeOption(args, name);
        if (!value || (value->empty() && std::string(name) == "--out"))
            return UsageError(context, std::string(name) + " needs a value");
        if (value->empty())
            continue;
        const std::string option = name;
        if (option == "--out") {
            options.out = *value;
        } else if (option == "--size") {
            if (!ParseSize(*value, options.width, options.height))
                return UsageError(context, "not a size WxH from 1x1 to 8192x8192: " + *value);
        } else if (option == "--angle") {
            if (!ParseInteger(*value, options.angle) || options.angle < -3600 || options.angle > 3600)
                return UsageError(context, "not an angle in whole degrees: " + *value);
        } else {
            int n = 0;
            if (!ParseInteger(*value, n) || n < 0)
                return UsageError(context, "not a piece number (0 for none): " + *value);
            options.select = n;
        }
    }
    options.grid = TakeFlag(args, "--grid");
    options.indices = TakeFlag(args, "--indices");
    int status = kUsage;
    auto source = TakeSource(args, context.err, &status);
    if (!source && status == kFailed)
        return kFailed;
    if (!source)
        return UsageError(context, "no document to draw");
    if (!args.empty())
        return UsageError(context, "unexpected argument: " + args.front());
    options.source = *source;
    return kOk;
}

}  // namespace

int RunRender(CommandContext& context)
{
    Options options;
    if (const int status = ParseOptions(context, options); status != kOk)
        return status;

    // The board is loaded before any context exists, as the model needs none.
    BoardScene scene(options.angle);
    Board& board = scene.GetBoard();
    const LoadResult load = Load(board, options.source);
    if (!load.ok) {
        context.err << options.source.Name() << ": " << load.Problem() << "\n";
        return kFailed;
    }
    const int count = board.pieces.Count();
    if (options.select > count)
        return UsageError(context, options.source.Name() + " has " + std::to_string(count) +
                                       " pieces; there is no piece " + std::to_string(options.select));
    board.SelectPiece(options.select == 0 ? Board::kDeselectAll : options.select);
    board.showTriaGrid = options.grid;
    board.showIndices = options.indices;
    if (context.argumentsOnly)
        return kOk;

    OffscreenContext gl;
    if (!gl.Create(options.width, options.height)) {
        context.err << "cannot draw without OpenGL: " << gl.Error() << "\n";
        return kFailed;
    }
    BuildDisplayLists();
    scene.InitGl(&OffscreenContext::ProcAddress);
    // The camera fits the document's height to the picture's height, and the
    // handles sit at the lower left of the picture's width.
    scene.Size(options.width, options.height);
    scene.Draw(RenderMode::Draw);

    std::string problem;
    if (!WritePng(options.out, gl.ReadPixels(), problem)) {
        context.err << problem << "\n";
        return kFailed;
    }
    return kOk;
}

}  // namespace ostrel::cli
