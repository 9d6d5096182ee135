// Frames drawn while a piece moves, put together from copies of the rest,
// against the full pass of the same board: the same picture, pixel for pixel.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "GlTestSupport.h"

using namespace ostrel;
using namespace ostrel::test;

namespace {

struct DragCase {
    const char* what;
    int level;
    int piece;  // the one dragged
    bool grid, labels;
    // Something else that happens halfway: a hint shown, the piece turned
    // over, another piece moved, the labels switched off.
    enum Event { None, Hint, Flip, OtherMoves, LabelsOff } event;
    int w = 800, h = 600;
    // The view zoomed about a point two fifths across and three fifths
    // down, and the labels' glyph scale (a screen at scale 2).
    float zoom = 1.0f;
    int labelScale = 1;
};

// The first pixel where two pictures differ, or an empty string.
std::string FirstDifference(const RgbImage& a, const RgbImage& b)
{
    if (a.width != b.width || a.height != b.height)
        return "different sizes";
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const Rgb p = a.At(x, y), q = b.At(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b)
                return "at (" + std::to_string(x) + ", " + std::to_string(y) + "): " + Describe(p) + " against " +
                       Describe(q);
        }
    return "";
}

void PrintTo(const DragCase& c, std::ostream* out)
{
    *out << c.what;
}

class DragFrame : public ::testing::TestWithParam<DragCase> {};

// The piece goes from where the level puts it to its home, where it fits and
// lights the vertices under it, is dropped there, and is dragged on past
// it: over the surface, the other pieces, the grid and the labels.
TEST_P(DragFrame, IsTheFullPassPixelForPixel)
{
    const DragCase& c = GetParam();
    GlScene gl(c.w, c.h);
    ASSERT_TRUE(gl.Ready());
    ASSERT_TRUE(gl.LoadLevel(c.level));
    Board& board = gl.board;
    board.showTriaGrid = c.grid;
    board.showIndices = c.labels;
    board.labelScale = c.labelScale;
    gl.scene.ZoomAbout(c.zoom, c.w * 0.4, c.h * 0.6);
    board.SelectPiece(c.piece);
    Piece* piece = board.current;
    ASSERT_NE(piece, nullptr);
    // The level may lay it turned over; at home it fits only the right way up.
    if (piece->flipX.IsFlipped())
        while (piece->FlipStepX()) {}
    if (piece->flipY.IsFlipped())
        while (piece->FlipStepY()) {}
    gl.Draw();

    constexpr int kSteps = 16;
    const float dx = (piece->HomeCentre().x - piece->location.x) / kSteps;
    const float dy = (piece->HomeCentre().y - piece->location.y) / kSteps;
    int fromCopies = 0, litFrames = 0, fitFrames = 0, compared = 0;
    for (int step = 1; step <= 2 * kSteps + 6; ++step) {
        if (step <= kSteps)
            board.Drag(dx, dy);
        else if (step == kSteps + 1)
            board.Drop();
        else
            board.Drag(0.37f, -0.21f);
        if (step == kSteps / 2) {
            if (c.event == DragCase::Hint) {
                const Piece* other = board.PieceAt(c.piece == 1 ? 2 : 1);
                for (const Tria* part : other->parts)
                    board.hintTrias.push_back(part->index);
            } else if (c.event == DragCase::Flip) {
                while (board.current->FlipStepX()) {
                    gl.Draw();
                }
            } else if (c.event == DragCase::OtherMoves) {
                board.PieceAt(c.piece == 1 ? 2 : 1)->MoveBy(0.5f, 0.25f);
            } else if (c.event == DragCase::LabelsOff) {
                board.showIndices = false;
            }
        }
        if (c.event == DragCase::Hint && step == kSteps + 4)
            board.hintTrias.clear();

        const RgbImage drawn = gl.Draw();
        const bool copied = gl.scene.LastFrameFromPicture();
        fromCopies += copied ? 1 : 0;
        for (const Vertex* v : board.vertices)
            if (v->state != 0) {
                ++litFrames;
                break;
            }
        fitFrames += piece->state != Piece::Free ? 1 : 0;
        // The full pass drawn to compare with replaces the frame, so that the
        // next one starts from the copy of the last; comparing every other
        // frame also checks frames drawn over the one the framebuffer kept.
        if (step % 2 == 1)
            continue;
        ++compared;
        gl.scene.DrawFull(RenderMode::Draw);
        const RgbImage full = gl.context->ReadPixels();
        const std::string difference = FirstDifference(drawn, full);
        ASSERT_EQ(difference, "") << c.what << ", step " << step << (copied ? " (from copies)" : " (full)");
    }
    // The frames did come from the copies, and the drag did pass where the
    // piece fits, so that the lit vertices and the green were compared too.
    EXPECT_GE(fromCopies, kSteps);
    EXPECT_GE(compared, kSteps);
    EXPECT_GT(litFrames, 0);
    EXPECT_GT(fitFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, DragFrame,
    ::testing::Values(DragCase{"148, first piece drawn", 148, 1, true, true, DragCase::None, 1280, 960},
                      DragCase{"148, last piece drawn", 148, 12, true, true, DragCase::None},
                      DragCase{"148, a middle piece, hint", 148, 6, true, true, DragCase::Hint},
                      DragCase{"143, turned over while dragged", 143, 4, true, true, DragCase::Flip},
                      DragCase{"141, another piece moves", 141, 5, true, false, DragCase::OtherMoves},
                      DragCase{"137, labels switched off", 137, 2, false, true, DragCase::LabelsOff},
                      DragCase{"146, no grid, no labels", 146, 9, false, false, DragCase::None},
                      DragCase{"144, zoomed in, labels at scale 2", 144, 3, true, true, DragCase::None, 800, 600, 1.7f,
                               2},
                      DragCase{"142, zoomed out, hint", 142, 2, true, true, DragCase::Hint, 800, 600, 0.6f, 1}),
    [](const ::testing::TestParamInfo<DragCase>& info) {
        return "Level" + std::to_string(info.param.level) + "Piece" + std::to_string(info.param.piece);
    });

// The pointer moving with nothing changing: frames from the copies, still the full picture.
TEST(DragFrameIdle, PointerMovesWithoutAPieceLeaveThePicture)
{
    GlScene gl(800, 600);
    ASSERT_TRUE(gl.Ready());
    ASSERT_TRUE(gl.LoadLevel(144));
    gl.board.showTriaGrid = gl.board.showIndices = true;
    gl.board.SelectPiece(Board::kDeselectAll);
    gl.Draw();
    gl.Draw();
    const RgbImage drawn = gl.Draw();
    EXPECT_TRUE(gl.scene.LastFrameFromPicture());
    gl.scene.DrawFull(RenderMode::Draw);
    EXPECT_EQ(FirstDifference(drawn, gl.context->ReadPixels()), "");
}

}  // namespace
