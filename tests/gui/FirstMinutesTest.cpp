// A player's first minutes: the welcome card, zoom and full screen, Gather in
// a narrow window, the piece a hint names, and labels at any screen scale;
// played with real mouse and key events.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "GameRun.h"
#include "app/Resource.h"
#include "model/PieceOutline.h"
#include "model/VisibleArea.h"
#include "render/TileGeometry.h"

namespace ostrel::test {

namespace {

// How many pixels differ between two pictures of the same size.
int PixelsDiffering(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return differing;
}

bool OverAnyTria(const Board& board, const Piece& piece)
{
    const PieceOutline outline(piece);
    for (const Tria* t : board.trias) {
        const PieceOutline::Triangle tria = PieceOutline::TriangleAt(t->x, t->y, t->orientation);
        for (const PieceOutline::Triangle& part : outline.Triangles())
            if (PieceOutline::Overlap(part, tria, 0.0f))
                return true;
    }
    return false;
}

}  // namespace

TEST(Welcome, TheFirstStartShowsTheCardUntilAClickAndNoLaterStartDoes)
{
    ClearSettings();
    {
        GameRun run;
        run.allowWelcome = true;
        run.Start();
        CKorvanView& view = run.View();
        ASSERT_TRUE(view.WelcomeShown());
        const QImage withCard = view.grabFramebuffer();
        ASSERT_FALSE(withCard.isNull());

        // A click where nothing lies takes it away, and the frame shows the
        // board without it: a good part of the view changes.
        run.Press(QPointF(4, 4));
        run.Release(QPointF(4, 4));
        EXPECT_FALSE(view.WelcomeShown());
        const QImage without = view.grabFramebuffer();
        EXPECT_GT(PixelsDiffering(withCard, without), withCard.width() * withCard.height() / 20);
        EXPECT_EQ(StoredInt(QStringLiteral("user/welcome_shown")), 1);
        // That click did nothing else: piece 1 is still current, and the H
        // the card names gives its hint.
        Board& board = run.TheBoard();
        ASSERT_NE(board.current, nullptr);
        EXPECT_EQ(board.current->number, 1);
        EXPECT_EQ(board.current->selected, 1);
        run.Key(Qt::Key_H);
        EXPECT_TRUE(WaitUntil([&] {
            return run.Frame().GetStatusBar().currentMessage().startsWith(QLatin1String("Piece 1 fits the outline"));
        })) << run.Frame().GetStatusBar().currentMessage().toStdString();

        // A click on the card only takes it away too; one on a piece beside
        // the card takes that piece as well.
        const double ratio = view.devicePixelRatioF();
        auto onCard = [&](QPointF at) { return view.WelcomeArea().contains((at * ratio).toPoint()); };
        run.Command(ID_HELP_HOW_TO_PLAY);
        ASSERT_TRUE(WaitUntil([&] { return !view.WelcomeArea().isEmpty(); }));
        QPointF beside;
        int besideNumber = 0;
        for (Piece* piece : board.pieces) {
            for (Tria* part : piece->parts) {
                const QPointF at = run.PartOnScreen(*piece, *part);
                if (!besideNumber && piece->number != 1 && view.rect().contains(at.toPoint()) && !onCard(at)) {
                    beside = at;
                    besideNumber = piece->number;
                }
            }
        }
        ASSERT_NE(besideNumber, 0) << "no piece shows beside the card";
        struct Case {
            QPointF at;
            int current;  // after the click
        };
        const Case cases[] = {{QPointF(view.width() / 2.0, view.height() / 2.0), 1}, {beside, besideNumber}};
        for (const Case& c : cases) {
            if (!view.WelcomeShown())
                run.Command(ID_HELP_HOW_TO_PLAY);
            ASSERT_TRUE(view.WelcomeShown());
            EXPECT_EQ(onCard(c.at), c.current == 1);
            const Vec3 was = board.PieceAt(c.current)->location;
            run.Press(c.at);
            run.Release(c.at);
            EXPECT_FALSE(view.WelcomeShown());
            ASSERT_NE(board.current, nullptr);
            EXPECT_EQ(int(board.current->number), c.current);
            EXPECT_EQ(board.PieceAt(c.current)->location.x, was.x) << "a click moves nothing";
        }
        run.prompter.answers = {false};
        run.Quit();
    }
    {
        GameRun run;
        run.allowWelcome = true;
        run.Start();
        EXPECT_FALSE(run.View().WelcomeShown());
        const QImage plain = run.View().grabFramebuffer();
        // Help > How to Play shows it again; a key takes it away.
        run.Command(ID_HELP_HOW_TO_PLAY);
        EXPECT_TRUE(run.View().WelcomeShown());
        EXPECT_GT(PixelsDiffering(plain, run.View().grabFramebuffer()), 0);
        run.Key(Qt::Key_Shift);
        EXPECT_FALSE(run.View().WelcomeShown());
        EXPECT_EQ(PixelsDiffering(plain, run.View().grabFramebuffer()), 0);
        run.prompter.answers = {false};
        run.Quit();
    }
}

namespace {

class PlayZoom : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        run.Start();
    }

    // The pointer rests over the view at the view's point at.
    void PointerAt(QPointF at)
    {
        QCursor::setPos(run.View().mapToGlobal(at.toPoint()));
        WaitUntil([&] { return run.View().mapFromGlobal(QCursor::pos()) == at.toPoint(); }, 2000);
    }

    GameRun run;
};

}  // namespace

TEST_F(PlayZoom, TheViewMenuOffersZoomFitAndFullScreenWithTheirKeys)
{
    struct Case {
        int id;
        QList<QKeySequence> keys;
    };
    const Case cases[] = {
        {ID_VIEW_ZOOM_IN, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {ID_VIEW_ZOOM_OUT, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
        {ID_VIEW_FIT, {QKeySequence(Qt::CTRL | Qt::Key_0)}},
        {ID_VIEW_FULL_SCREEN, {QKeySequence(Qt::Key_F11)}},
    };
    for (const Case& c : cases) {
        QAction* action = run.Frame().FindCommand(c.id);
        ASSERT_NE(action, nullptr) << c.id;
        EXPECT_EQ(action->shortcuts(), c.keys) << c.id;
    }
}

TEST_F(PlayZoom, ZoomKeepsThePointUnderThePointerAndFitGivesBackTheSameFrame)
{
    CKorvanView& view = run.View();
    Board& board = run.TheBoard();
    const QImage fitted = view.grabFramebuffer();
    ASSERT_FALSE(fitted.isNull());

    // Ctrl++ with the pointer over a part of piece 2: that part stays there.
    Piece* piece = board.PieceAt(2);
    const Tria* part = piece->parts.At(0);
    const QPointF under = run.PartOnScreen(*piece, *part);
    PointerAt(under);
    run.Key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(view.Zoom(), CKorvanView::kZoomStep);
    EXPECT_NEAR(run.PartOnScreen(*piece, *part).x(), under.x(), 1.0);
    EXPECT_NEAR(run.PartOnScreen(*piece, *part).y(), under.y(), 1.0);
    EXPECT_GT(PixelsDiffering(fitted, view.grabFramebuffer()), 0);

    // The wheel with Ctrl zooms too, about where it turns; without Ctrl it does not.
    const QPointF at = under;
    auto wheel = [&](Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(at, view.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    };
    wheel(Qt::NoModifier);
    EXPECT_FLOAT_EQ(view.Zoom(), CKorvanView::kZoomStep);
    wheel(Qt::ControlModifier);
    EXPECT_FLOAT_EQ(view.Zoom(), CKorvanView::kZoomStep * CKorvanView::kZoomStep);
    EXPECT_NEAR(run.PartOnScreen(*piece, *part).x(), under.x(), 1.0);
    EXPECT_NEAR(run.PartOnScreen(*piece, *part).y(), under.y(), 1.0);

    // Ctrl+0: the picture before any zoom, pixel for pixel.
    run.Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(view.Zoom(), 1.0f);
    EXPECT_EQ(PixelsDiffering(fitted, view.grabFramebuffer()), 0);
}

TEST_F(PlayZoom, ADragAtZoomKeepsThePieceUnderThePointerAndPicksExactly)
{
    CKorvanView& view = run.View();
    Board& board = run.TheBoard();
    PointerAt(QPointF(view.width() / 2.0, view.height() / 2.0));
    run.Key(Qt::Key_Plus, Qt::ControlModifier);
    run.Key(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_GT(view.Zoom(), 1.5f);

    // A piece still in sight, grabbed by one of its parts.
    int number = 0;
    for (Piece* piece : board.pieces)
        for (Tria* part : piece->parts)
            if (!number && view.rect().adjusted(20, 20, -80, -80).contains(run.PartOnScreen(*piece, *part).toPoint()))
                number = piece->number;
    ASSERT_NE(number, 0) << "no piece in sight at this zoom";
    Piece* piece = board.PieceAt(number);
    const QPointF from = run.GrabPiece(number);
    ASSERT_EQ(board.current, piece);
    const QPointF start = run.Screen(piece->location.x, piece->location.y);
    const QPointF by(37, 23);
    for (int i = 1; i <= 4; ++i)
        run.MoveTo(from + by * (i / 4.0));
    const QPointF moved = run.Screen(piece->location.x, piece->location.y) - start;
    EXPECT_NEAR(moved.x(), by.x(), 0.5);
    EXPECT_NEAR(moved.y(), by.y(), 0.5);
    run.Release(from + by);

    // A piece let go out of sight comes back into what the zoomed view shows.
    const QPointF grab = run.GrabPiece(number);
    run.MoveTo(QPointF(-view.width() * 0.4, grab.y()));
    run.MoveTo(QPointF(-view.width() * 0.8, grab.y()));
    run.Release(QPointF(-view.width() * 0.8, grab.y()));
    EXPECT_TRUE(view.Sight().Holds(*piece, VisibleArea::kEdgeMargin - 1e-3f));
    for (Tria* part : piece->parts)
        EXPECT_TRUE(view.rect().contains(run.PartOnScreen(*piece, *part).toPoint()));
}

TEST_F(PlayZoom, F11FillsTheScreenAndF11AgainRestoresTheWindow)
{
    CMainFrame& frame = run.Frame();
    const QRect normal = frame.geometry();
    const QRect screen = frame.screen()->geometry();
    ASSERT_NE(normal.size(), screen.size());
    run.Key(Qt::Key_F11);
    ASSERT_TRUE(WaitUntil([&] { return frame.frameGeometry() == screen; }, 5000))
        << "at " << frame.frameGeometry().x() << "," << frame.frameGeometry().y() << " "
        << frame.frameGeometry().width() << "x" << frame.frameGeometry().height();
    EXPECT_TRUE(frame.FindCommand(ID_VIEW_FULL_SCREEN)->isChecked());
    // The view fills it below the menu and above the status bar, and draws.
    EXPECT_EQ(run.View().width(), screen.width());
    EXPECT_FALSE(run.View().grabFramebuffer().isNull());
    run.Key(Qt::Key_F11);
    ASSERT_TRUE(WaitUntil([&] { return frame.geometry() == normal; }, 5000));
    EXPECT_FALSE(frame.FindCommand(ID_VIEW_FULL_SCREEN)->isChecked());
}

// At scale 1 only: a window 500 pixels wide.
using NarrowWindow = PlayZoom;

TEST_F(NarrowWindow, GatherLaysNoPieceOverTheBoard)
{
    CKorvanView& view = run.View();
    Board& board = run.TheBoard();
    // The largest board, whose pieces need the most room.
    view.Loader().StartLevel(148);
    ASSERT_TRUE(run.WaitSettled());
    run.Frame().resize(500, run.Frame().height());
    ASSERT_TRUE(WaitUntil([&] { return run.Frame().width() == 500 && board.viewWidth < board.GetHeight(); }));
    // Out of sight the pieces stand beside the board now.
    int outside = 0;
    for (Piece* piece : board.pieces)
        outside += view.Sight().Holds(*piece, 0.0f) ? 0 : 1;
    ASSERT_GT(outside, 0);

    run.Command(ID_VIEW_GATHER);
    EXPECT_LT(view.Zoom(), 1.0f) << "the view widened to make room";
    const VisibleArea sight = view.Sight();
    for (Piece* piece : board.pieces) {
        EXPECT_TRUE(sight.Holds(*piece, 0.0f)) << "piece " << int(piece->number);
        EXPECT_FALSE(OverAnyTria(board, *piece)) << "piece " << int(piece->number);
        for (Tria* part : piece->parts)
            EXPECT_TRUE(view.rect().contains(run.PartOnScreen(*piece, *part).toPoint()))
                << "piece " << int(piece->number);
    }
    // Fit gives back the fitted picture; the pieces stay where Gather put them.
    const Vec3 kept = board.PieceAt(1)->location;
    run.Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(view.Zoom(), 1.0f);
    EXPECT_EQ(board.PieceAt(1)->location.x, kept.x);
}

namespace {

class PlayLabels : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        run.Start();
    }

    GameRun run;
};

}  // namespace

// Run at scale 1 and at scale 2: the labels' glyphs are as many device
// pixels tall as the scale times their height.
TEST_F(PlayLabels, IndexLabelsAreSizedForTheScreensScale)
{
    CKorvanView& view = run.View();
    Board& board = run.TheBoard();
    const int scale = int(std::lround(view.devicePixelRatioF()));
    const QImage before = view.grabFramebuffer();
    run.Command(ID_VIEW_INDICES);
    const QImage image = view.grabFramebuffer();
    const double ratio = view.devicePixelRatioF();
    int measured = 0;
    for (const Tria* t : board.trias) {
        // The first digit's column, a little wider, and a little taller.
        const QPoint centre = (run.Screen(t->x, t->y) * ratio).toPoint();
        int top = 1 << 20, bottom = -1;
        for (int y = centre.y() - 8 * scale - 4; y <= centre.y() + 8 * scale + 4; ++y)
            for (int x = centre.x() - 4 * scale - 1; x <= centre.x() + 4 * scale; ++x)
                if (image.rect().contains(x, y) && image.pixelColor(x, y) == QColor(0, 255, 255)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (bottom < 0)
            continue;
        EXPECT_EQ(bottom - top + 1, kGlyphHeight * scale) << "tria " << t->index;
        ++measured;
    }
    EXPECT_GT(measured, board.trias.Count() / 2);

    // The pieces' numbers are there too, in white just left of each piece's middle.
    int piecesNumbered = 0;
    for (const Piece* piece : board.pieces) {
        const QPoint middle = (run.Screen(piece->location.x, piece->location.y) * ratio).toPoint();
        const QRect around(middle - QPoint(30 * scale, 8 * scale), QSize(32 * scale, 16 * scale));
        int whiteBefore = 0, whiteAfter = 0;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                if (image.rect().contains(x, y)) {
                    whiteBefore += before.pixelColor(x, y) == QColor(255, 255, 255) ? 1 : 0;
                    whiteAfter += image.pixelColor(x, y) == QColor(255, 255, 255) ? 1 : 0;
                }
        piecesNumbered += whiteAfter > whiteBefore + 4 * scale * scale ? 1 : 0;
    }
    EXPECT_EQ(piecesNumbered, board.pieces.Count());
}

TEST_F(PlayLabels, ThePieceAHintNamesGlowsUntilTheNextMove)
{
    CKorvanView& view = run.View();
    Board& board = run.TheBoard();
    Piece* piece = board.PieceAt(1);
    ASSERT_EQ(board.current, piece);
    const QImage before = view.grabFramebuffer();
    const double ratio = view.devicePixelRatioF();
    auto partsChanged = [&](const QImage& a, const QImage& b) {
        int changed = 0;
        for (const Tria* part : piece->parts) {
            const QPoint at = (run.PartOnScreen(*piece, *part) * ratio).toPoint();
            changed += a.pixel(at) != b.pixel(at) ? 1 : 0;
        }
        return changed;
    };

    run.Key(Qt::Key_H);
    ASSERT_TRUE(WaitUntil([&] { return !board.hintTrias.empty(); }));
    ASSERT_TRUE(run.Frame().GetStatusBar().currentMessage().startsWith(QLatin1String("Piece 1 ")));
    EXPECT_EQ(piece->named, 1);
    const QImage glowing = view.grabFramebuffer();
    EXPECT_EQ(partsChanged(before, glowing), piece->parts.Count()) << "every part of piece 1 glows";

    // The next move ends the hint and the glow.
    const QPointF from = run.GrabPiece(1);
    run.MoveTo(from + QPointF(3, 0));
    run.MoveTo(from);
    run.Release(from);
    EXPECT_EQ(piece->named, 0);
    EXPECT_EQ(partsChanged(before, view.grabFramebuffer()), 0);
}

}  // namespace ostrel::test
