/*
 * Tests the board's play operations on a 6 x 4 board built at scale 12, which the tests treat as
 * 48 trias. They cover choosing a piece, dragging and dropping it onto its fit, progress
 * notifications, turning a piece over, turning the board, the piece limit and when a shown hint is
 * cleared. Each test places its own pieces through the fixture's AddPiece helper and reads the
 * board's fields directly. Notifications are caught by a recording notifier that SetUp attaches
 * before building.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/Board.h"
#include "model/BoardFixture.h"
#include "model/PlaySession.h"
#include "model/VisibleArea.h"

using namespace ostrel;
using test::AddPiece;
using test::Centre;

class PlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The notifier is attached before Build so that it catches whatever the board posts while
        // building.
        board.SetNotifier(&notes);
        board.Build(6, 4, 12.0f);
        // Whatever Build posted is dropped, so each test sees only the notifications its own calls
        // cause.
        notes.posted.clear();
    }
    Board board;
    RecordingNotifier notes;
};

TEST_F(PlayTest, SelectPieceMarksOneAndMinusFiveDeselects)
{
    Piece* a = AddPiece(board, {1}, 5, 5);
    Piece* b = AddPiece(board, {2}, 6, 6);
    // SelectPiece returns the number it chose; piece 2 becomes current and is the only one marked.
    EXPECT_EQ(board.SelectPiece(2), 2);
    EXPECT_EQ(board.current, b);
    EXPECT_EQ(b->selected, 1);
    EXPECT_EQ(a->selected, 0);
    // Only pieces 1 and 2 exist, so 0 and 3 choose nothing: the current piece stays current but
    // loses its mark.
    for (int number : {0, 3}) {
        board.SelectPiece(number);
        EXPECT_EQ(board.current, b) << number;  // unchanged
        EXPECT_EQ(b->selected, 0) << number;    // but unmarked
    }
    // With no piece current, the drag, the drop and both turn-over steps below have nothing to act
    // on: the location is unchanged and each step returns false.
    board.SelectPiece(Board::kDeselectAll);
    EXPECT_EQ(board.current, nullptr);
    const Vec3 before = b->location;
    board.Drag(1, 1);
    board.Drop();
    EXPECT_EQ(b->location.x, before.x);
    EXPECT_FALSE(board.FlipStepX());
    EXPECT_FALSE(board.FlipStepY());
}

TEST_F(PlayTest, DragMovesTheCurrentPieceAndLightsItsFit)
{
    // The piece starts 3 units right of the centre of its home trias 1 and 25; dragging by -2.8
    // leaves it 0.2 off, which is expected to be close enough to fit.
    const Vec3 home = Centre(board, {1, 25});
    Piece* p = AddPiece(board, {1, 25}, home.x + 3.0f, home.y);
    board.SelectPiece(1);
    board.Drag(-2.8f, 0.0f);
    EXPECT_EQ(p->state, Piece::Fits);
    int lit = 0;
    for (Vertex* v : board.vertices)
        lit += v->state;
    // The states of the lit vertices add up to 4 while the piece fits.
    EXPECT_EQ(lit, 4);
    board.Drop();
    EXPECT_EQ(p->state, Piece::Placed);
    for (Vertex* v : board.vertices)
        EXPECT_EQ(v->state, 0);  // highlights go out
    // Drag (0, 0) of a placed piece releases it; only Drop places it again.
    board.Drag(0.0f, 0.0f);
    EXPECT_EQ(p->state, Piece::Fits);
    // While released, the piece holds none of its trias; the drop takes both of them again, so the
    // count becomes 2.
    EXPECT_EQ(board.OccupiedCount(), 0);
    board.Drop();
    EXPECT_EQ(board.OccupiedCount(), 2);
}

TEST_F(PlayTest, IsSolvedPostsTheCoveredPercentage)
{
    // Cover every tria but one with one-tria pieces at home.
    for (int i = 1; i <= 47; ++i) {
        const Vec3 c = *board.TriaAt(i);
        AddPiece(board, {i}, c.x, c.y);
    }
    // Each one-tria piece lies on the centre of its own tria, so resetting is expected to place
    // all 47.
    board.ResetPieces();
    EXPECT_FALSE(board.IsSolved());
    ASSERT_EQ(notes.posted.size(), 1u);
    // 47 of 48 trias covered: 4700 / 48 = 97.9, posted as 97 because the percentage is rounded
    // down.
    EXPECT_EQ(notes.posted[0], (Notification{NotificationKind::Progress, 97, 0}));  // 4700 / 48
    const Vec3 last = *board.TriaAt(48);
    // The 48th piece is dropped on its tria, so the next IsSolved sees every tria covered and
    // posts 100.
    AddPiece(board, {48}, last.x, last.y)->Drop();
    EXPECT_TRUE(board.IsSolved());
    EXPECT_EQ(notes.posted.back(), (Notification{NotificationKind::Progress, 100, 0}));
}

TEST_F(PlayTest, ProgressIsRoundedDownAndAbsentWithoutTrias)
{
    // A board that was never built has no trias, so no percentage can be posted and it does not
    // count as solved.
    Board empty;
    empty.SetNotifier(&notes);
    empty.PostProgress();
    EXPECT_TRUE(notes.posted.empty());
    EXPECT_FALSE(empty.IsSolved()) << "a board without trias is no puzzle solved";
    EXPECT_TRUE(notes.posted.empty());

    // Ten trias of 48 covered: 1000 / 48 = 20.
    const std::initializer_list<int> ten = {1, 25, 2, 26, 3, 27, 4, 28, 5, 29};
    const Vec3 home = Centre(board, ten);
    // One ten-tria piece dropped on its home covers 10 of the 48 trias; 1000 / 48 = 20.8 gives 20.
    AddPiece(board, ten, home.x, home.y)->Drop();
    board.PostProgress();
    EXPECT_EQ(notes.posted.back(), (Notification{NotificationKind::Progress, 20, 0}));
}

TEST_F(PlayTest, TurnOverEndsByRefittingWhereThePieceLies)
{
    // A one-tria piece turned left to right still fits its tria.
    const Vec3 c = *board.TriaAt(25);
    Piece* one = AddPiece(board, {25}, c.x, c.y);
    // A two-tria piece turned top to bottom no longer fits where it lay.
    const Vec3 home = Centre(board, {2, 26});
    Piece* two = AddPiece(board, {2, 26}, home.x, home.y);
    board.ResetPieces();
    ASSERT_EQ(one->state, Piece::Placed);
    ASSERT_EQ(two->state, Piece::Placed);

    board.SelectPiece(1);
    // The count starts at 1 for the final call that returns false, so 6 means five steps returned
    // true before the turn-over ended.
    int steps = 1;
    while (board.FlipStepX())
        ++steps;
    EXPECT_EQ(steps, 6);
    EXPECT_TRUE(one->flipX.IsFlipped());
    EXPECT_EQ(one->state, Piece::Placed);

    board.SelectPiece(2);
    // Five steps return true and the piece keeps its trias; the sixth ends the turn-over and
    // refits the piece where it lies.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(board.FlipStepY());
        EXPECT_EQ(two->state, Piece::Placed);  // keeps its trias while turning
    }
    EXPECT_FALSE(board.FlipStepY());
    // Turned top to bottom, the two-tria piece no longer fits at its home, so it comes loose at
    // the same x and gives up tria 2.
    EXPECT_EQ(two->state, Piece::Free);
    EXPECT_NEAR(two->location.x, home.x, 1e-5f);
    EXPECT_EQ(board.TriaAt(2)->occupied, 0);
}

TEST_F(PlayTest, TurnAwayAndSpinDriveTheBoardTurn)
{
    int trues = 0;
    // The board turns away in 8 true steps to 90 degrees; spinning takes 26 true steps to bring it
    // back to 0.
    while (board.TurnAwayStep())
        ++trues;
    EXPECT_EQ(trues, 8);
    EXPECT_EQ(board.turn.Angle(), 90);
    trues = 0;
    while (board.SpinStep())
        ++trues;
    EXPECT_EQ(trues, 26);
    EXPECT_EQ(board.turn.Angle(), 0);
    // An angle already past 90 makes TurnAwayStep return false at once.
    board.turn.SetAngle(95);
    EXPECT_FALSE(board.TurnAwayStep());
}

TEST_F(PlayTest, PiecesBeyondTheLimitAreNotAdded)
{
    for (int i = 0; i < Board::kMaxPieces; ++i)
        EXPECT_TRUE(board.AddPiece(0, 0, 0, 0));
    // A tria is claimed just before an add that must be refused; the refused add is expected to
    // leave the claim undone.
    board.ClaimTria(7);
    EXPECT_FALSE(board.AddPiece(0, 0, 0, 0));
    EXPECT_EQ(board.pieces.Count(), Board::kMaxPieces);
    EXPECT_EQ(board.TriaAt(7)->claimed, 0);
    // The last accepted piece is expected to carry number 255.
    EXPECT_EQ(board.pieces.At(Board::kMaxPieces - 1)->number, 255);
}

TEST_F(PlayTest, AHintShowsUntilTheNextMoveOfAPiece)
{
    AddPiece(board, {1, 25}, 3.0f, 3.0f);
    AddPiece(board, {2}, -3.0f, 3.0f);
    const std::vector<int> hint = {5, 29};
    struct Case {
        const char* what;
        int select;  // the piece made current first; kDeselectAll for none
        std::function<void(Board&)> act;
        bool cleared;
    };
    // Each case is run in turn on the same board, so pieces keep wherever earlier cases left them.
    const Case cases[] = {
        {"drag", 1, [](Board& b) { b.Drag(0.5f, 0.0f); }, true},
        {"drag by nothing", 1, [](Board& b) { b.Drag(0.0f, 0.0f); }, true},
        {"drag and drop", 1,
         [](Board& b) {
             b.Drag(0.5f, 0.0f);
             b.Drop();
         },
         true},
        {"turn over left to right", 1, [](Board& b) { b.FlipStepX(); }, true},
        {"turn over top to bottom", 2, [](Board& b) { b.FlipStepY(); }, true},
        // Choosing a piece, a click on it (a drop without a drag), or acting
        // without one moves nothing.
        {"select", 1, [](Board& b) { b.SelectPiece(2); }, false},
        {"click", 2, [](Board& b) { b.Drop(); }, false},
        {"drag without a piece", Board::kDeselectAll, [](Board& b) { b.Drag(0.5f, 0.0f); }, false},
        {"drop without a piece", Board::kDeselectAll, [](Board& b) { b.Drop(); }, false},
        {"turn without a piece", Board::kDeselectAll, [](Board& b) { b.FlipStepX(); }, false},
        {"spin", 1, [](Board& b) { b.SpinStep(); }, false},
        // Undo and redo put pieces elsewhere.
        {"undo", 1,
         [&hint](Board& b) {
             // The hint is set after the session's own drag and drop, so only the Undo is left to
             // clear it.
             PlaySession session(b);
             session.Drag(0.5f, 0.0f);
             session.Drop();
             b.hintTrias = hint;
             session.Undo();
         },
         true},
        {"redo", 1,
         [&hint](Board& b) {
             PlaySession session(b);
             session.Drag(0.5f, 0.0f);
             session.Drop();
             session.Undo();
             // The hint is set after the undo, so only the Redo can clear it.
             b.hintTrias = hint;
             session.Redo();
         },
         true},
        // Gathering moves the pieces out of sight; when all are in sight
        // already it moves nothing.
        {"gather", 1,
         [](Board& b) {
             // The piece is carried 200 units aside, out of sight, so that Gather has a piece to
             // move back.
             b.current->MoveBy(200.0f, 0.0f);
             VisibleArea::Of(b).Gather(b);
         },
         true},
        {"gather moving nothing", 1,
         [&hint](Board& b) {
             // The first Gather settles every piece in sight; the hint is set again so only the
             // second Gather, which moves nothing, is tested.
             VisibleArea::Of(b).Gather(b);
             b.hintTrias = hint;
             VisibleArea::Of(b).Gather(b);
         },
         false},
    };
    for (const Case& c : cases) {
        // Every case first chooses its piece and sets the hint afresh before acting.
        board.SelectPiece(c.select);
        board.hintTrias = hint;
        c.act(board);
        EXPECT_EQ(board.hintTrias.empty(), c.cleared) << c.what;
    }
}
