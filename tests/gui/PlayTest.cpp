// Playing in the game view with the mouse and the arrow keys.
#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "GameRun.h"
#include "app/CViewWindow.h"
#include "app/Resource.h"

namespace ostrel::test {

namespace {

class Play : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        run.Start();
    }

    // Where each piece is now.
    std::vector<Vec3> Locations()
    {
        std::vector<Vec3> where;
        for (Piece* piece : run.TheBoard().pieces)
            where.push_back(piece->location);
        return where;
    }

    GameRun run;
};

bool SameLocations(const std::vector<Vec3>& a, const std::vector<Vec3>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y)
            return false;
    return true;
}

}  // namespace

TEST_F(Play, SolvingLevel137MovesOnTo138AndRemembersIt)
{
    Board& board = run.TheBoard();
    ASSERT_EQ(board.Rows(), 2);
    ASSERT_EQ(board.Cols(), 8);
    ASSERT_EQ(board.pieces.Count(), 5);

    // The last piece first: a piece drawn earlier wins a pick, so the pieces
    // already home never stand in the way of those still to be placed.
    for (int number = 5; number >= 1; --number) {
        run.PutPieceHome(number);
        EXPECT_EQ(board.PieceAt(number)->state, Piece::Placed) << "piece " << number;
        if (number > 1) {
            EXPECT_EQ(run.App().GetCurrentLevel(), 137);
        }
    }

    // The release that completed the board stored the next level at once;
    // the board turns away before it is loaded.
    EXPECT_EQ(run.App().GetCurrentLevel(), 138);
    EXPECT_EQ(run.View().Loader().GetPendingLevel(), 138);
    EXPECT_TRUE(run.View().Timers().IsRunning(CKorvanView::TIMER_LOAD_LEVEL));
    EXPECT_EQ(board.Rows(), 2);

    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(board.Rows(), 6);
    EXPECT_EQ(board.Cols(), 2);
    EXPECT_EQ(board.pieces.Count(), 5);
    EXPECT_TRUE(WaitUntil([&] { return run.Frame().GetStatusBar().m_rows.text() == QLatin1String("ROWS 6"); }));
    EXPECT_EQ(run.Frame().GetStatusBar().m_cols.text(), QLatin1String("COLS 2"));

    // No game file yet: closing asks.
    run.prompter.answers = {false};
    run.Quit();
    EXPECT_EQ(run.prompter.questions.size(), 1);
    EXPECT_EQ(StoredInt(QStringLiteral("user/last_game")), 138);
}

TEST_F(Play, FlipHandlesAndArrowKeysTurnTheCurrentPiece)
{
    Board& board = run.TheBoard();
    Piece* first = board.PieceAt(1);
    ASSERT_EQ(board.current, first);  // a load makes the first piece current
    const bool flippedX = first->flipX.IsFlipped();
    const bool flippedY = first->flipY.IsFlipped();

    // The left-right handle: the press keeps the current piece and turns it.
    const QPointF handleX = run.HandleOnScreen(0);
    run.Press(handleX);
    EXPECT_TRUE(run.View().Timers().IsRunning(CKorvanView::TIMER_FLIP_X));
    EXPECT_EQ(run.View().Timers().Interval(CKorvanView::TIMER_FLIP_X), CKorvanView::kFlipInterval);
    EXPECT_EQ(board.current, first);
    run.Release(handleX);
    ASSERT_TRUE(WaitUntil([&] { return !run.View().Timers().IsRunning(CKorvanView::TIMER_FLIP_X); }));
    EXPECT_NE(first->flipX.IsFlipped(), flippedX);
    EXPECT_EQ(first->flipY.IsFlipped(), flippedY);

    // The top-bottom handle.
    const QPointF handleY = run.HandleOnScreen(1);
    run.Press(handleY);
    EXPECT_TRUE(run.View().Timers().IsRunning(CKorvanView::TIMER_FLIP_Y));
    run.Release(handleY);
    ASSERT_TRUE(WaitUntil([&] { return !run.View().Timers().IsRunning(CKorvanView::TIMER_FLIP_Y); }));
    EXPECT_NE(first->flipY.IsFlipped(), flippedY);

    // The arrow keys: left and right turn left to right, up and down top to bottom.
    struct Case {
        int key;
        bool turnsX;
    };
    for (const Case& c :
         {Case{Qt::Key_Right, true}, Case{Qt::Key_Left, true}, Case{Qt::Key_Down, false}, Case{Qt::Key_Up, false}}) {
        const bool x = first->flipX.IsFlipped();
        const bool y = first->flipY.IsFlipped();
        run.TurnOver(c.key);
        EXPECT_EQ(first->flipX.IsFlipped(), c.turnsX ? !x : x) << "key " << c.key;
        EXPECT_EQ(first->flipY.IsFlipped(), c.turnsX ? y : !y) << "key " << c.key;
    }
    EXPECT_EQ(board.current, first);
}

TEST_F(Play, AFlipHandleWithoutACurrentPieceTurnsNothing)
{
    Board& board = run.TheBoard();
    CKorvanView& view = run.View();
    board.SelectPiece(Board::kDeselectAll);
    std::vector<int> angles;
    for (Piece* piece : board.pieces)
        angles.push_back(piece->flipX.Angle() * 1000 + piece->flipY.Angle());

    // The press starts the turn; its first tick finds no current piece and
    // ends it: press, tick and release draw three frames.
    const QPointF handle = run.HandleOnScreen(0);
    run.MoveTo(handle);
    long frames = view.FramesDrawn();
    run.Press(handle);
    run.Release(handle);
    QTest::qWait(150);
    EXPECT_FALSE(view.Timers().IsRunning(CKorvanView::TIMER_FLIP_X));
    EXPECT_EQ(view.FramesDrawn() - frames, 3);
    EXPECT_EQ(board.current, nullptr);

    // So does an arrow key: the key and one tick.
    frames = view.FramesDrawn();
    run.Key(Qt::Key_Down);
    QTest::qWait(150);
    EXPECT_FALSE(view.Timers().IsRunning(CKorvanView::TIMER_FLIP_Y));
    EXPECT_EQ(view.FramesDrawn() - frames, 2);
    int i = 0;
    for (Piece* piece : board.pieces)
        EXPECT_EQ(piece->flipX.Angle() * 1000 + piece->flipY.Angle(), angles[std::size_t(i++)]);
}

TEST_F(Play, APressOnEmptySpaceSelectsNothingAndADragMovesNothing)
{
    Board& board = run.TheBoard();
    // The top right corner of the visible region, a board unit from every part.
    const float x = board.viewWidth * 0.5f - 0.6f;
    const float y = board.GetHeight() * 0.5f - 0.6f;
    for (Piece* piece : board.pieces)
        for (Tria* part : piece->parts) {
            const Vec3 at = piece->PartLocation(*part);
            ASSERT_GT(std::hypot(at.x - x, at.y - y), 1.0f) << "level 137 has a piece in the corner";
        }
    ASSERT_NE(board.current, nullptr);
    const auto before = Locations();

    const QPointF empty = run.Screen(x, y);
    run.Press(empty);
    EXPECT_EQ(board.current, nullptr);
    run.MoveTo(empty + QPointF(-80, 60));
    run.MoveTo(empty + QPointF(-160, 120));
    run.Release(empty + QPointF(-160, 120));
    EXPECT_TRUE(SameLocations(Locations(), before));
    for (Piece* piece : board.pieces)
        EXPECT_EQ(piece->selected, 0);
}

TEST_F(Play, APieceFollowsThePointerOffTheWindowUntilReleased)
{
    Board& board = run.TheBoard();
    Piece* piece = board.PieceAt(3);
    const QPointF from = run.GrabPiece(3);
    ASSERT_EQ(board.current, piece);
    const Vec3 start = piece->location;

    // Out past the window's left edge and below its bottom, button held.
    const QPointF outside(-60.0, run.View().height() + 40.0);
    run.MoveTo(QPointF(from.x() / 2, from.y()));
    run.MoveTo(outside);
    const double k = run.View().BoardUnitsPerPixel();
    ASSERT_GT(k, 0.0);
    const QPointF pressed = QPointF(from.toPoint());
    const double dx = (outside.x() - pressed.x()) * k;
    const double dy = -(outside.y() - pressed.y()) * k;
    EXPECT_NEAR(piece->location.x - start.x, dx, 0.01);
    EXPECT_NEAR(piece->location.y - start.y, dy, 0.01);

    // Released out there; moving on without the button moves nothing.
    run.Release(outside);
    const Vec3 dropped = piece->location;
    run.MoveTo(QPointF(run.View().width() / 2.0, run.View().height() / 2.0));
    EXPECT_EQ(piece->location.x, dropped.x);
    EXPECT_EQ(piece->location.y, dropped.y);
}

TEST_F(Play, EveryEventDrawsTheSceneOnceBeforeItReturns)
{
    CKorvanView& view = run.View();
    const QPointF middle(view.width() / 2.0, view.height() / 2.0);

    // (A move to where the pointer already is never arrives.)
    run.MoveTo(middle);
    long frames = view.FramesDrawn();
    run.MoveTo(middle + QPointF(13, 9));
    EXPECT_EQ(view.FramesDrawn(), frames + 1) << "a move without a button";
    frames = view.FramesDrawn();
    run.Key(Qt::Key_A);
    EXPECT_EQ(view.FramesDrawn(), frames + 1) << "any key";
    const QPointF corner = run.Screen(run.TheBoard().viewWidth * 0.5f - 0.5f, 4.0f);
    run.MoveTo(corner);  // a press elsewhere comes after a move there
    frames = view.FramesDrawn();
    run.Press(corner);
    EXPECT_EQ(view.FramesDrawn(), frames + 1) << "a press draws once; the pick pass is not a frame";
    frames = view.FramesDrawn();
    run.Release(corner);
    EXPECT_EQ(view.FramesDrawn(), frames + 1) << "a release";

    // A full turn: one frame per tick, 36 ticks of 50 ms.
    frames = view.FramesDrawn();
    run.Command(ID_VIEW_SPIN);
    EXPECT_EQ(view.Timers().Interval(CKorvanView::TIMER_SPIN), CKorvanView::kSpinInterval);
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(view.FramesDrawn() - frames, 36);
}

// The window's framebuffer keeps each frame, and a frame drawn while a piece
// moves redraws only where something changed: what shows must still be the
// picture a full redraw gives.
TEST_F(Play, FramesDrawnWhileAPieceMovesShowWhatAFullRedrawShows)
{
    CKorvanView& view = run.View();
    run.Command(ID_VIEW_TRIA_GRID);
    run.Command(ID_VIEW_INDICES);
    const QPointF pressed = run.GrabPiece(1);
    for (int step = 1; step <= 8; ++step)
        run.MoveTo(pressed + QPointF(9.0 * step, 5.0 * step));
    EXPECT_TRUE(view.Scene().LastFrameFromPicture());
    const QImage moving = view.grabFramebuffer();

    // Switching the grid off and on again draws the same scene in full.
    run.Command(ID_VIEW_TRIA_GRID);
    run.Command(ID_VIEW_TRIA_GRID);
    EXPECT_FALSE(view.Scene().LastFrameFromPicture());
    const QImage full = view.grabFramebuffer();
    ASSERT_FALSE(moving.isNull());
    EXPECT_TRUE(moving == full) << "the frame drawn while the piece moved differs from the full redraw";
    run.Release(pressed + QPointF(72.0, 40.0));
}

// The same, read back from the X server by the test itself: the pixels the
// player sees in the view's own window after a drag are those of a full
// redraw of the scene, at the view's size in device pixels.
TEST_F(Play, TheWindowShowsAfterADragWhatAFullRedrawShows)
{
    CKorvanView& view = run.View();
    QWindow* window = view.FrameWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isExposed());
    QScreen* screen = window->screen();
    auto onScreen = [&] { return screen->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32); };

    run.Command(ID_VIEW_TRIA_GRID);
    run.Command(ID_VIEW_INDICES);
    const QImage before = onScreen();
    const QPointF pressed = run.GrabPiece(1);
    for (int step = 1; step <= 12; ++step)
        run.MoveTo(pressed + QPointF(7.0 * step, 4.0 * step));
    EXPECT_TRUE(view.Scene().LastFrameFromPicture());
    QCoreApplication::processEvents();
    const QImage dragged = onScreen();

    run.Command(ID_VIEW_TRIA_GRID);
    run.Command(ID_VIEW_TRIA_GRID);
    EXPECT_FALSE(view.Scene().LastFrameFromPicture());
    QCoreApplication::processEvents();
    const QImage full = onScreen();

    ASSERT_FALSE(dragged.isNull());
    EXPECT_EQ(dragged.size(), view.size() * view.devicePixelRatio());
    EXPECT_FALSE(dragged == before) << "the drag did not reach the screen";
    EXPECT_TRUE(dragged == full) << "the window after the drag differs from the full redraw";
    run.Release(pressed + QPointF(84.0, 48.0));
}

TEST_F(Play, ThePiecesAreDrawnWhereTheViewPutsThem)
{
    Board& board = run.TheBoard();
    CKorvanView& view = run.View();
    const double ratio = view.devicePixelRatioF();
    auto pixel = [&](const QImage& image, QPointF at) { return image.pixelColor((at * ratio).toPoint()); };

    // Free pieces glow blue at every part's centre; the empty corner is dark.
    board.SelectPiece(Board::kDeselectAll);
    view.Render();
    QImage image = view.grabFramebuffer();
    for (Piece* piece : board.pieces)
        for (Tria* part : piece->parts) {
            const QColor c = pixel(image, run.PartOnScreen(*piece, *part));
            EXPECT_GT(c.blue(), 100) << "piece " << int(piece->number) << " part " << part->index;
            EXPECT_GT(c.blue(), c.green() + 40) << "piece " << int(piece->number) << " part " << part->index;
        }
    const QColor corner = pixel(image, run.Screen(board.viewWidth * 0.5f - 0.3f, board.GetHeight() * 0.5f - 0.3f));
    EXPECT_LT(corner.red() + corner.green() + corner.blue(), 30);

    // A placed piece turns green.
    run.PutPieceHome(4);
    ASSERT_EQ(board.PieceAt(4)->state, Piece::Placed);
    board.SelectPiece(Board::kDeselectAll);
    view.Render();
    image = view.grabFramebuffer();
    for (Tria* part : board.PieceAt(4)->parts) {
        const QColor c = pixel(image, run.PartOnScreen(*board.PieceAt(4), *part));
        EXPECT_GT(c.green(), c.blue() + 40) << "part " << part->index;
    }
}

TEST_F(Play, AFinishedDragSnapsAFittingPieceAndReportsProgress)
{
    Board& board = run.TheBoard();
    run.PutPieceHome(2);
    ASSERT_EQ(board.PieceAt(2)->state, Piece::Placed);
    const int percent = board.ProgressPercent();
    EXPECT_EQ(percent, 8 * 100 / 32);
    EXPECT_TRUE(WaitUntil([&] { return run.Frame().GetStatusBar().m_progress.value() == percent; }));
    EXPECT_EQ(run.App().GetCurrentLevel(), 137);
    EXPECT_FALSE(run.View().Timers().IsRunning(CKorvanView::TIMER_LOAD_LEVEL));
}

TEST_F(Play, APassivePreviewIgnoresInputAndKeepsItsPiecesTurning)
{
    // The main view of the run has built the shared display lists.
    CKorvanView preview(nullptr);
    preview.InitPreview();
    preview.resize(320, 240);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    ASSERT_TRUE(preview.Loader().LoadLevel(141));
    Board& board = *preview.GetBoard();
    EXPECT_EQ(board.turn.Angle(), 0);
    EXPECT_EQ(preview.GetRenderMode(), RenderMode::Preview);
    EXPECT_EQ(preview.cursor().shape(), Qt::ArrowCursor);
    Piece* first = board.PieceAt(1);
    ASSERT_EQ(board.current, first);
    const Vec3 where = board.PieceAt(2)->location;

    const QPoint at = preview.BoardToClient(board.PieceAt(2)->location.x, board.PieceAt(2)->location.y).toPoint();
    QTest::mousePress(preview.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(preview.windowHandle(), at + QPoint(40, 40));
    QTest::mouseRelease(preview.windowHandle(), Qt::LeftButton, Qt::NoModifier, at + QPoint(40, 40));
    QTest::keyClick(preview.windowHandle(), Qt::Key_Left);
    EXPECT_EQ(board.current, first);
    EXPECT_EQ(board.PieceAt(2)->location.x, where.x);
    EXPECT_FALSE(preview.Timers().IsRunning(CKorvanView::TIMER_FLIP_X));

    // Each tick of the redraw timer draws twice, and each preview frame turns
    // every piece 5 degrees.
    const int angle = board.PieceAt(2)->flipX.Angle();
    const long frames = preview.FramesDrawn();
    preview.StartPreviewRedraw();
    ASSERT_TRUE(WaitUntil([&] { return preview.FramesDrawn() >= frames + 6; }, 5000));
    const long drawn = preview.FramesDrawn() - frames;
    EXPECT_EQ((board.PieceAt(2)->flipX.Angle() - angle + 360) % 360, int(drawn * 5 % 360));

    // The pieces of the preview are drawn with the main view's display lists.
    const QImage image = preview.grabFramebuffer();
    int lit = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            lit += qBlue(image.pixel(x, y)) > 120 ? 1 : 0;
    EXPECT_GT(lit, 50);
}

}  // namespace ostrel::test
