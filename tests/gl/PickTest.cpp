// Picking as the game view does it: a selection pass through a 2 x 2 pixel
// region; the first name of the first hit record wins.
#include <gtest/gtest.h>
#include <set>

#include "GlTestSupport.h"
#include "render/FlipHandle.h"

using namespace ostrel;
using namespace ostrel::test;

namespace {

constexpr int kW = 800;
constexpr int kH = 600;

// Moves a piece so that its first part lies at target.
void MovePartTo(Piece* piece, const Vec3& target)
{
    const Vec3 at = piece->PartLocation(*piece->parts.At(0));
    piece->MoveBy(target.x - at.x, target.y - at.y);
}

bool Contains(const std::vector<unsigned>& names, unsigned name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

class PickLevel141 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gl.Ready());
        ASSERT_TRUE(gl.LoadLevel(141));
        gl.board.SelectPiece(Board::kDeselectAll);
        gl.Draw();
    }
    GlScene gl{kW, kH};
};

}  // namespace

TEST_F(PickLevel141, EveryPieceIsHitWhereItsPartsAreDrawn)
{
    for (Piece* piece : gl.board.pieces)
        for (Tria* part : piece->parts) {
            const auto hit = gl.PickAt(gl.Project(piece->PartLocation(*part)));
            EXPECT_GE(hit.hits, 1);
            EXPECT_TRUE(Contains(hit.names, piece->number))
                << "piece " << int(piece->number) << " part " << part->index;
        }
}

TEST_F(PickLevel141, AFlipHandleWinsOverAPieceUnderIt)
{
    Board& board = gl.board;
    const FlipHandle& h = board.flipXHandle;
    struct Case {
        Vec3 where;
        unsigned name;
    } cases[] = {{{h.x + 1.1f, h.y, 0}, kFlipXPickName}, {{h.x, h.y + 1.1f, 0}, kFlipYPickName}};
    for (const Case& c : cases) {
        const Pixel p = gl.Project(c.where);
        auto hit = gl.PickAt(p);
        EXPECT_EQ(hit.hits, 1);
        EXPECT_EQ(hit.name, c.name);
        // The last piece in board order, drawn after the handles, goes under the arrow.
        Piece* last = board.PieceAt(board.pieces.Count());
        MovePartTo(last, c.where);
        gl.Draw();
        hit = gl.PickAt(p);
        EXPECT_EQ(hit.hits, 2);
        EXPECT_EQ(hit.name, c.name);
        EXPECT_TRUE(Contains(hit.names, last->number));
    }
}

TEST_F(PickLevel141, WhereTwoPiecesOverlapTheEarlierInBoardOrderWins)
{
    Board& board = gl.board;
    struct Case {
        int moved, onto;
    } cases[] = {{5, 3}, {3, 5}, {9, 2}};
    for (const Case& c : cases) {
        ASSERT_TRUE(gl.LoadLevel(141));
        Piece* moved = board.PieceAt(c.moved);
        Piece* onto = board.PieceAt(c.onto);
        const Vec3 where = onto->PartLocation(*onto->parts.At(0));
        MovePartTo(moved, where);
        gl.Draw();
        const auto hit = gl.PickAt(gl.Project(where));
        EXPECT_EQ(hit.name, unsigned(std::min(c.moved, c.onto))) << c.moved << " onto " << c.onto;
        EXPECT_TRUE(Contains(hit.names, unsigned(std::max(c.moved, c.onto))));
    }
}

TEST_F(PickLevel141, SurfaceVerticesGridAndLabelsAreNeverHit)
{
    Board& board = gl.board;
    board.showTriaGrid = true;
    board.showIndices = true;
    const RgbImage& image = gl.Draw();
    // Board points with no piece or handle near them, each showing something
    // that a frame draws: a sphere, a grid line, a label, the bare surface.
    auto clear = [&](const Vec3& p) {
        for (Piece* piece : board.pieces)
            for (Tria* part : piece->parts)
                if (p.PlanarDistance(piece->PartLocation(*part)) < 1.0f)
                    return false;
        return true;
    };
    int spheres = 0, lines = 0, labels = 0;
    for (Vertex* v : board.vertices)
        if (clear(*v)) {
            const Pixel p = gl.Project(*v);
            ASSERT_FALSE(IsBlack(image.At(p.x, p.y)));
            EXPECT_EQ(gl.PickAt(p).hits, 0) << "sphere at " << v->x << ", " << v->y;
            ++spheres;
        }
    for (Tria* t : board.trias)
        if (clear(*t)) {
            const Pixel centre = gl.Project(*t);
            ASSERT_GT(CountAround(image, centre, 6, IsCyanLabel), 0);
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    EXPECT_EQ(gl.PickAt({centre.x + dx, centre.y + dy}).hits, 0) << "label of tria " << t->index;
            ++labels;
            const Vertex* a = t->corners.At(0);
            const Vertex* b = t->corners.At(1);
            const Pixel edge = gl.Project((a->x + b->x) / 2, (a->y + b->y) / 2);
            ASSERT_GT(CountAround(image, edge, 1, IsYellowLine), 0);
            EXPECT_EQ(gl.PickAt(edge).hits, 0) << "grid line of tria " << t->index;
            ++lines;
        }
    EXPECT_GE(spheres, 15);
    EXPECT_GE(labels, 10);
    EXPECT_GE(lines, 10);
    // The surface's margin beyond the lattice, and the black beyond the surface.
    const float sx = board.surface.HalfWidth();
    for (const Vec3& p : {Vec3(sx - 0.5f, 0.2f, 0), Vec3(-sx + 0.5f, 1.5f, 0), Vec3(0, 5.5f, 0)})
        if (clear(p)) {
            const auto hit = gl.PickAt(gl.Project(p));
            EXPECT_EQ(hit.hits, 0) << p.x << ", " << p.y;
            EXPECT_EQ(hit.name, 0u);
        }
}

TEST_F(PickLevel141, TheBoardsTurnAppliesToPicking)
{
    Board& board = gl.board;
    board.turn.SetAngle(40);
    gl.Draw();
    for (Piece* piece : board.pieces) {
        const Vec3 p = piece->PartLocation(*piece->parts.At(0));
        EXPECT_TRUE(Contains(gl.PickAt(gl.Project(p)).names, piece->number)) << int(piece->number);
    }
    const Pixel arrow = gl.Project(board.flipYHandle.x, board.flipYHandle.y + 1.1f);
    EXPECT_EQ(gl.PickAt(arrow).name, kFlipYPickName);
    // Where the unturned board had the arrow, the turned one has nothing.
    board.turn.SetAngle(0);
    gl.Draw();
    const Pixel flat = gl.Project(board.flipYHandle.x, board.flipYHandle.y + 1.1f);
    board.turn.SetAngle(40);
    gl.Draw();
    EXPECT_NE(flat.y, arrow.y);
    EXPECT_EQ(gl.PickAt(flat).hits, 0);
}

TEST(Pick, APieceWithoutPartsIsNeverHit)
{
    GlScene gl(400, 300);
    ASSERT_TRUE(gl.Ready());
    // Piece 2 asks only for trias that piece 1 has already taken, and lies
    // at the centre of the board.
    ASSERT_TRUE(
        gl.LoadText("<BOARD NUMROWS=\"6\" NUMCOLS=\"2\" HEIGHT=\"10.0\">"
                    "<PIECE POSX=\"2.5\" POSY=\"1.0\" FLIPX=\"0\" FLIPY=\"0\">"
                    "<PART INDEX=\"1\"/><PART INDEX=\"13\"/></PIECE>"
                    "<PIECE POSX=\"0.0\" POSY=\"0.0\" FLIPX=\"0\" FLIPY=\"0\">"
                    "<PART INDEX=\"1\"/><PART INDEX=\"13\"/></PIECE></BOARD>"));
    ASSERT_EQ(gl.board.pieces.Count(), 2);
    ASSERT_EQ(gl.board.PieceAt(2)->parts.Count(), 0);
    gl.Draw();
    std::set<unsigned> seen;
    for (int y = 0; y < 300; y += 4)
        for (int x = 0; x < 400; x += 4) {
            const auto hit = gl.PickAt({x, y});
            seen.insert(hit.names.begin(), hit.names.end());
        }
    EXPECT_EQ(seen, (std::set<unsigned>{1, kFlipXPickName, kFlipYPickName}));
}

TEST(Pick, MoreHitsThanTheBufferHoldsCountAsAMiss)
{
    GlScene gl(400, 300);
    ASSERT_TRUE(gl.Ready());
    // Thirty one-tria pieces stacked off the lattice (where none can snap
    // onto a tria): 30 records of 4 entries overflow the buffer of 100.
    std::string text = "<BOARD NUMROWS=\"6\" NUMCOLS=\"4\" HEIGHT=\"12.0\">";
    for (int i = 1; i <= 30; ++i)
        text += "<PIECE POSX=\"5.0\" POSY=\"3.5\" FLIPX=\"0\" FLIPY=\"0\"><PART INDEX=\"" + std::to_string(i) +
                "\"/></PIECE>";
    ASSERT_TRUE(gl.LoadText(text + "</BOARD>"));
    gl.Draw();
    const Pixel centre = gl.Project(5.0f, 3.5f);
    auto hit = gl.PickAt(centre);
    EXPECT_LT(hit.hits, 0);
    EXPECT_EQ(hit.name, 0u);
    // Twenty-five fit exactly.
    for (int n = 26; n <= 30; ++n)
        gl.board.PieceAt(n)->MoveBy(20.0f, 0.0f);
    gl.Draw();
    hit = gl.PickAt(centre);
    EXPECT_EQ(hit.hits, 25);
    EXPECT_EQ(hit.name, 1u);
}

// Zoomed in about a point and out about another: every piece is hit where
// the frame draws it, the scene's own mapping from board to window agrees
// with the frame's, and a move of one pixel's worth of board units moves the
// drawing by one pixel, as a drag needs.
TEST_F(PickLevel141, AtAnyZoomPicksHitWhereThePiecesAreDrawn)
{
    Board& board = gl.board;
    struct Case {
        float factor;
        double x, y;
    } cases[] = {{1.8f, kW * 0.3, kH * 0.7}, {0.5f, kW * 0.8, kH * 0.2}};
    for (const Case& c : cases) {
        gl.scene.ZoomAbout(c.factor, c.x, c.y);
        gl.Draw();
        int inSight = 0;
        for (Piece* piece : board.pieces) {
            const Vec3 p = piece->PartLocation(*piece->parts.At(0));
            const Pixel drawn = gl.Project(p);
            if (drawn.x < 2 || drawn.y < 2 || drawn.x > kW - 2 || drawn.y > kH - 2)
                continue;
            ++inSight;
            EXPECT_TRUE(Contains(gl.PickAt(drawn).names, piece->number)) << "zoom " << c.factor;
            const BoardScene::Point mapped = gl.scene.BoardToWindow(p.x, p.y, kW, kH);
            EXPECT_NEAR(mapped.x, drawn.x, 1.0) << "zoom " << c.factor;
            EXPECT_NEAR(mapped.y, drawn.y, 1.0) << "zoom " << c.factor;
        }
        EXPECT_GT(inSight, 0);
        const double k = gl.scene.BoardUnitsPerPixel();
        const BoardScene::Point from = gl.scene.BoardToWindow(0.0f, 0.0f, kW, kH);
        const BoardScene::Point to = gl.scene.BoardToWindow(float(40 * k), float(-25 * k), kW, kH);
        EXPECT_NEAR(to.x - from.x, 40.0, 1e-3) << "zoom " << c.factor;
        EXPECT_NEAR(to.y - from.y, 25.0, 1e-3) << "zoom " << c.factor;
    }
    gl.scene.Fit();
    EXPECT_EQ(gl.scene.Zoom(), 1.0f);
    EXPECT_FALSE(gl.scene.GetCamera().Zoomed());
}
