/*
 * Tests the command-line tool by calling each command function on in-memory streams and comparing
 * its exit status and its output and error text word for word. Call wraps one command with its
 * arguments and standard input, and RunCommandLine is used where the command name is itself part
 * of the call. Field pulls one value out of a dump's JSON line so a test can check single keys.
 * WriteTemp puts documents in the test's temporary folder, replacing any earlier file of that
 * name.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/Commands.h"
#include "document/GameFile.h"
#include "document/PuzzleCode.h"

using namespace ostrel::cli;

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs one command with the given arguments, feeding input as its standard input, and returns its
// status with all it wrote to each stream.
Outcome Call(CommandFunction command, std::vector<std::string> args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    CommandContext context{std::move(args), in, out, err};
    const int status = command(context);
    return {status, out.str(), err.str()};
}

// Writes the text byte for byte (binary, so the CRLF line ends of kSmall stay as they are). The
// temporary stream closes at the end of the statement, before the path is used.
std::string WriteTemp(const std::string& name, const std::string& text)
{
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The value of a top-level key of a dump, as text, for a quick look.
std::string Field(const std::string& json, const std::string& key)
{
    // Takes the first match of the quoted key and a colon anywhere in the text, without checking
    // that it is top level; an absent key gives <missing>.
    const std::size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos)
        return "<missing>";
    // Skips the quote, key, quote and colon: for the key progress, that is 8 + 3 characters past
    // the match.
    std::size_t start = at + key.size() + 3;
    std::size_t end = start;
    int depth = 0;
    while (end < json.size()) {
        const char c = json[end];
        if (c == '[' || c == '{')
            ++depth;
        // The post-decrement tests the depth before the close, so a bracket met at depth 0 closes
        // the enclosing object and ends the value. For {"a":[1,2],"b":3}, key a gives [1,2], since
        // its comma lies at depth 1, and key b gives 3, cut at the final brace.
        if ((c == ']' || c == '}') && depth-- == 0)
            break;
        if (c == ',' && depth == 0)
            break;
        ++end;
    }
    return json.substr(start, end - start);
}

// A 6 x 2 board with one piece of one tria, in the exact form RunWrite prints, CRLF line ends
// included.
const char* kSmall =
    "<BOARD NUMROWS=\"6\" NUMCOLS=\"2\" HEIGHT=\"10.0\">\r\n"
    "<PIECE POSX=\"5.0\" POSY=\"5.0\" FLIPX=\"0\" FLIPY=\"0\">\r\n<PART INDEX=\"1\"/>\r\n</PIECE>\r\n"
    "</BOARD>\r\n";

}  // namespace

TEST(CliCheck, BuiltInLevelsAreOk)
{
    // Each --level is checked in turn, giving one line with rows x cols, pieces and trias.
    const Outcome run = Call(RunCheck, {"--level", "137", "--level", "141"});
    EXPECT_EQ(run.status, kOk);
    EXPECT_EQ(run.out, "level 137: ok (2x8, 5 pieces, 32 trias)\nlevel 141: ok (6x6, 9 pieces, 72 trias)\n");
}

TEST(CliCheck, SaysWhyADocumentIsNotAPuzzle)
{
    // All faults of a document are said on one line, joined by semicolons. In the fourth case
    // piece 1 takes tria 1 of the 24. Piece 2's tria 1 is then already taken, which also leaves
    // piece 2 with none, and trias 2 to 24 stay uncovered.
    struct Case {
        std::string text;
        std::string reason;
    } cases[] = {
        {"no tags at all", "no complete tag"},
        {"<PIECE>", "no BOARD tag"},
        {"<BOARD NUMROWS=\"4\" NUMCOLS=\"4\">", "board size 4x4 is not admitted"},
        {"<BOARD NUMROWS=\"6\" NUMCOLS=\"2\" HEIGHT=\"10\"><PIECE><PART INDEX=\"1\"/><PART INDEX=\"30\"/></PIECE>"
         "<PIECE><PART INDEX=\"1\"/></PIECE>",
         "piece 1 names tria 30, which is out of range; piece 2 names tria 1, which is already taken; "
         "piece 2 has no trias; trias not covered by any piece: 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, "
         "17, 18, 19, 20, 21, 22, 23, 24"},
        // Every tria covered, and pieces that hold none beside them.
        {"<BOARD NUMROWS=\"2\" NUMCOLS=\"8\" HEIGHT=\"10\"><PIECE></PIECE><PIECE>" +
             [] {
                 std::string parts;
                 for (int i = 1; i <= 32; ++i)
                     parts += "<PART INDEX=\"" + std::to_string(i) + "\"/>";
                 return parts;
             }() +
             "</PIECE><PIECE></PIECE><PIECE></PIECE>",
         "pieces 1, 3, 4 have no trias"},
    };
    for (const Case& c : cases) {
        // Every case reuses one file name, each write replacing the last.
        const std::string path = WriteTemp("check.otr", c.text);
        const Outcome run = Call(RunCheck, {path});
        EXPECT_EQ(run.status, kFailed) << c.text;
        EXPECT_EQ(run.out, path + ": error: " + c.reason + "\n") << c.text;
    }
    // A file that cannot be opened gives the system's error text after cannot open.
    const Outcome missing = Call(RunCheck, {"/nonexistent/game.otr"});
    EXPECT_EQ(missing.status, kFailed);
    EXPECT_EQ(missing.out, "/nonexistent/game.otr: error: cannot open: No such file or directory\n");
}

// Files that are not game files are refused at once, never waited on or read for ever.
TEST(CliCheck, SpecialAndOversizedFilesAreNotGames)
{
    // mkdtemp fills in the XXXXXX and creates the folder, so the fifo and the huge file sit in a
    // folder of their own.
    std::string pattern = ::testing::TempDir() + "cli-special-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;
    const std::string fifo = folder + "/pipe.otr";
    // Opening a fifo with no writer for reading would block; the command must refuse it without
    // that wait.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = folder + "/huge.otr";
    {
        std::ofstream(huge, std::ios::binary) << kSmall;
        // truncate lengthens the file to one byte past GameFile::kMaxSize without writing those
        // bytes.
        ASSERT_EQ(truncate(huge.c_str(), off_t(ostrel::GameFile::kMaxSize) + 1), 0);
    }
    struct Case {
        std::string path;
        std::string error;
    } cases[] = {
        {fifo, "not an Ostrel game"},
        {"/dev/zero", "not an Ostrel game"},
        {huge, "not an Ostrel game"},
        {folder, "cannot open: Is a directory"},
    };
    alarm(60);  // a hang ends the run rather than stalling it
    for (const Case& c : cases) {
        const Outcome check = Call(RunCheck, {c.path});
        EXPECT_EQ(check.status, kFailed) << c.path;
        EXPECT_EQ(check.out, c.path + ": error: " + c.error + "\n");
        // The commands that load one file say the same on standard error.
        const Outcome dump = Call(RunDump, {c.path});
        EXPECT_EQ(dump.status, kFailed) << c.path;
        // RunDump writes to standard error, without the error: prefix that RunCheck puts on
        // standard output.
        EXPECT_EQ(dump.err, c.path + ": " + c.error + "\n");
    }
    alarm(0);
    unlink(fifo.c_str());
    unlink(huge.c_str());
    rmdir(folder.c_str());
}

TEST(CliCheck, ExitsOneWhenAnyFileFails)
{
    // 149 is one past the last built-in level. Level 137 is still checked and reported, yet the
    // exit status is failed, and the missing level is said on standard error with the range of ids
    // joined by an en dash.
    const Outcome run = Call(RunCheck, {"--level", "137", "--level", "149"});
    EXPECT_EQ(run.status, kFailed);
    EXPECT_NE(run.out.find("level 137: ok"), std::string::npos);
    EXPECT_EQ(run.err, "no level 149 (137\u2013148)\n");
    // No file and no level, or an id that is not a number, is a wrong call rather than a failed
    // check.
    EXPECT_EQ(Call(RunCheck, {}).status, kUsage);
    EXPECT_EQ(Call(RunCheck, {"--level", "x"}).status, kUsage);
}

// A board's HEIGHT is what the view is fitted to: none, less, or far more
// than any board shows nothing useful.
TEST(CliCheck, RefusesAHeightNoViewCanShow)
{
    // The admitted range is above 0 up to 1000 inclusive: 1000 and 0.25 pass, while 1000.5 and 0
    // fail. The message prints the number as read, so 1e38 becomes 1e+38 and 1e999 becomes inf,
    // and a missing HEIGHT reads as 0.
    struct Case {
        const char* height;
        const char* error;  // empty: ok
    } cases[] = {
        {"10.0", ""},
        {"0.25", ""},
        {"1000", ""},
        {"0", "HEIGHT 0 is not from more than 0 to 1000"},
        {"-3", "HEIGHT -3 is not from more than 0 to 1000"},
        {"1000.5", "HEIGHT 1000.5 is not from more than 0 to 1000"},
        {"1e38", "HEIGHT 1e+38 is not from more than 0 to 1000"},
        // Beyond float's range, or no number at all: said as written, never as 0.
        {"1e308", "HEIGHT 1e+308 is not from more than 0 to 1000"},
        {"-1e39", "HEIGHT -1e+39 is not from more than 0 to 1000"},
        {"1e999", "HEIGHT inf is not from more than 0 to 1000"},
        {"inf", "HEIGHT inf is not from more than 0 to 1000"},
        {"-Infinity", "HEIGHT -inf is not from more than 0 to 1000"},
        {"nan", "HEIGHT nan is not from more than 0 to 1000"},
        {nullptr, "HEIGHT 0 is not from more than 0 to 1000"},  // none given
    };
    for (const Case& c : cases) {
        // One piece covers every tria, so that the height is the only fault.
        std::string text = "<BOARD NUMROWS=\"6\" NUMCOLS=\"2\"";
        if (c.height)
            text += std::string(" HEIGHT=\"") + c.height + "\"";
        text += "><PIECE>";
        for (int i = 1; i <= 24; ++i)
            text += "<PART INDEX=\"" + std::to_string(i) + "\"/>";
        text += "</PIECE></BOARD>";
        const std::string path = WriteTemp("height.otr", text);
        const Outcome run = Call(RunCheck, {path});
        // An empty error marks a height that must be taken.
        if (*c.error) {
            EXPECT_EQ(run.status, kFailed) << text;
            EXPECT_EQ(run.out, path + ": error: " + c.error + "\n") << text;
        } else {
            EXPECT_EQ(run.status, kOk) << text << ": " << run.out;
        }
        // The game's own test of a file it is asked to open agrees, and
        // gives the player the same reason.
        ostrel::GameFile file;
        // ReadGame succeeds exactly where the check did, and its reason is the check's text with a
        // prefix and a full stop.
        EXPECT_EQ(file.ReadGame(path), !*c.error) << text;
        if (*c.error) {
            EXPECT_EQ(file.ReasonText(), std::string("Not an Ostrel game: ") + c.error + ".") << text;
        }
    }
}

// Only the built-in levels can be named, wherever an id is taken.
TEST(CliLevels, AnIdThatIsNoLevelIsSaidAndExitsOne)
{
    const std::string says = "(137\u2013148)\n";
    // Ids just outside the range, zero, a negative id and large values, each run through every
    // command that takes --level.
    for (const char* id : {"136", "149", "0", "-1", "65673", "2147483647"}) {
        for (const char* command : {"check", "dump", "write", "play", "solve", "render"}) {
            std::vector<std::string> args = {command, "--level", id};
            // render is given an output path so the call gets as far as the level; the file must
            // never be made.
            if (std::string(command) == "render")
                args.insert(args.end(), {"--out", ::testing::TempDir() + "never.png"});
            std::istringstream in;
            std::ostringstream out, err;
            EXPECT_EQ(RunCommandLine(args, in, out, err), kFailed) << command << " " << id;
            EXPECT_EQ(err.str(), "no level " + std::string(id) + " " + says) << command << " " << id;
        }
        // In a play script the run goes on, as after a file that does not load.
        const Outcome play = Call(RunPlay, {"--level", "137"}, std::string("level ") + id + "\nsolved\n");
        EXPECT_EQ(play.status, kFailed) << id;
        EXPECT_EQ(play.err, "no level " + std::string(id) + " " + says) << id;
        EXPECT_EQ(play.out, "false\n") << id;
    }
    EXPECT_FALSE(std::ifstream(::testing::TempDir() + "never.png").good());
    // Not a number at all is a usage error, as before.
    EXPECT_EQ(Call(RunPlay, {"--level", "137"}, "level twelve\n").status, kUsage);
}

// A value is written as it is meant: one left empty, or with a blank or a
// plus before its digits, is a wrong call for every command that takes one.
TEST(CliOptions, EmptyAndBlankValuesAreRefused)
{
    const std::string png = ::testing::TempDir() + "never.png";
    // Each call must fail as a usage error. Only part of the error text is matched. A blank value
    // is echoed as given, which is why not a level id: is followed by two spaces.
    const struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"check", "--level", ""}, "--level needs a level id"},
        {{"check", "--level", " 137"}, "not a level id:  137"},
        {{"dump", "--level", "+137"}, "not a level id: +137"},
        {{"solve", "--level", "137", "--count", ""}, "--count needs a whole number"},
        {{"solve", "--level", "137", "--count", " 5"}, "--count needs a whole number"},
        {{"render", "--level", "137", "--out", ""}, "--out needs a value"},
        {{"render", "--level", "137", "--out", png, "--angle", ""}, "--angle needs a value"},
        {{"render", "--level", "137", "--out", png, "--angle", " 5"}, "not an angle in whole degrees:  5"},
        {{"render", "--level", "137", "--out", png, "--size", "800x 600"}, "not a size WxH"},
        {{"render", "--level", "137", "--out", png, "--select", ""}, "--select needs a value"},
    };
    for (const Case& c : cases) {
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(RunCommandLine(c.args, in, out, err), kUsage) << c.args[0] << " " << c.args.back();
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
    EXPECT_FALSE(std::ifstream(png).good());
    // The same values without the blank are taken.
    EXPECT_EQ(Call(RunSolve, {"--level", "137", "--count", "5"}).status, kOk);
    EXPECT_EQ(Call(RunCheck, {"--level", "137"}).status, kOk);
}

TEST(CliDump, PlacedFirstPiecesShowInTheProgress)
{
    // Levels 141 and 140 start with pieces already home. Progress is the covered share of trias in
    // whole percent: 18 of 72 trias gives 25, and 10 of 96 gives 10.4, shown as 10. The size and
    // progress posted on load are listed in that order.
    struct Case {
        const char* level;
        const char* progress;
        int occupied;
        const char* posted;
    } cases[] = {{"141", "25", 18, "[[\"size\",6,6],[\"progress\",25]]"},
                 {"140", "10", 10, "[[\"size\",6,8],[\"progress\",10]]"}};
    for (const Case& c : cases) {
        const Outcome run = Call(RunDump, {"--level", c.level});
        ASSERT_EQ(run.status, kOk);
        EXPECT_EQ(Field(run.out, "progress"), c.progress);
        EXPECT_EQ(Field(run.out, "posted"), c.posted);
        const std::string occupied = Field(run.out, "occupied");
        // The occupied trias are counted as commas plus one, which holds for a list of at least
        // one.
        EXPECT_EQ(std::count(occupied.begin(), occupied.end(), ',') + 1, c.occupied);
        EXPECT_EQ(Field(run.out, "current"), "1");
        EXPECT_EQ(Field(run.out, "turn"), "0");
    }
}

TEST(CliDump, KeysComeInTheDocumentedOrder)
{
    const Outcome run = Call(RunDump, {"--level", "137"});
    // Each key's first appearance must come after the one before it.
    const char* keys[] = {"rows",     "cols",   "height",   "turn",        "trias",  "current",
                          "progress", "solved", "occupied", "highlighted", "pieces", "posted"};
    std::size_t last = 0;
    for (const char* key : keys) {
        const std::size_t at = run.out.find(std::string("\"") + key + "\":");
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key;
        last = at;
    }
    // Piece 1 of level 137 in full: coordinates with four decimals, flips as booleans, angles in
    // whole degrees, its tria numbers, and the current piece marked selected.
    EXPECT_NE(run.out.find("{\"number\":1,\"x\":-2.9000,\"y\":-2.0000,\"flipx\":true,\"flipy\":false,"
                           "\"angle_x\":180,\"angle_y\":0,\"state\":0,\"selected\":true,"
                           "\"parts\":[1,2,10,11,17,18,27,28],\"cover\":[]}"),
              std::string::npos)
        << run.out;
}

TEST(CliDump, AFailedLoadIsReportedAndTheEmptyBoardShown)
{
    // Even when the load fails, a dump of the empty board is printed: no progress (null), no trias
    // and nothing posted.
    const Outcome run = Call(RunDump, {"/nonexistent.otr"});
    EXPECT_EQ(run.status, kFailed);
    EXPECT_NE(run.err.find("cannot open"), std::string::npos);
    EXPECT_EQ(Field(run.out, "progress"), "null");
    EXPECT_EQ(Field(run.out, "trias"), "0");
    EXPECT_EQ(Field(run.out, "posted"), "[]");
}

TEST(CliWrite, PrintsTheSavedDocument)
{
    const std::string path = WriteTemp("small.otr", kSmall);
    const Outcome run = Call(RunWrite, {path});
    EXPECT_EQ(run.status, kOk);
    EXPECT_EQ(run.out, kSmall);
}

TEST(CliPlay, DragDropAndSolveAOneTriaPuzzle)
{
    // Level 138's board with one tria; the piece lies at (5, 5).
    const std::string path = WriteTemp("play.otr", kSmall);
    // The drag is an offset: it moves the piece from (5, 5) by (-5.75, -2.69) to (-0.75, 2.31), on
    // top of tria 1. The empty line is passed over.
    const std::string ops =
        "select 1\n"
        "\n"
        "drag -5.75 -2.69\n"  // tria 1 of a 6 x 2 board lies at (-0.75, 2.3093)
        "dump\n"
        "drop\n"
        "solved\n"
        "dump\n";
    const Outcome run = Call(RunPlay, {path}, ops);
    EXPECT_EQ(run.status, kOk) << run.err;
    std::istringstream lines(run.out);
    std::string first, solved, second;
    // Each dump and each solved query prints one line, read back in order.
    std::getline(lines, first);
    std::getline(lines, solved);
    std::getline(lines, second);
    EXPECT_EQ(Field(first, "highlighted"), "[0,1,3]");  // the corners light up while it fits
    // The first dump also holds what loading posted. Each dump lists only what was posted since
    // the one before, so the second holds just the progress after the drop: 1 of 24 trias is 4
    // percent.
    EXPECT_EQ(Field(first, "posted"), "[[\"size\",6,2],[\"progress\",0]]");
    EXPECT_EQ(solved, "false");  // 1 of 24 trias covered
    EXPECT_EQ(Field(second, "occupied"), "[1]");
    EXPECT_EQ(Field(second, "posted"), "[[\"progress\",4]]");
    EXPECT_EQ(Field(second, "highlighted"), "[]");
}

TEST(CliPlay, TurnsAndBoardSteps)
{
    // select -5 names no piece, so none is current (current 0), and the flipx after it still
    // leaves the run ok.
    const Outcome run = Call(RunPlay, {"--level", "137"},
                             "flipx\nflipy-step\nturnaway\nturnaway\nspin\ndump\nselect -5\nflipx\ndump\n");
    ASSERT_EQ(run.status, kOk) << run.err;
    const std::string first = run.out.substr(0, run.out.find('\n'));
    // Piece 1 starts with flipx true and angle_x 180, as the dump in KeysComeInTheDocumentedOrder
    // shows; after these steps it shows flipx false, angle_x 0 and angle_y 30.
    EXPECT_EQ(Field(first, "turn"), "30");
    EXPECT_NE(first.find("\"number\":1,\"x\":-2.9000,\"y\":-2.0000,\"flipx\":false,\"flipy\":false,"
                         "\"angle_x\":0,\"angle_y\":30"),
              std::string::npos)
        << first;
    const std::string second = run.out.substr(run.out.find('\n') + 1);
    EXPECT_EQ(Field(second, "current"), "0");
}

TEST(CliPlay, LoadsAgainOnTheSameBoard)
{
    // A level line in a play script loads onto the same board. The failed load keeps the board it
    // had, level 141 with 6 rows, posts its progress again and makes the exit status failed.
    const Outcome run = Call(RunPlay, {"--level", "137"}, "level 141\ndump\nload /nonexistent.otr\ndump\n");
    EXPECT_EQ(run.status, kFailed);  // the second load failed
    EXPECT_NE(run.err.find("cannot open"), std::string::npos);
    const std::string first = run.out.substr(0, run.out.find('\n'));
    EXPECT_EQ(Field(first, "rows"), "6");
    EXPECT_EQ(Field(first, "posted"), "[[\"size\",2,8],[\"progress\",0],[\"size\",6,6],[\"progress\",25]]");
    const std::string second = run.out.substr(run.out.find('\n') + 1);
    EXPECT_EQ(Field(second, "rows"), "6");
    EXPECT_EQ(Field(second, "posted"), "[[\"progress\",25]]");
}

TEST(CliPlay, BadLinesStopTheRunNamingTheLine)
{
    // A bad line ends the run as a usage error naming its line, counted from 1 with blank lines
    // included; nan is not taken as a number.
    struct Case {
        const char* ops;
        const char* message;
    } cases[] = {
        {"select 1\nfly\n", "line 2: unknown operation fly\n"},    {"drag 1 x\n", "line 1: not a number: x\n"},
        {"\n\nselect one\n", "line 3: not a whole number: one\n"}, {"drop now\n", "line 1: drop takes 0 arguments\n"},
        {"drag 1\n", "line 1: drag takes 2 arguments\n"},          {"drag nan 1\n", "line 1: not a number: nan\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = Call(RunPlay, {"--level", "137"}, c.ops);
        EXPECT_EQ(run.status, kUsage) << c.ops;
        EXPECT_EQ(run.err, c.message) << c.ops;
    }
}

TEST(CliPlay, AFirstLoadThatFailsGoesOnAndExitsOne)
{
    // The failed first load is reported, and the script still runs on the level it then loads.
    const Outcome run = Call(RunPlay, {"/nonexistent.otr"}, "level 137\nsolved\n");
    EXPECT_EQ(run.status, kFailed);
    EXPECT_EQ(run.out, "false\n");
}

TEST(CliPlay, UndoAndRedoTakeBackAndReplayWholeMoves)
{
    // Piece 2 of level 137 is turned over and carried home in one drag of
    // two moves; piece 1 is turned over. Each undo takes back one whole move.
    const std::string ops =
        "dump\n"
        "select 2\nflipx\ndump\n"
        "drag 1 0\ndrag 0.5 0.25\ndrop\ndump\n"
        "select 1\nflipy-step\nflipy-step\nflipy-step\nflipy-step\nflipy-step\nflipy-step\ndump\n"
        "undo\ndump\nundo\ndump\nundo\ndump\nundo\ndump\n"
        "redo\nredo\ndump\nredo\ndump\nredo\ndump\n"
        "undo\ndrag 3 3\ndrop\nredo\ndump\n";
    // Dumps 0 to 3 follow three moves: the flipx, a drag of two steps ended by drop, and the six
    // flipy-steps, which one undo takes back; select is no move. Three undos reach the start and a
    // fourth changes nothing. Three redos replay the three moves and a fourth finds none left.
    const Outcome run = Call(RunPlay, {"--level", "137"}, ops);
    ASSERT_EQ(run.status, kOk) << run.err;
    std::vector<std::string> dumps;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        dumps.push_back(line);
    ASSERT_EQ(dumps.size(), 12u);
    // The selected flag is cleared throughout, so which piece is current never makes two positions
    // differ.
    auto position = [](const std::string& dump) {
        // Where the pieces lie and what they cover, whichever piece is current.
        std::string pieces = Field(dump, "pieces");
        const std::string marked = "\"selected\":true";
        for (std::size_t at; (at = pieces.find(marked)) != std::string::npos;)
            pieces.replace(at, marked.size(), "\"selected\":false");
        return pieces + Field(dump, "occupied");
    };
    const std::string start = position(dumps[0]), turned = position(dumps[1]), dragged = position(dumps[2]),
                      flipped = position(dumps[3]);
    ASSERT_NE(start, turned);
    ASSERT_NE(turned, dragged);
    ASSERT_NE(dragged, flipped);
    EXPECT_EQ(position(dumps[4]), dragged);
    EXPECT_EQ(position(dumps[5]), turned);
    EXPECT_EQ(position(dumps[6]), start);
    EXPECT_EQ(position(dumps[7]), start) << "nothing more to undo";
    EXPECT_EQ(position(dumps[8]), dragged);
    EXPECT_EQ(position(dumps[9]), flipped);
    EXPECT_EQ(position(dumps[10]), flipped) << "nothing more to redo";
    // Undo posts the progress again.
    EXPECT_NE(Field(dumps[4], "posted").find("progress"), std::string::npos);
    // A new move after an undo leaves nothing to redo.
    EXPECT_NE(position(dumps[11]), flipped);
    EXPECT_NE(position(dumps[11]), dragged);

    // A new document forgets the moves.
    const Outcome reload = Call(RunPlay, {"--level", "137"}, "select 1\ndrag 2 2\ndrop\nlevel 137\nundo\ndump\n");
    // Loading a level again clears the moves, so the undo after it changes nothing and the pieces
    // lie as in a fresh load.
    ASSERT_EQ(reload.status, kOk) << reload.err;
    const Outcome fresh = Call(RunPlay, {"--level", "137"}, "dump\n");
    EXPECT_EQ(Field(reload.out, "pieces"), Field(fresh.out, "pieces"));
}

TEST(CliCode, CodeAndDecodeGoBothWays)
{
    const Outcome code = Call(RunCode, {"--level", "142"});
    ASSERT_EQ(code.status, kOk) << code.err;
    ASSERT_EQ(code.out.back(), '\n');
    const std::string text = code.out.substr(0, code.out.size() - 1);
    EXPECT_EQ(text.rfind("OS1", 0), 0u);
    EXPECT_EQ(text.find_first_not_of("123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz", 3),
              std::string::npos);

    const Outcome decoded = Call(RunDecode, {text});
    ASSERT_EQ(decoded.status, kOk) << decoded.err;
    EXPECT_EQ(decoded.out.rfind("<BOARD NUMROWS=\"6\" NUMCOLS=\"8\" HEIGHT=\"15.0\">\r\n", 0), 0u);
    const std::string path = WriteTemp("decoded.otr", decoded.out);
    EXPECT_EQ(Call(RunCheck, {path}).out, path + ": ok (6x8, 10 pieces, 96 trias)\n");
    // The code is the same whether it is made from the level or from the file decoded from it.
    EXPECT_EQ(Call(RunCode, {path}).out, code.out);
    // The document read back is written as it was decoded.
    EXPECT_EQ(Call(RunWrite, {path}).out, decoded.out);

    // From standard input, wrapped over lines as a chat may show it.
    const Outcome piped = Call(RunDecode, {"-"}, text.substr(0, 30) + "\n" + text.substr(30) + "\n");
    EXPECT_EQ(piped.status, kOk) << piped.err;
    // The line break is passed over, so the wrapped code decodes to the same document.
    EXPECT_EQ(piped.out, decoded.out);
}

TEST(CliCode, RefusalsAndWrongCalls)
{
    const std::string code = Call(RunCode, {"--level", "137"}).out;
    // Drops the trailing newline, then sets the eleventh character to z, or to y where it was z,
    // so that it surely differs.
    std::string typo = code.substr(0, code.size() - 1);
    typo[10] = typo[10] == 'z' ? 'y' : 'z';
    // No refusal or wrong call writes anything to standard output. A decoded puzzle that could not
    // be played is refused with the reason a check would give. RunCode names a file that holds no
    // puzzle document along with what it lacks, and a board without pieces has no code.
    const struct Case {
        CommandFunction command;
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {RunDecode,
         {typo},
         kFailed,
         "not read: the code is mistyped or incomplete: its last characters do not match the rest\n"},
        {RunDecode, {"hello"}, kFailed, "not read: this is not an Ostrel puzzle code: a code starts with OS1\n"},
        // The check is right, but no file with this puzzle could be played.
        {RunDecode,
         {"OS16ZqguVnkaf6fSpqf3EYmSnVKXfxBmwuWAuYwvEJYF8G4gdNgAzgzCAJ9y3cfYh6"},
         kFailed,
         "not read: the puzzle in the code cannot be played: HEIGHT 0 is not from more than 0 to 1000\n"},
        {RunDecode,
         {[] {
             // A 2 x 8 board whose one piece covers trias 1 to 16: Encode makes a code of it, yet
             // decoding refuses it because trias 17 to 32 are left uncovered.
             ostrel::PuzzleDescription half;
             half.rows = 2;
             half.cols = 8;
             half.height = 90;
             half.pieces.resize(1);
             for (int i = 1; i <= 16; ++i)
                 half.pieces[0].trias.push_back(i);
             return ostrel::PuzzleCode::Encode(half).code;
         }()},
         kFailed,
         "not read: the puzzle in the code cannot be played: trias not covered by any piece: 17, 18, 19, 20, 21, 22, "
         "23, 24, 25, 26, 27, 28, 29, 30, 31, 32\n"},
        {RunDecode, {}, kUsage, "usage: ostrel-cli decode (CODE | -)\n"},
        {RunDecode, {"a", "b"}, kUsage, "usage: ostrel-cli decode (CODE | -)\n"},
        {RunCode, {}, kUsage, "name a FILE or --level ID\nusage: ostrel-cli code (FILE | --level ID)\n"},
        {RunCode,
         {WriteTemp("nothing.otr", "no tags")},
         kFailed,
         ::testing::TempDir() + "nothing.otr: holds no complete tag\n"},
        {RunCode,
         {WriteTemp("small.otr", "<BOARD NUMROWS=\"4\" NUMCOLS=\"4\">")},
         kFailed,
         "no code: there is no puzzle on the board\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = Call(c.command, c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        EXPECT_TRUE(run.out.empty());
    }
}
