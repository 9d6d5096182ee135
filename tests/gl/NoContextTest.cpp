// The model, the reader and the writer in a process that never opens an
// OpenGL context: every OpenGL and GLU function the core libraries call is
// replaced by a counting stub (see MakeGlCallCounter.cmake), so any call shows.
#include <gtest/gtest.h>
#include <sstream>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "scene/BoardScene.h"

extern "C" {
extern unsigned long ostrel_gl_calls;
extern const char* ostrel_gl_first_call;
extern const int ostrel_gl_stub_count;
}

using namespace ostrel;

namespace {

struct GlCalls {
    GlCalls() { ostrel_gl_calls = 0, ostrel_gl_first_call = nullptr; }
    unsigned long Count() const { return ostrel_gl_calls; }
    std::string First() const { return ostrel_gl_first_call ? ostrel_gl_first_call : "none"; }
};

}  // namespace

TEST(NoContext, LoadingPlayingAndWritingCallNoGlFunction)
{
    ASSERT_GT(ostrel_gl_stub_count, 30);
    GlCalls calls;
    {
        BoardScene scene(90);
        Board& board = scene.GetBoard();
        for (int level : {137, 141, 143}) {
            PuzzleReader reader(&board);
            ASSERT_TRUE(reader.LoadResource(level));
            board.PostProgress();
        }
        board.SelectPiece(2);
        board.Drag(0.5f, -0.25f);
        board.Drop();
        while (board.FlipStepX()) {}
        while (board.FlipStepY()) {}
        board.IsSolved();
        while (board.SpinStep()) {}
        board.TurnAwayStep();
        board.SetAspect(1.5f);
        board.showTriaGrid = board.showIndices = true;
        std::ostringstream saved;
        scene.Root().Write(saved);
        PuzzleReader again(&board);
        ASSERT_TRUE(again.LoadText(saved.str()));
        Board second;
        PuzzleReader other(&second);
        ASSERT_TRUE(other.LoadText(saved.str()));
    }
    EXPECT_EQ(calls.Count(), 0u) << "first call: " << calls.First();
}

// The stubs do stand in for the core's calls: drawing reaches them.
TEST(NoContext, DrawingIsSeenByTheStubs)
{
    Board board;
    PuzzleReader reader(&board);
    ASSERT_TRUE(reader.LoadResource(137));
    GlCalls calls;
    board.Render(RenderMode::Draw);
    EXPECT_GT(calls.Count(), 100u);
    EXPECT_EQ(calls.First(), "glDisable");
}
