// ostrel-cli render, run as a person runs it: a separate process writing a
// PNG file, which the test decodes and looks at.
#include <png.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include "GlTestSupport.h"

using namespace ostrel;
using namespace ostrel::test;
namespace fs = std::filesystem;

namespace {

struct CliRun {
    int status = -1;
    std::string err;
};

// prefix: a command the program runs under, such as prlimit.
CliRun RunCli(const std::string& arguments, const std::string& prefix = "")
{
    const fs::path errFile = fs::path(::testing::TempDir()) /
                             ("render-stderr-" +
                              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".txt");
    const std::string command = prefix + std::string(OSTREL_CLI) + " " + arguments + " 2>" + errFile.string();
    const int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errFile);
    std::stringstream text;
    text << in.rdbuf();
    run.err = text.str();
    return run;
}

std::optional<RgbImage> ReadPng(const fs::path& path)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        return std::nullopt;
    png.format = PNG_FORMAT_RGB;
    RgbImage image;
    image.width = int(png.width);
    image.height = int(png.height);
    image.rgb.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr))
        return std::nullopt;
    return image;
}

// A fresh directory per test, so that stray files would show.
class RenderCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::path(::testing::TempDir()) /
              ("render-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir;
};

// Where a point of the face-on board plane lands in a w x h picture of a
// document of the given height: the camera fits that height to the picture's.
Pixel FaceOn(float x, float y, int w, int h, float height)
{
    const float scale = float(h) / height;
    return {int(float(w) / 2 + x * scale), int(float(h) / 2 - y * scale)};
}

}  // namespace

TEST_F(RenderCommand, DrawsALevelAsThePlayerSeesIt)
{
    const fs::path out = dir / "level141.png";
    const CliRun run = RunCli("render --level 141 --out " + out.string());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Files(), std::vector<std::string>{"level141.png"});
    const auto image = ReadPng(out);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 800);
    ASSERT_EQ(image->height, 600);
    // Level 141 is 6 x 6 at height 12: 50 pixels a unit, handles at
    // (16/15 - 8, 16/15 - 6); the surface reaches 4.5 by 3.5.
    const float hx = 16.0f / 15 - 8, hy = 16.0f / 15 - 6;
    for (const Pixel& p : {FaceOn(hx + 1.1f, hy, 800, 600, 12), FaceOn(hx, hy + 1.1f, 800, 600, 12)})
        EXPECT_TRUE(IsRed(image->At(p.x, p.y))) << Describe(image->At(p.x, p.y));
    // The top left lattice vertex, V(0, 0) at (-3.25, 2.598): an orange sphere.
    const Pixel sphere = FaceOn(-3.25f, 2.598f, 800, 600, 12);
    EXPECT_GT(CountAround(*image, sphere, 1, IsOrangeSphere), 0) << Describe(image->At(sphere.x, sphere.y));
    // Piece 1 lies placed on tria 13, whose centroid is (-2.25, 0.2887): green,
    // and not glowing, since no piece is drawn as current.
    const Pixel placed = FaceOn(-2.25f, 0.2887f, 800, 600, 12);
    EXPECT_TRUE(IsGreen(image->At(placed.x, placed.y))) << Describe(image->At(placed.x, placed.y));
    // Blue pieces around the board, the textured surface, black beyond it.
    int blue = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            blue += IsBlue(image->At(x, y));
    EXPECT_GT(blue, 5000);
    const Pixel surface = FaceOn(4.0f, 0.0f, 800, 600, 12);
    EXPECT_FALSE(IsBlack(image->At(surface.x, surface.y)));
    EXPECT_TRUE(IsBlack(image->At(2, 2)));
}

TEST_F(RenderCommand, HonoursSizeFlagsAngleAndSelection)
{
    const fs::path plain = dir / "plain.png", marked = dir / "marked.png", edgeOn = dir / "edge.png";
    ASSERT_EQ(RunCli("render --level 137 --size 320x200 --out " + plain.string()).status, 0);
    ASSERT_EQ(RunCli("render --level 137 --size 320x200 --grid --indices --select 1 --out " + marked.string()).status,
              0);
    ASSERT_EQ(RunCli("--level 137 --angle 90 --size 320x200 --out " + edgeOn.string()).status, 2)
        << "the command name comes first";
    ASSERT_EQ(RunCli("render --level 137 --angle 90 --size 320x200 --out " + edgeOn.string()).status, 0);
    const auto a = ReadPng(plain), b = ReadPng(marked), c = ReadPng(edgeOn);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->width, 320);
    EXPECT_EQ(a->height, 200);
    int yellow[2] = {}, cyan[2] = {};
    const RgbImage* images[2] = {&*a, &*b};
    for (int i = 0; i < 2; ++i)
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                yellow[i] += IsYellowLine(images[i]->At(x, y));
                cyan[i] += IsCyanLabel(images[i]->At(x, y));
            }
    EXPECT_EQ(yellow[0], 0);
    EXPECT_GT(yellow[1], 200);
    EXPECT_EQ(cyan[0], 0);
    EXPECT_GT(cyan[1], 200);
    // Piece 1, drawn as the current one, glows: blue pixels of the plain
    // picture gain red, the others keep it.
    int glowing = 0, blue = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const Rgb before = a->At(x, y), after = b->At(x, y);
            if (before.b < 100 || IsYellowLine(after) || IsCyanLabel(after))
                continue;
            ++blue;
            glowing += after.r >= before.r + 60;
        }
    EXPECT_GT(glowing, 100);
    EXPECT_LT(glowing, blue / 2);
    // Edge-on, only a band through the middle is drawn.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            if (!IsBlack(c->At(x, y))) {
                ASSERT_LE(std::abs(y - 100), 8) << x << ", " << y;
            }
}

TEST_F(RenderCommand, ADocumentThatDoesNotLoadIsReportedAndWritesNothing)
{
    const fs::path out = dir / "out.png";
    std::ofstream(dir / "junk.otr") << "no tags in here";
    struct Case {
        std::string source;
        std::string says;
    } cases[] = {
        {(dir / "missing.otr").string(), "cannot open"},
        {(dir / "junk.otr").string(), "holds no complete tag"},
        {"--level 999", "level 999"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli("render " + c.source + " --out " + out.string());
        EXPECT_EQ(run.status, 1) << c.source;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(out));
    }
    EXPECT_EQ(Files(), std::vector<std::string>{"junk.otr"});
}

TEST_F(RenderCommand, WritesTheWholePictureOrLeavesTheOldFile)
{
    const fs::path out = dir / "picture.png";
    std::ofstream(out) << "old picture";
    // A directory that does not exist: nothing written, the message says where.
    CliRun run = RunCli("render --level 137 --out " + (dir / "no" / "such.png").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no/such.png"), std::string::npos) << run.err;
    // Replaced whole, and no temporary file stays behind.
    run = RunCli("render --level 137 --size 64x48 --out " + out.string());
    ASSERT_EQ(run.status, 0) << run.err;
    const auto image = ReadPng(out);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(Files(), std::vector<std::string>{"picture.png"});
    EXPECT_EQ(fs::status(out).permissions() & fs::perms::others_read, fs::perms::others_read);
}

// The picture goes only into a regular file: a device, a FIFO, a folder, a
// link to one of them, a link to nothing or a loop of links stays as it was,
// and the refusal names the target.
TEST_F(RenderCommand, WritesOnlyRegularFiles)
{
    const fs::path device = dir / "device";
    const bool haveDevice = mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    fs::create_symlink(device, dir / "device-link");
    fs::create_symlink(dir / "fifo", dir / "fifo-link");
    fs::create_symlink(dir / "gone.png", dir / "dangling.png");
    fs::create_symlink("loop.png", dir / "loop.png");
    struct Case {
        const char* name;
        const char* reason;
        fs::file_type stays;
    } cases[] = {
        {"device", "not a regular file", fs::file_type::character},
        {"device-link", "not a regular file", fs::file_type::character},
        {"fifo", "not a regular file", fs::file_type::fifo},
        {"fifo-link", "not a regular file", fs::file_type::fifo},
        {"folder", "Is a directory", fs::file_type::directory},
        {"dangling.png", "a symbolic link to nothing", fs::file_type::symlink},
        {"loop.png", "a loop of symbolic links", fs::file_type::symlink},
    };
    for (const Case& c : cases) {
        if (!haveDevice && std::string(c.name).rfind("device", 0) == 0)
            continue;  // making a device node needs the right to
        const fs::path target = dir / c.name;
        const CliRun run = RunCli("render --level 137 --size 32x24 --out " + target.string());
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.err, target.string() + ": " + c.reason + "\n") << c.name;
        EXPECT_EQ((c.stays == fs::file_type::symlink ? fs::symlink_status(target) : fs::status(target)).type(), c.stays)
            << c.name;
    }
    if (haveDevice) {
        EXPECT_TRUE(fs::is_symlink(dir / "device-link"));
    }
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
    EXPECT_FALSE(fs::exists(dir / "gone.png"));

    // A link to a regular file is followed: the file gets the picture.
    std::ofstream(dir / "old.png") << "old picture";
    fs::create_symlink(dir / "old.png", dir / "picture-link.png");
    const CliRun linked = RunCli("render --level 137 --size 32x24 --out " + (dir / "picture-link.png").string());
    EXPECT_EQ(linked.status, 0) << linked.err;
    EXPECT_TRUE(fs::is_symlink(dir / "picture-link.png"));
    ASSERT_TRUE(ReadPng(dir / "old.png"));
    EXPECT_EQ(ReadPng(dir / "old.png")->width, 32);
}

// Over the file-size limit the write fails with a message, the old file stays
// and the program is not killed.
TEST_F(RenderCommand, AFileSizeLimitIsAFailedWrite)
{
    const fs::path out = dir / "picture.png";
    std::ofstream(out) << "old picture";
    const CliRun run = RunCli("render --level 141 --size 640x480 --out " + out.string(), "prlimit --fsize=1000 ");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, out.string() + ": " + std::strerror(EFBIG) + "\n");
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "old picture");
    EXPECT_EQ(Files(), std::vector<std::string>{"picture.png"});
}

TEST_F(RenderCommand, RefusesWrongArguments)
{
    const std::string out = (dir / "x.png").string();
    struct Case {
        std::string args;
        std::string says;
    } cases[] = {
        {"render --level 137", "--out needs a value"},
        {"render --level 137 --out", "--out needs a value"},
        {"render --out " + out, "name a FILE or --level ID"},
        {"render --level 137 --out " + out + " --size 800", "not a size"},
        {"render --level 137 --out " + out + " --size 0x10", "not a size"},
        {"render --level 137 --out " + out + " --angle up", "not an angle"},
        {"render --level 137 --out " + out + " --select -1", "not a piece number"},
        {"render --level 137 --out " + out + " --select 6", "there is no piece 6"},
        {"render --level 137 --out " + out + " extra.otr", "unexpected argument: extra.otr"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
        EXPECT_NE(run.err.find("usage: ostrel-cli render"), std::string::npos) << run.err;
    }
    EXPECT_TRUE(Files().empty());
}
