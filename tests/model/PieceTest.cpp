/*
 * Checks how a piece decides that it fits its home trias, snaps onto them and occupies them, how
 * turning it over mirrors its parts, how trias are shared out between pieces, how parts are
 * linked, what an empty piece writes, and how turn-over steps count. The fixture helper adds a
 * piece from a list of tria numbers, a location and then the turn-over flags. Tests read state,
 * cover, snap and tria occupation after FitTest, Drop or moves made through the board.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "model/Board.h"
#include "model/BoardFixture.h"

using namespace ostrel;
using test::AddPiece;
using test::Centre;

class PieceTest : public ::testing::Test {
protected:
    // Each test gets a fresh 6 x 4 board, where trias 1 to 24 point down and trias from 25 on
    // point up.
    void SetUp() override { board.Build(6, 4, 12.0f); }
    Board board;
};

TEST_F(PieceTest, AtHomeUnturnedFitsWithZeroSnap)
{
    // Trias 1, 25 and 2 form a strip: down, up, down.
    const Vec3 home = Centre(board, {1, 25, 2});
    Piece* p = AddPiece(board, {1, 25, 2}, home.x, home.y);
    EXPECT_EQ(p->state, Piece::Fits);
    EXPECT_EQ(p->cover.Count(), 3);
    EXPECT_NEAR(p->snap.x, 0.0f, 1e-5f);
    EXPECT_NEAR(p->snap.y, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(p->HomeCentre().x, home.x);
    // Its corners light up while it fits.
    int lit = 0;
    for (Vertex* v : board.vertices)
        lit += v->state;
    EXPECT_EQ(lit, 5);  // three trias in a strip share five corners
}

TEST_F(PieceTest, ToleranceIsStrictlyLessThan)
{
    // Offsets of 0.45 and 0.449 from tria 25's centre bracket the limit, so a piece fits only when
    // it is strictly closer than 0.45, on either side.
    const Vec3 home = *board.TriaAt(25);
    struct Case {
        float dx;
        bool fits;
    } cases[] = {{0.45f, false}, {0.449f, true}, {-0.449f, true}, {0.0f, true}};
    for (const Case& c : cases) {
        // Each case builds its own board, so a piece from an earlier case neither takes tria 25
        // nor occupies it.
        Board b;
        b.Build(6, 4, 12.0f);
        Piece* p = AddPiece(b, {25}, home.x + c.dx, home.y);
        EXPECT_EQ(p->state == Piece::Fits, c.fits) << c.dx;
    }
}

TEST_F(PieceTest, TurnedTopToBottomAnUpwardPartFitsOnlyDownwardTrias)
{
    const Vec3 down = *board.TriaAt(1);  // orientation -1
    const Vec3 up = *board.TriaAt(26);   // orientation +1
    // The part comes from upward tria 25 and is turned top to bottom by the last flag, so it now
    // points down.
    Piece* p = AddPiece(board, {25}, 0, 0, 0, 1);
    board.ResetPieces();
    // The location is set directly, so FitTest is called by hand: over downward tria 1 the piece
    // fits and covers it, and over upward tria 26 it stays Free.
    p->location.Set(down.x, down.y, 0);
    p->FitTest();
    EXPECT_EQ(p->state, Piece::Fits);
    EXPECT_EQ(p->cover.At(0), board.TriaAt(1));
    p->location.Set(up.x, up.y, 0);
    p->FitTest();
    EXPECT_EQ(p->state, Piece::Free);
}

TEST_F(PieceTest, DroppedNearItsHomeSnapsExactlyOntoIt)
{
    const Vec3 home = Centre(board, {1, 25, 2, 26});
    Piece* p = AddPiece(board, {1, 25, 2, 26}, home.x + 0.3f, home.y - 0.2f);
    ASSERT_EQ(p->state, Piece::Fits);
    // Drop moves the piece exactly onto its home centre, makes it Placed and marks each of its
    // four trias occupied.
    p->Drop();
    EXPECT_EQ(p->state, Piece::Placed);
    EXPECT_NEAR(p->location.x, home.x, 1e-5f);
    EXPECT_NEAR(p->location.y, home.y, 1e-5f);
    for (int i : {1, 25, 2, 26})
        EXPECT_EQ(board.TriaAt(i)->occupied, 1) << i;
    EXPECT_EQ(board.OccupiedCount(), 4);
}

TEST_F(PieceTest, TurnedOverPartsAreMirroredAboutTheHomeCentre)
{
    // Turned on both axes, a part lies at its tria's offset negated, with no height.
    Piece* p = AddPiece(board, {1, 25, 2}, 0, 0, 1, 1);
    const Tria& first = *board.TriaAt(1);
    const Vec3 at = p->PartLocation(first);
    EXPECT_NEAR(at.x, -first.offset.x, 1e-5f);
    EXPECT_NEAR(at.y, -first.offset.y, 1e-5f);
    EXPECT_EQ(at.z, 0.0f);
}

TEST_F(PieceTest, MovingAPieceNeverFreesAnotherPiecesTrias)
{
    // A lies half a unit off its home: no part fits, yet it lies over trias 1 and 25.
    const Vec3 homeA = Centre(board, {1, 25});
    Piece* a = AddPiece(board, {1, 25}, homeA.x + 0.5f, homeA.y);
    a->Drop();
    ASSERT_EQ(a->state, Piece::Free);
    // B has the same shape one unit to the right and is placed on trias 1 and 25.
    Piece* b = AddPiece(board, {2, 26}, homeA.x, homeA.y);
    ASSERT_EQ(b->state, Piece::Fits);
    b->Drop();
    ASSERT_EQ(b->state, Piece::Placed);
    board.SelectPiece(1);
    board.Drag(-0.5f, 0.0f);  // A exactly over its home, which B holds
    board.Drop();
    // Dragging A onto trias that B holds leaves A Free, and B's two trias stay occupied.
    EXPECT_EQ(a->state, Piece::Free);
    EXPECT_EQ(b->state, Piece::Placed);
    EXPECT_EQ(board.TriaAt(1)->occupied, 1);
    EXPECT_EQ(board.TriaAt(25)->occupied, 1);
    EXPECT_EQ(board.OccupiedCount(), 2);
}

TEST_F(PieceTest, ATriaNamedTwiceGoesToTheFirstPiece)
{
    // Both pieces name tria 2; the first keeps it, and the second is left with only tria 3.
    Piece* first = AddPiece(board, {1, 2}, 0, 0);
    Piece* second = AddPiece(board, {2, 3}, 0, 0);
    EXPECT_EQ(first->parts.Count(), 2);
    ASSERT_EQ(second->parts.Count(), 1);
    EXPECT_EQ(second->parts.At(0)->index, 3);
}

TEST_F(PieceTest, APieceWithoutPartsFitsTriviallyAndWritesNoParts)
{
    AddPiece(board, {1}, 0, 0);
    // Tria 1 is already taken, and 0 and 99 lie outside this board's 1 to 48, so the piece gets no
    // parts.
    Piece* empty = AddPiece(board, {1, 0, 99}, 2.5f, -1.5f, 1, 0);
    EXPECT_EQ(empty->parts.Count(), 0);
    board.ResetPieces();
    // With nothing to cover, the reset places the piece with an empty cover.
    EXPECT_EQ(empty->state, Piece::Placed);
    EXPECT_EQ(empty->cover.Count(), 0);
    std::ostringstream out;
    empty->Write(out);
    // Write gives the location and turn-over flags as attributes with CRLF line ends, and nothing
    // between the tags.
    EXPECT_EQ(out.str(), "<PIECE POSX=\"2.5\" POSY=\"-1.5\" FLIPX=\"1\" FLIPY=\"0\">\r\n</PIECE>\r\n");
}

TEST_F(PieceTest, LinksJoinPartsAcrossSharedEdges)
{
    Piece* strip = AddPiece(board, {1, 25, 2}, 0, 0);
    // There is one link for each shared edge, 1-25 and 25-2, and none for a single tria.
    EXPECT_EQ(strip->links.Count(), 2);
    Piece* single = AddPiece(board, {3}, 0, 0);
    EXPECT_EQ(single->links.Count(), 0);
    // The link between 1 and 25 lies on their shared edge, relative to the home centre.
    const Vec3 home = strip->HomeCentre();
    const EdgeLink* link = strip->links.At(0);
    // Rows hold five vertices here, so trias 1 and 25 share the edge from vertex 1 to vertex 5.
    // Links are stored relative to the home centre, so adding the centre back gives the midpoint
    // of that edge.
    const Vertex* v01 = board.vertices.At(1);
    const Vertex* v10 = board.vertices.At(5);
    EXPECT_NEAR(link->x + home.x, (v01->x + v10->x) / 2, 1e-5f);
    EXPECT_NEAR(link->y + home.y, (v01->y + v10->y) / 2, 1e-5f);
}

TEST_F(PieceTest, SixStepsTurnOverAndSixTurnBack)
{
    Piece* p = AddPiece(board, {1}, 0, 0);
    // The first five steps report a turn-over still running; the sixth completes it at 180 degrees
    // with Direction -1, and six more bring it back to 0 with Direction 1.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(p->FlipStepX());
    EXPECT_FALSE(p->FlipStepX());
    EXPECT_EQ(p->flipX.Direction(), -1);
    EXPECT_EQ(p->flipX.Angle(), 180);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(p->FlipStepX());
    EXPECT_FALSE(p->FlipStepX());
    EXPECT_EQ(p->flipX.Direction(), 1);
    EXPECT_EQ(p->flipX.Angle(), 0);
}
