// The Hint command: the outline of where the current piece goes, the status
// bar's answers, and searches dropped when the board changes under them.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <functional>
#include <set>

#include "GameRun.h"
#include "app/Resource.h"
#include "solver/BoardSnapshot.h"
#include "solver/PositionSolver.h"

namespace ostrel::test {

namespace {

// The hint's colour, after blending over whatever lies beneath.
bool IsHintColour(const QColor& c)
{
    return c.red() > 150 && c.blue() > 150 && c.green() < 110;
}

class Hint : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        run.Start();
    }

    CCtrlStatus& Status() { return run.Frame().GetStatusBar(); }
    bool Showing() { return !run.TheBoard().hintTrias.empty(); }

    // How many of the trias lie under the hint's colour in what the view shows.
    int TriasInHintColour(const std::vector<int>& trias)
    {
        CKorvanView& view = run.View();
        const QImage image = view.grabFramebuffer();
        const double ratio = view.devicePixelRatioF();
        int coloured = 0;
        for (int index : trias) {
            const Tria* t = run.TheBoard().TriaAt(index);
            EXPECT_NE(t, nullptr) << index;
            if (t && IsHintColour(image.pixelColor((run.Screen(t->x, t->y) * ratio).toPoint())))
                ++coloured;
        }
        return coloured;
    }

    GameRun run;
};

}  // namespace

TEST_F(Hint, TheViewMenuOffersItWithItsKey)
{
    QAction* action = run.Frame().FindCommand(ID_VIEW_HINT);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QLatin1String("&Hint"));
    EXPECT_EQ(action->statusTip(), QLatin1String("Show where the current piece goes"));
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_H));
    EXPECT_TRUE(action->isEnabled());
}

TEST_F(Hint, OutlinesWhereTheCurrentPieceGoesUntilTheNextMove)
{
    Board& board = run.TheBoard();
    Piece* first = board.PieceAt(1);
    ASSERT_EQ(board.current, first);
    // Nothing of the hint's colour anywhere on the board before.
    std::vector<int> all;
    for (Tria* t : board.trias)
        all.push_back(t->index);
    EXPECT_EQ(TriasInHintColour(all), 0);

    run.Key(Qt::Key_H);
    ASSERT_TRUE(WaitUntil([&] { return Showing(); }));
    EXPECT_TRUE(Status().currentMessage().startsWith(QLatin1String("Piece 1 fits the outline ")))
        << Status().currentMessage().toStdString();
    const std::vector<int> target = board.hintTrias;
    ASSERT_EQ(target.size(), std::size_t(first->parts.Count()));
    // Free trias, one for each part, which the mark covers while it shows.
    for (int index : target)
        EXPECT_EQ(board.TriaAt(index)->occupied, 0) << index;
    EXPECT_EQ(std::set<int>(target.begin(), target.end()).size(), target.size());
    EXPECT_EQ(TriasInHintColour(target), int(target.size()));
    // Only there: the other trias keep their own colours.
    std::vector<int> others;
    for (int index : all)
        if (std::find(target.begin(), target.end(), index) == target.end())
            others.push_back(index);
    EXPECT_EQ(TriasInHintColour(others), 0);

    // It stays while the player thinks, whatever draws meanwhile.
    QTest::qWait(2500);
    run.Command(ID_VIEW_SPIN);
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(board.hintTrias, target);
    EXPECT_EQ(TriasInHintColour(target), int(target.size()));
    // Clicking a piece, to choose it or another, is no move either.
    run.Release(run.GrabPiece(2));
    run.Release(run.GrabPiece(1));
    EXPECT_EQ(board.hintTrias, target);

    // Each kind of move takes it away, and the board shows as before.
    const struct {
        const char* what;
        std::function<void()> move;
    } moves[] = {
        {"drag",
         [&] {
             const QPointF from = run.GrabPiece(1);
             run.MoveTo(from + QPointF(6, 4));
             EXPECT_FALSE(Showing()) << "during the drag";
             run.Release(from + QPointF(6, 4));
         }},
        {"turn over with a key",
         [&] {
             run.Key(Qt::Key_Up);
             EXPECT_FALSE(Showing()) << "as the turn begins";
             WaitUntil([&] { return !run.View().Timers().IsRunning(CKorvanView::TIMER_FLIP_Y); });
         }},
        {"turn over with the red arrows",
         [&] {
             const QPointF handle = run.HandleOnScreen(0);
             run.Press(handle);
             run.Release(handle);
             WaitUntil([&] { return !run.View().Timers().IsRunning(CKorvanView::TIMER_FLIP_X); });
         }},
    };
    for (const auto& m : moves) {
        run.Release(run.GrabPiece(1));
        run.Key(Qt::Key_H);
        ASSERT_TRUE(WaitUntil([&] { return Showing(); })) << m.what;
        m.move();
        EXPECT_TRUE(board.hintTrias.empty()) << m.what;
        run.View().Render();
        EXPECT_EQ(TriasInHintColour(target), 0) << m.what;
    }
}

TEST_F(Hint, TheMessageSaysHowToTurnThePieceAndFollowingItPlacesIt)
{
    // Piece 3 of the first level (which no turn-over maps onto itself),
    // turned over beforehand in each of the four ways: the message names the
    // turns still needed, and doing what it says puts the piece on the outline.
    const int turnsBefore[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    std::set<QString> messages;
    for (const auto& before : turnsBefore) {
        SCOPED_TRACE(before[0] * 10 + before[1]);
        run.View().Loader().StartLevel(137);
        ASSERT_TRUE(run.WaitSettled());
        Board& board = run.TheBoard();
        Piece* piece = board.PieceAt(3);
        run.Release(run.GrabPiece(3));
        ASSERT_EQ(board.current, piece);
        if (before[0])
            run.TurnOver(Qt::Key_Left);
        if (before[1])
            run.TurnOver(Qt::Key_Down);

        run.Key(Qt::Key_H);
        ASSERT_TRUE(WaitUntil([&] { return Showing(); }));
        const QString message = Status().currentMessage();
        const QString prefix = QStringLiteral("Piece 3 fits the outline ");
        ASSERT_TRUE(message.startsWith(prefix)) << message.toStdString();
        const QString how = message.mid(prefix.size());
        messages.insert(how);
        const std::vector<int> outline = board.hintTrias;

        // Do as it says.
        if (how == QLatin1String("turned over left to right")) {
            run.TurnOver(Qt::Key_Right);
        } else if (how == QLatin1String("turned over top to bottom")) {
            run.TurnOver(Qt::Key_Up);
        } else if (how == QLatin1String("turned over both ways")) {
            run.TurnOver(Qt::Key_Left);
            run.TurnOver(Qt::Key_Down);
        } else {
            ASSERT_EQ(how, QLatin1String("as it lies"));
        }
        // Its first part onto the outline's first tria: the outline lists the
        // trias in the order of the parts.
        const Tria* goal = board.TriaAt(outline.front());
        ASSERT_NE(goal, nullptr);
        const QPointF from = run.GrabPiece(3);
        const QPointF shift = run.Screen(goal->x, goal->y) - run.PartOnScreen(*piece, *piece->parts.At(0));
        for (int i = 1; i <= 5; ++i)
            run.MoveTo(from + shift * (i / 5.0));
        run.Release(from + shift);
        EXPECT_EQ(piece->state, Piece::Placed);
        for (int index : outline)
            EXPECT_NE(board.TriaAt(index)->occupied, 0) << index;
    }
    // Turned beforehand in four ways, the piece needed four different answers.
    EXPECT_EQ(messages.size(), 4u);
}

TEST_F(Hint, WithoutACurrentPieceTheStatusBarAsksForOne)
{
    Board& board = run.TheBoard();
    // A press on the empty top right corner deselects.
    const QPointF empty = run.Screen(board.viewWidth * 0.5f - 0.6f, board.GetHeight() * 0.5f - 0.6f);
    run.Press(empty);
    run.Release(empty);
    ASSERT_EQ(board.current, nullptr);

    run.Key(Qt::Key_H);
    EXPECT_EQ(Status().currentMessage(), QLatin1String("Select a piece first"));
    EXPECT_FALSE(run.View().Hints().IsSearching());
    QTest::qWait(100);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(board.hintTrias.empty());
}

TEST_F(Hint, ASearchIsDroppedWhenThePlayerMovesAPiece)
{
    Board& board = run.TheBoard();
    // Holds the search back until the drag below is over.
    std::atomic<bool> open{false};
    std::atomic<bool> entered{false};
    std::atomic<bool> cancelSeen{false};
    run.View().Hints().SetSearchGate([&](const std::atomic<bool>& cancelled) {
        entered = true;
        for (int waited = 0; !open && waited < 20000; ++waited)
            QTest::qSleep(1);
        cancelSeen = cancelled.load();
    });

    run.Command(ID_VIEW_HINT);
    ASSERT_TRUE(WaitUntil([&] { return entered.load(); }));
    EXPECT_TRUE(run.View().Hints().IsSearching());

    const QPointF from = run.GrabPiece(2);
    run.MoveTo(from + QPointF(20, 10));
    EXPECT_FALSE(run.View().Hints().IsSearching());
    run.MoveTo(from + QPointF(40, 20));
    run.Release(from + QPointF(40, 20));

    open = true;
    ASSERT_TRUE(WaitUntil([&] { return run.View().Hints().DroppedAnswers() == 1; }));
    QTest::qWait(100);
    EXPECT_TRUE(cancelSeen.load());
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(board.hintTrias.empty());
    EXPECT_FALSE(Status().currentMessage().contains(QLatin1String("fits the outline")));
    EXPECT_NE(Status().currentMessage(), QLatin1String("No hint found in time"));

    // A search after it runs as usual, for the piece now current.
    run.View().Hints().SetSearchGate(nullptr);
    ASSERT_EQ(board.current, board.PieceAt(2));
    run.Key(Qt::Key_H);
    ASSERT_TRUE(WaitUntil([&] { return Showing(); }));
    EXPECT_TRUE(Status().currentMessage().startsWith(QLatin1String("Piece 2 fits the outline")));
    EXPECT_EQ(run.View().Hints().DroppedAnswers(), 1);
}

TEST_F(Hint, ALevelChangeDropsASearchAndTheOutline)
{
    Board& board = run.TheBoard();
    run.Key(Qt::Key_H);
    ASSERT_TRUE(WaitUntil([&] { return Showing(); }));
    ASSERT_FALSE(board.hintTrias.empty());

    std::atomic<bool> open{false};
    run.View().Hints().SetSearchGate([&](const std::atomic<bool>&) {
        for (int waited = 0; !open && waited < 20000; ++waited)
            QTest::qSleep(1);
    });
    run.Key(Qt::Key_H);
    EXPECT_TRUE(run.View().Hints().IsSearching());
    run.View().Loader().StartLevel(138);
    EXPECT_FALSE(run.View().Hints().IsSearching());
    open = true;
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(board.Rows(), 6);
    // The new board has no outline of the old one's.
    EXPECT_TRUE(board.hintTrias.empty());
    EXPECT_TRUE(WaitUntil([&] { return run.View().Hints().DroppedAnswers() == 1; }));
}

namespace {

// A position of a level that cannot be completed: two pieces put where two
// different solutions have them, in a combination that no solution has.
struct Spoilt {
    Move a, b;
};

bool FindSpoilt(const Board& board, Spoilt& out)
{
    const BoardSnapshot snapshot = BoardSnapshot::Take(board);
    std::vector<std::vector<Move>> solutions;
    PositionSolver(snapshot).Solve(ExactCover::Limits{0, 0, nullptr}, [&](const std::vector<Move>& moves) {
        solutions.push_back(moves);
        return true;
    });
    auto cover = [](const Move& m) { return std::set<int>(m.trias.begin(), m.trias.end()); };
    for (std::size_t p = 0; p < snapshot.pieces.size(); ++p)
        for (std::size_t q = p + 1; q < snapshot.pieces.size(); ++q)
            for (const auto& s1 : solutions)
                for (const auto& s2 : solutions) {
                    std::set<int> both = cover(s1[p]);
                    both.insert(s2[q].trias.begin(), s2[q].trias.end());
                    if (both.size() != s1[p].trias.size() + s2[q].trias.size())
                        continue;
                    bool together = false;
                    for (const auto& s : solutions)
                        together = together || (cover(s[p]) == cover(s1[p]) && cover(s[q]) == cover(s2[q]));
                    if (!together) {
                        out = {s1[p], s2[q]};
                        return true;
                    }
                }
    return false;
}

}  // namespace

TEST_F(Hint, PlacedPiecesThatBlockEverySolutionAreNamedForLifting)
{
    run.View().Loader().StartLevel(139);
    ASSERT_TRUE(run.WaitSettled());
    Board& board = run.TheBoard();
    Spoilt spoilt;
    ASSERT_TRUE(FindSpoilt(board, spoilt));

    // The player puts the two pieces there.
    for (const Move* move : {&spoilt.a, &spoilt.b}) {
        Piece* piece = board.PieceAt(move->piece);
        ASSERT_NE(piece, nullptr);
        const QPointF at = run.GrabPiece(move->piece);
        run.Release(at);
        if (piece->flipX.IsFlipped() != move->flipX)
            run.TurnOver(Qt::Key_Left);
        if (piece->flipY.IsFlipped() != move->flipY)
            run.TurnOver(Qt::Key_Up);
        const QPointF from = run.GrabPiece(move->piece);
        const QPointF to = from + run.Screen(move->x, move->y) - run.Screen(piece->location.x, piece->location.y);
        for (int i = 1; i <= 5; ++i)
            run.MoveTo(from + (to - from) * (i / 5.0));
        run.Release(to);
        ASSERT_EQ(piece->state, Piece::Placed) << "piece " << move->piece;
    }

    // Any piece still free, made current.
    int freePiece = 0;
    for (Piece* piece : board.pieces)
        if (piece->state != Piece::Placed && !freePiece)
            freePiece = piece->number;
    ASSERT_NE(freePiece, 0);
    run.Release(run.GrabPiece(freePiece));

    run.Key(Qt::Key_H);
    const QString prefix = QStringLiteral("The placed pieces cannot all stay: lift piece ");
    ASSERT_TRUE(WaitUntil([&] { return Status().currentMessage().startsWith(prefix); }))
        << Status().currentMessage().toStdString();
    const int named = Status().currentMessage().mid(prefix.size()).toInt();
    EXPECT_TRUE(named == spoilt.a.piece || named == spoilt.b.piece) << named;
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(board.hintTrias.empty());
}

}  // namespace ostrel::test
