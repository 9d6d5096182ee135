// ostrel-cli solve, generate, grade and daily, run as the command-line tool
// runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "Levels.h"
#include "SpoiltPosition.h"
#include "cli/Commands.h"
#include "solver/DailyPuzzle.h"
#include "solver/GradedGenerator.h"

namespace ostrel::test {
namespace {

// Holds a command's return status and everything it wrote to standard output and standard error.
struct CommandRun {
    int status = 0;
    std::string out, err;
};

// Runs a command with an empty input stream and string output streams, then returns its status and
// both captured texts.
CommandRun RunCommand(cli::CommandFunction command, std::vector<std::string> args)
{
    std::istringstream in;
    std::ostringstream out, err;
    cli::CommandContext context{std::move(args), in, out, err};
    CommandRun run;
    run.status = command(context);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// Reports whether part occurs anywhere in text.
bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Level 141 has one placed piece, so the solver should find every solution, play one of them on
// the board and list the moves.
TEST(SolveCommand, CompletesALevelAndPlaysTheMoves)
{
    const CommandRun run = RunCommand(cli::RunSolve, {"--level", "141"});
    EXPECT_EQ(run.status, cli::kOk) << run.err;
    EXPECT_TRUE(Has(run.out, "6x6 board, 9 pieces, 1 placed; 54 of 72 trias free")) << run.out;
    EXPECT_TRUE(Has(run.out, "can be completed: yes"));
    EXPECT_TRUE(Has(run.out, "solutions: 4 (all)"));
    EXPECT_TRUE(Has(run.out, "played on the board: solved"));
    // One move line per free piece: pieces 2 to 9.
    for (int piece = 2; piece <= 9; ++piece)
        EXPECT_TRUE(Has(run.out, "\n  " + std::to_string(piece) + ": ")) << piece;
    // The leading newline and two spaces anchor each match to the start of a line, so the placed
    // piece 1 must have no move line and "1: " inside "21: " cannot match.
    EXPECT_FALSE(Has(run.out, "\n  1: "));
}

TEST(SolveCommand, StopsCountingAtTheLimit)
{
    // With --count 5 the solver stops after five solutions and says so, instead of claiming a
    // total.
    const CommandRun run = RunCommand(cli::RunSolve, {"--level", "139", "--count", "5"});
    EXPECT_EQ(run.status, cli::kOk);
    EXPECT_TRUE(Has(run.out, "solutions: at least 5 (stopped at 5)")) << run.out;
}

// Writes a spoilt board to a temporary file and solves it by path; the file is removed before the
// checks, so a failed expectation does not leave it behind.
TEST(SolveCommand, SaysWhenAPositionCannotBeCompleted)
{
    SpoiltPosition spoilt;
    ASSERT_TRUE(Spoil(spoilt, 139));
    const std::string path = testing::TempDir() + "spoilt.otr";
    {
        std::ofstream file(path, std::ios::binary);
        spoilt.board.Write(file);
    }
    const CommandRun run = RunCommand(cli::RunSolve, {path});
    std::remove(path.c_str());
    // A position that cannot be completed gives kFailed, not kOk, while still printing its report.
    EXPECT_EQ(run.status, cli::kFailed);
    EXPECT_TRUE(Has(run.out, "2 placed")) << run.out;
    EXPECT_TRUE(Has(run.out, "can be completed: no"));
    EXPECT_TRUE(Has(run.out, "solutions: 0 (all)"));
}

TEST(SolveCommand, RefusesBadArguments)
{
    // Covers no arguments, a zero count, a count that is not a number, a count with no value, and
    // an extra argument.
    const std::vector<std::vector<std::string>> usage = {{},
                                                         {"--level", "141", "--count", "0"},
                                                         {"--level", "141", "--count", "many"},
                                                         {"--level", "141", "--count"},
                                                         {"--level", "141", "extra"}};
    for (const auto& args : usage)
        EXPECT_EQ(RunCommand(cli::RunSolve, args).status, cli::kUsage);
    // An unreadable file is a runtime failure reported on the error stream, which keeps it apart
    // from a usage error.
    const CommandRun missing = RunCommand(cli::RunSolve, {"/nonexistent/game.otr"});
    EXPECT_EQ(missing.status, cli::kFailed);
    EXPECT_TRUE(Has(missing.err, "cannot open"));
}

// The command's output must be exactly the stored text of the first generated level for the same
// rows, columns, pieces and seed.
TEST(GenerateCommand, PrintsTheLevelItMade)
{
    const GeneratedLevel& level = kGeneratedLevels[0];
    const CommandRun run = RunCommand(
        cli::RunGenerate, {"--rows", std::to_string(level.rows), "--cols", std::to_string(level.cols), "--pieces",
                           std::to_string(level.pieces), "--seed", std::to_string(level.seed)});
    EXPECT_EQ(run.status, cli::kOk) << run.err;
    EXPECT_EQ(run.out, LevelText(level.id));
}

TEST(GenerateCommand, RefusesBadArguments)
{
    // Covers no arguments, a missing seed, a seed that is not a number, a negative seed, an extra
    // argument, an unknown grade and a grade with no value.
    const std::vector<std::vector<std::string>> usage = {
        {},
        {"--rows", "6", "--cols", "4", "--pieces", "5"},
        {"--rows", "6", "--cols", "4", "--pieces", "5", "--seed", "x"},
        {"--rows", "6", "--cols", "4", "--pieces", "5", "--seed", "-1"},
        {"--rows", "6", "--cols", "4", "--pieces", "5", "--seed", "1", "more"},
        {"--rows", "6", "--cols", "4", "--pieces", "5", "--seed", "1", "--grade", "tricky"},
        {"--rows", "6", "--cols", "4", "--pieces", "5", "--seed", "1", "--grade"},
    };
    for (const auto& args : usage)
        EXPECT_EQ(RunCommand(cli::RunGenerate, args).status, cli::kUsage);
    // Four rows are well formed but refused by the generator, so the result is kFailed with a
    // message and no document on output.
    const CommandRun refused = RunCommand(cli::RunGenerate,
                                          {"--rows", "4", "--cols", "4", "--pieces", "5", "--seed", "1"});
    EXPECT_EQ(refused.status, cli::kFailed);
    EXPECT_TRUE(Has(refused.err, "does not read a board of 4 rows"));
    EXPECT_TRUE(refused.out.empty());
}

// Numbers are plain decimal digits: no blanks, no plus, nothing empty; a
// seed takes the whole 64-bit range a saved game's SEED note holds, and is
// used as given.
TEST(GenerateCommand, ReadsNumbersAsWrittenAndSeedsOfSixtyFourBits)
{
    // Each case replaces one option's value in a valid argument list; says is the text expected on
    // the error stream.
    const struct Case {
        const char* option;
        const char* value;
        const char* says;  // nullptr: taken
    } cases[] = {
        {"--seed", "2147483648", nullptr},
        {"--seed", "4294967301", nullptr},
        {"--seed", "18446744073709551615", nullptr},
        {"--seed", "18446744073709551616", "--seed needs a whole number from 0 to 18446744073709551615"},
        {"--seed", "-1", "--seed needs"},
        {"--seed", " 5", "--seed needs"},
        {"--seed", "5 ", "--seed needs"},
        {"--seed", "+5", "--seed needs"},
        {"--seed", "0x10", "--seed needs"},
        {"--seed", "", "--seed needs"},
        {"--rows", " 6", "--rows needs a whole number"},
        {"--rows", "+6", "--rows needs a whole number"},
        {"--pieces", "", "--pieces needs a whole number"},
        {"--grade", "", "--grade needs a grade"},
        {"--grade", " easy", "not a grade:  easy"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--rows", "6", "--cols", "4", "--pieces", "5", "--seed", "5"};
        const auto at = std::find(args.begin(), args.end(), c.option);
        // Options already in the base list get their value replaced in place, and --grade, which
        // is absent, is appended with its value.
        if (at != args.end())
            *(at + 1) = c.value;
        else
            args.insert(args.end(), {c.option, c.value});
        const CommandRun run = RunCommand(cli::RunGenerate, args);
        EXPECT_EQ(run.status, c.says ? cli::kUsage : cli::kOk) << c.option << " '" << c.value << "': " << run.err;
        if (c.says) {
            EXPECT_TRUE(Has(run.err, c.says)) << c.option << " '" << c.value << "': " << run.err;
            EXPECT_TRUE(run.out.empty());
            continue;
        }
        // The seed as given, not cut to 32 bits.
        LevelGenerator::Options plain{6, 4, 5, std::stoull(c.value)};
        EXPECT_EQ(run.out, LevelGenerator::Generate(plain).document) << c.value;
    }
    // 4294967301 is 2^32 + 5, so a seed cut to 32 bits would give the same document as seed 5; the
    // two outputs must differ.
    EXPECT_NE(RunCommand(cli::RunGenerate, {"--rows", "6", "--cols", "4", "--pieces", "5", "--seed", "4294967301"}).out,
              RunCommand(cli::RunGenerate, {"--rows", "6", "--cols", "4", "--pieces", "5", "--seed", "5"}).out);
}

// A grade and uniqueness draw seeds; the document is the one the plain
// command makes from the seed drawn, which the error stream names.
TEST(GenerateCommand, DrawsSeedsForAGradeAndUniqueness)
{
    // The grade is given in capitals and still read as Medium.
    const CommandRun run = RunCommand(cli::RunGenerate, {"--rows", "6", "--cols", "6", "--pieces", "9", "--seed", "3",
                                                         "--grade", "MEDIUM", "--unique"});
    ASSERT_EQ(run.status, cli::kOk) << run.err;
    GradedGenerator::Options options;
    options.level = {6, 6, 9, 3};
    options.grade = PuzzleGrade::Grade::Medium;
    const auto expected = GradedGenerator::Generate(options);
    EXPECT_EQ(run.out, expected.made.document);
    // The error stream names both the seed given and the seed the graded search drew.
    EXPECT_TRUE(Has(run.err, "unique, Medium; seed 3 drew seed " + std::to_string(expected.drawnSeed))) << run.err;
    // Running the plain command with the drawn seed must reproduce the same document.
    const CommandRun plain = RunCommand(cli::RunGenerate, {"--rows", "6", "--cols", "6", "--pieces", "9", "--seed",
                                                           std::to_string(expected.drawnSeed)});
    EXPECT_EQ(plain.out, run.out);
    // "any" without --unique is the plain command, silent beside the document.
    const CommandRun any = RunCommand(cli::RunGenerate,
                                      {"--rows", "6", "--cols", "6", "--pieces", "9", "--seed", "3", "--grade", "any"});
    EXPECT_EQ(any.out,
              RunCommand(cli::RunGenerate, {"--rows", "6", "--cols", "6", "--pieces", "9", "--seed", "3"}).out);
    EXPECT_TRUE(any.err.empty());

    // A 6x2 board with three pieces yields no Expert puzzle, so the search gives up after 400
    // seeds with kFailed.
    const CommandRun none = RunCommand(
        cli::RunGenerate, {"--rows", "6", "--cols", "2", "--pieces", "3", "--seed", "1", "--grade", "expert"});
    EXPECT_EQ(none.status, cli::kFailed);
    EXPECT_TRUE(Has(none.err, "no Expert puzzle in 400 seeds")) << none.err;
}

TEST(GradeCommand, PrintsTheGradeAndTheFiguresBehindIt)
{
    const CommandRun run = RunCommand(cli::RunGrade, {"--level", "141"});
    ASSERT_EQ(run.status, cli::kOk) << run.err;
    for (const char* line : {"grade: Medium\n", "6x6 board, 9 pieces of 8 shapes\n", "tilings: 4 (all)\n",
                             "guesses: 138, dead ends: 123\n", "dead ends per tiling: 15.38\n"})
        EXPECT_TRUE(Has(run.out, line)) << line << " in\n" << run.out;
    // Level 146 cuts the search short, so the tiling count is only a lower bound and the output
    // says where the walk stopped.
    const CommandRun cut = RunCommand(cli::RunGrade, {"--level", "146"});
    EXPECT_TRUE(Has(cut.out, "grade: Expert\n"));
    EXPECT_TRUE(Has(cut.out, "tilings: at least 1\n"));
    EXPECT_TRUE(Has(cut.out, "the walk stopped at"));

    // A piece too few: the pieces cannot tile the board.
    const std::string text = LevelText(138);
    const std::size_t lastPiece = text.rfind("<PIECE");
    // The second search begins at the last piece, so it finds that piece's closing tag.
    const std::size_t end = text.find("</PIECE>", lastPiece);
    ASSERT_NE(end, std::string::npos);
    const std::string path = testing::TempDir() + "short.otr";
    // The 8 skips the length of "</PIECE>", dropping the last piece whole; the temporary stream is
    // flushed and closed at the end of this statement, before the grade command reads the file.
    std::ofstream(path, std::ios::binary) << text.substr(0, lastPiece) << text.substr(end + 8);
    const CommandRun broken = RunCommand(cli::RunGrade, {path});
    EXPECT_EQ(broken.status, cli::kFailed);
    EXPECT_TRUE(Has(broken.err, "do not tile the board")) << broken.err;
    std::remove(path.c_str());

    // Grading needs exactly one source, so no arguments, or an extra one, is a usage error.
    EXPECT_EQ(RunCommand(cli::RunGrade, {}).status, cli::kUsage);
    EXPECT_EQ(RunCommand(cli::RunGrade, {"--level", "141", "extra"}).status, cli::kUsage);
}

TEST(DailyCommand, PrintsTheDaysPuzzleAndRefusesOtherText)
{
    // The printed document must match DailyPuzzle::Make for the same day, with a one-line summary
    // on the error stream.
    const CommandRun run = RunCommand(cli::RunDaily, {"2026-12-14"});
    ASSERT_EQ(run.status, cli::kOk) << run.err;
    EXPECT_EQ(run.out, DailyPuzzle::Make({2026, 12, 14}).made.document);
    EXPECT_EQ(run.err, "daily 2026-12-14: 6x4, 6 pieces, Easy, unique\n");
    // Refuses a missing date, a day out of range, another date format, an out-of-range year and a
    // second date.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"2026-12-32"}, {"14.12.2026"}, {"1999-12-31"}, {"2026-12-14", "2026-12-15"}})
        EXPECT_EQ(RunCommand(cli::RunDaily, args).status, cli::kUsage) << (args.empty() ? "" : args.front());
}

}  // namespace
}  // namespace ostrel::test
