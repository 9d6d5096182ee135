// ostrel-cli solve and generate, run as the command-line tool runs them.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "Levels.h"
#include "SpoiltPosition.h"
#include "cli/Commands.h"

namespace ostrel::test {
namespace {

struct CommandRun {
    int status = 0;
    std::string out, err;
};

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

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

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
    EXPECT_FALSE(Has(run.out, "\n  1: "));
}

TEST(SolveCommand, StopsCountingAtTheLimit)
{
    const CommandRun run = RunCommand(cli::RunSolve, {"--level", "139", "--count", "5"});
    EXPECT_EQ(run.status, cli::kOk);
    EXPECT_TRUE(Has(run.out, "solutions: at least 5 (stopped at 5)")) << run.out;
}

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
    EXPECT_EQ(run.status, cli::kFailed);
    EXPECT_TRUE(Has(run.out, "2 placed")) << run.out;
    EXPECT_TRUE(Has(run.out, "can be completed: no"));
    EXPECT_TRUE(Has(run.out, "solutions: 0 (all)"));
}

TEST(SolveCommand, RefusesBadArguments)
{
    const std::vector<std::vector<std::string>> usage = {
        {}, {"--level", "141", "--count", "0"}, {"--level", "141", "--count", "many"}, {"--level", "141", "--count"},
        {"--level", "141", "extra"}};
    for (const auto& args : usage)
        EXPECT_EQ(RunCommand(cli::RunSolve, args).status, cli::kUsage);
    const CommandRun missing = RunCommand(cli::RunSolve, {"/nonexistent/game.otr"});
    EXPECT_EQ(missing.status, cli::kFailed);
    EXPECT_TRUE(Has(missing.err, "cannot open"));
}

TEST(GenerateCommand, PrintsTheLevelItMade)
{
    const GeneratedLevel& level = kGeneratedLevels[0];
    const CommandRun run = RunCommand(cli::RunGenerate, {"--rows", std::to_string(level.rows), "--cols",
                                                  std::to_string(level.cols), "--pieces",
                                                  std::to_string(level.pieces), "--seed", std::to_string(level.seed)});
    EXPECT_EQ(run.status, cli::kOk) << run.err;
    EXPECT_EQ(run.out, LevelText(level.id));
}

TEST(GenerateCommand, RefusesBadArguments)
{
    const std::vector<std::vector<std::string>> usage = {
        {},
        {"--rows", "6", "--cols", "4", "--pieces", "5"},
        {"--rows", "6", "--cols", "4", "--pieces", "5", "--seed", "x"},
        {"--rows", "6", "--cols", "4", "--pieces", "5", "--seed", "-1"},
        {"--rows", "6", "--cols", "4", "--pieces", "5", "--seed", "1", "more"},
    };
    for (const auto& args : usage)
        EXPECT_EQ(RunCommand(cli::RunGenerate, args).status, cli::kUsage);
    const CommandRun refused = RunCommand(cli::RunGenerate, {"--rows", "4", "--cols", "4", "--pieces", "5", "--seed", "1"});
    EXPECT_EQ(refused.status, cli::kFailed);
    EXPECT_TRUE(Has(refused.err, "does not read a board of 4 rows"));
    EXPECT_TRUE(refused.out.empty());
}

}  // namespace
}  // namespace ostrel::test
