// Undo and Redo from the Edit menu, Gather Pieces, and pieces let go out of
// sight, played with real mouse and key events.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "GameRun.h"
#include "app/Resource.h"
#include "model/BoardState.h"
#include "model/VisibleArea.h"

namespace ostrel::test {

namespace {

class PlayUndo : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        run.Start();
    }

    BoardState State() { return BoardState::Take(run.TheBoard()); }
    QAction* Action(int id) { return run.Frame().FindCommand(id); }
    bool UndoOffered() { return Action(ID_EDIT_UNDO)->isEnabled(); }
    bool RedoOffered() { return Action(ID_EDIT_REDO)->isEnabled(); }

    // Drags piece number by (dx, dy) pixels in a few moves and lets go.
    void DragPiece(int number, QPointF by)
    {
        const QPointF from = run.GrabPiece(number);
        for (int i = 1; i <= 4; ++i)
            run.MoveTo(from + by * (i / 4.0));
        run.Release(from + by);
    }

    GameRun run;
};

}  // namespace

TEST_F(PlayUndo, UndoRedoAndGatherHaveTheirKeys)
{
    struct Case {
        int id;
        QList<QKeySequence> keys;
    };
    const Case cases[] = {
        {ID_EDIT_UNDO, {QKeySequence(QStringLiteral("Ctrl+Z"))}},
        {ID_EDIT_REDO, {QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}},
        {ID_VIEW_GATHER, {QKeySequence(QStringLiteral("Ctrl+R"))}},
    };
    for (const Case& c : cases) {
        QAction* action = Action(c.id);
        ASSERT_NE(action, nullptr) << c.id;
        EXPECT_EQ(action->shortcuts(), c.keys) << c.id;
    }
    // A fresh level: nothing to take back or replay.
    EXPECT_FALSE(UndoOffered());
    EXPECT_FALSE(RedoOffered());
    EXPECT_TRUE(Action(ID_VIEW_GATHER)->isEnabled());
}

TEST_F(PlayUndo, EachDragAndTurnOverIsOneStepUndoneAndRedoneExactly)
{
    Board& board = run.TheBoard();
    const BoardState start = State();

    // A placement by mouse, a plain drag, and a turn-over by arrow key.
    run.PutPieceHome(4);  // turns the piece face up (its own steps), then drags it home
    ASSERT_EQ(board.PieceAt(4)->state, Piece::Placed);
    const int placedPercent = board.ProgressPercent();
    const BoardState placed = State();
    DragPiece(2, QPointF(40, -25));
    const BoardState dragged = State();
    ASSERT_FALSE(dragged.SamePosition(placed));
    run.TurnOver(Qt::Key_Right);
    const BoardState turned = State();
    ASSERT_FALSE(turned.SamePosition(dragged));
    EXPECT_TRUE(UndoOffered());
    EXPECT_FALSE(RedoOffered());

    // A click that moves nothing is no step.
    const QPointF at = run.GrabPiece(2);
    run.Release(at);
    const std::size_t steps = run.View().Session().UndoCount();

    run.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(State() == dragged);
    EXPECT_TRUE(RedoOffered());
    run.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(State().SamePosition(placed));
    // Exactly as before the drag: the dragged piece current again.
    EXPECT_EQ(board.current, board.PieceAt(2));
    EXPECT_EQ(board.PieceAt(4)->state, Piece::Placed);
    EXPECT_EQ(run.View().Session().UndoCount(), steps - 2);

    // Undoing the placement frees its trias and posts the progress.
    while (run.View().Session().UndoCount() > 0 && board.PieceAt(4)->state == Piece::Placed)
        run.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board.PieceAt(4)->state, Piece::Free);
    EXPECT_LT(board.ProgressPercent(), placedPercent);
    EXPECT_TRUE(WaitUntil([&] { return run.Frame().GetStatusBar().m_progress.value() == board.ProgressPercent(); }));
    while (UndoOffered())
        run.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(State().SamePosition(start));
    EXPECT_FALSE(UndoOffered());

    // Redo by both its keys replays every step, back to the turned piece.
    for (int i = 0; RedoOffered() && i < 50; ++i) {
        if (i % 2)
            run.Key(Qt::Key_Y, Qt::ControlModifier);
        else
            run.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    EXPECT_TRUE(State() == turned);
    EXPECT_EQ(board.PieceAt(4)->state, Piece::Placed);
    EXPECT_TRUE(WaitUntil([&] { return run.Frame().GetStatusBar().m_progress.value() == placedPercent; }));

    // A new move forgets what was undone.
    run.Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(RedoOffered());
    DragPiece(3, QPointF(-30, 20));
    EXPECT_FALSE(RedoOffered());
}

TEST_F(PlayUndo, OpeningAGameLeavesNothingToUndo)
{
    DragPiece(2, QPointF(40, -25));
    run.Key(Qt::Key_Z, Qt::ControlModifier);
    DragPiece(3, QPointF(-30, 20));
    ASSERT_TRUE(UndoOffered());
    const QString path = FreshFolder(QStringLiteral("undo-open")) + QStringLiteral("/141.otr");
    WriteFileText(path, LevelText(141));
    run.prompter.answers = {false};  // the game on the board has no file
    run.prompter.openChoices = {path};
    run.Command(ID_FILE_OPEN);
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(run.TheBoard().Rows(), 6);
    EXPECT_FALSE(UndoOffered());
    EXPECT_FALSE(RedoOffered());
    // Nor does the board of the game just opened go anywhere on Ctrl+Z.
    const BoardState opened = State();
    run.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(State() == opened);
}

TEST_F(PlayUndo, APieceLetGoOutOfSightComesBackJustInsideTheNearestEdge)
{
    Board& board = run.TheBoard();
    CKorvanView& view = run.View();
    Piece* piece = board.PieceAt(3);
    const BoardState start = State();

    // Dragged far past the window's left edge and let go there.
    const QPointF from = run.GrabPiece(3);
    run.MoveTo(QPointF(from.x() / 2, from.y()));
    run.MoveTo(QPointF(-view.width() * 0.6, from.y()));
    run.Release(QPointF(-view.width() * 0.6, from.y()));
    const VisibleArea area = VisibleArea::Of(board);
    EXPECT_TRUE(area.Holds(*piece, VisibleArea::kEdgeMargin - 1e-3f));
    EXPECT_NEAR(PieceOutline(*piece).Bounds().left, area.Region().left + VisibleArea::kEdgeMargin, 1e-3);
    EXPECT_EQ(piece->state, Piece::Free);
    // And it shows there: its parts are drawn inside the view.
    for (Tria* part : piece->parts)
        EXPECT_TRUE(view.rect().contains(run.PartOnScreen(*piece, *part).toPoint()));

    // One step: undo puts it back where it started.
    run.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(State().SamePosition(start));

    // Let go with a part still in sight at the right edge: it stays there.
    const QPointF grab = run.GrabPiece(3);
    double rightmost = -1e9;
    for (Tria* part : piece->parts)
        rightmost = std::max(rightmost, run.PartOnScreen(*piece, *part).x());
    const QPointF to = grab + QPointF(view.width() - rightmost + 6, 0);  // the rightmost part just past the edge
    run.MoveTo((grab + to) / 2);
    run.MoveTo(to);
    const Vec3 there = piece->location;
    run.Release(to);
    ASSERT_TRUE(area.Shows(*piece));
    ASSERT_FALSE(area.Holds(*piece, 0.0f));
    EXPECT_EQ(piece->location.x, there.x);
    EXPECT_EQ(piece->location.y, there.y);
}

TEST_F(PlayUndo, GatherBringsThePiecesBackAfterTheWindowNarrowsInOneDraw)
{
    Board& board = run.TheBoard();
    CKorvanView& view = run.View();
    run.PutPieceHome(5);
    ASSERT_EQ(board.PieceAt(5)->state, Piece::Placed);
    const Vec3 home = board.PieceAt(5)->location;

    // The window made narrower: the board still shows whole, some pieces
    // fall outside the view.
    const QSize wide = run.Frame().size();
    run.Frame().resize(wide.width() * 3 / 4, wide.height());
    ASSERT_TRUE(WaitUntil([&] { return view.width() < wide.width() * 4 / 5; }));
    ASSERT_TRUE(WaitUntil([&] { return board.viewWidth < board.GetHeight() * 1.3f; }));
    const VisibleArea area = VisibleArea::Of(board);
    int outside = 0;
    for (Piece* piece : board.pieces)
        outside += area.Holds(*piece, 0.0f) ? 0 : 1;
    ASSERT_GT(outside, 0);
    const BoardState before = State();

    QTest::qWait(200);  // the resize has drawn what it draws
    const long frames = view.FramesDrawn();
    run.Command(ID_VIEW_GATHER);
    EXPECT_EQ(view.FramesDrawn(), frames + 1) << "one draw";
    const BoardState gathered = State();
    for (Piece* piece : board.pieces) {
        EXPECT_TRUE(area.Holds(*piece, 0.0f)) << "piece " << int(piece->number);
        for (Tria* part : piece->parts)
            EXPECT_TRUE(view.rect().contains(run.PartOnScreen(*piece, *part).toPoint()))
                << "piece " << int(piece->number);
    }
    EXPECT_EQ(board.PieceAt(5)->location.x, home.x);
    EXPECT_EQ(board.PieceAt(5)->state, Piece::Placed);

    // One step to undo.
    ASSERT_TRUE(UndoOffered());
    run.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(State().SamePosition(before));
    run.Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(State() == gathered);

    // Its key does the same.
    run.Key(Qt::Key_Z, Qt::ControlModifier);
    run.Key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(State().SamePosition(gathered));
}

}  // namespace ostrel::test
