// The puzzle designer as a player uses it: painting pieces with the mouse and
// the keyboard, the live verdict, playing the design, saving it, opening it
// again in the designer, and passing the puzzle on as a code.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cmath>
#include <functional>
#include <set>

#include "GameRun.h"
#include "ModalDialog.h"
#include "app/CDesignCanvas.h"
#include "app/CDesignerWindow.h"
#include "app/CGameSession.h"
#include "app/CPuzzleCodeDlg.h"
#include "app/Resource.h"
#include "document/PuzzleCode.h"
#include "document/PuzzleDescription.h"
#include "model/PuzzleDesign.h"
#include "solver/BoardSnapshot.h"
#include "solver/PositionSolver.h"

namespace ostrel::test {

namespace {

using Pieces = std::vector<std::vector<int>>;

// A 2 x 8 design of four pieces that tiles its board in exactly two ways:
// the puzzle and its mirror.
const Pieces kTwoWays = {{13, 29, 30},
                         {7, 8, 14, 15, 16, 23, 24, 31, 32},
                         {1, 2, 3, 9, 10, 17, 18, 25, 26},
                         {4, 5, 6, 11, 12, 19, 20, 21, 22, 27, 28}};

// How long the verdict may take on a busy machine with the sanitizers on.
constexpr int kVerdictTimeout = 60000;

class Designer : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        run.Start();
    }

    CDesignerWindow& OpenDesigner()
    {
        run.Command(ID_FILE_DESIGN_PUZZLE);
        CDesignerWindow* designer = run.Frame().GetDesigner();
        EXPECT_NE(designer, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(designer));
        return *designer;
    }

    static QPoint At(QPointF point) { return point.toPoint(); }

    // Two trias share an edge when their centres are a third of a tria's
    // height apart, twice over.
    static bool Neighbours(const CDesignCanvas& canvas, int a, int b)
    {
        const QPolygonF corners = canvas.TriaPolygon(a);
        const double edge = QLineF(corners[0], corners[1]).length();
        const double apart = QLineF(canvas.TriaCentre(a), canvas.TriaCentre(b)).length();
        return std::fabs(apart - edge / std::sqrt(3.0)) < 1.5;
    }

    // A walk over a connected piece that steps only between trias sharing an
    // edge, so that a straight drag between steps stays inside the piece.
    static std::vector<int> Walk(const CDesignCanvas& canvas, const std::vector<int>& trias)
    {
        std::vector<int> walk;
        std::set<int> seen;
        std::function<void(int)> visit = [&](int at) {
            seen.insert(at);
            walk.push_back(at);
            for (int next : trias)
                if (!seen.count(next) && Neighbours(canvas, at, next)) {
                    visit(next);
                    walk.push_back(at);  // and back, to go on from here
                }
        };
        visit(trias.front());
        EXPECT_EQ(seen.size(), trias.size()) << "the piece is not connected";
        return walk;
    }

    // One stroke of the mouse through trias, pressed on the first.
    static void Stroke(CDesignCanvas& canvas, const std::vector<int>& trias, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(&canvas, button, Qt::NoModifier, At(canvas.TriaCentre(trias.front())));
        for (int index : trias) {
            QMouseEvent move(QEvent::MouseMove, canvas.TriaCentre(index), canvas.mapToGlobal(canvas.TriaCentre(index)),
                             Qt::NoButton, button, Qt::NoModifier);
            QApplication::sendEvent(&canvas, &move);
        }
        QTest::mouseRelease(&canvas, button, Qt::NoModifier, At(canvas.TriaCentre(trias.back())));
    }

    // Paints the pieces by mouse, each after New Piece (its button clicked).
    static void PaintByMouse(CDesignerWindow& designer, const Pieces& pieces)
    {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                designer.Command("newPiece")->trigger();
            Stroke(designer.Canvas(), Walk(designer.Canvas(), pieces[i]));
        }
    }

    static bool WaitForVerdict(CDesignerWindow& designer)
    {
        return WaitUntil([&] { return designer.VerdictCurrent(); }, kVerdictTimeout);
    }

    static Pieces PiecesOf(const Board& board)
    {
        PuzzleDescription puzzle;
        std::string why;
        EXPECT_TRUE(PuzzleDescription::FromBoard(board, puzzle, why)) << why;
        Pieces pieces;
        for (const PuzzleDescription::PieceStart& piece : puzzle.pieces)
            pieces.push_back(piece.trias);
        return pieces;
    }

    // Plays a move the solver planned with the mouse: the piece turned over
    // as the move has it, then dragged there by one of its parts.
    void PlayMove(const Move& move)
    {
        Piece* piece = run.TheBoard().PieceAt(move.piece);
        ASSERT_NE(piece, nullptr);
        if (piece->flipX.IsFlipped() != move.flipX || piece->flipY.IsFlipped() != move.flipY) {
            run.Release(run.GrabPiece(move.piece));
            if (piece->flipX.IsFlipped() != move.flipX)
                run.TurnOver(Qt::Key_Left);
            if (piece->flipY.IsFlipped() != move.flipY)
                run.TurnOver(Qt::Key_Up);
        }
        const QPointF from = run.GrabPiece(move.piece);
        const Tria* part = nullptr;
        for (Tria* candidate : piece->parts)
            if (QLineF(run.PartOnScreen(*piece, *candidate), from).length() < 0.5)
                part = candidate;
        ASSERT_NE(part, nullptr);
        const Vec3 where = piece->PartLocation(*part);
        const QPointF to = run.Screen(where.x + move.x - piece->location.x, where.y + move.y - piece->location.y);
        constexpr int kSteps = 6;
        for (int i = 1; i <= kSteps; ++i)
            run.MoveTo(from + (to - from) * (double(i) / kSteps));
        run.Release(to);
        EXPECT_EQ(piece->state, Piece::Placed) << "piece " << move.piece;
    }

    // Exit by its key, once the game window is active again after a dialog.
    static void QuitFromTheGame(GameRun& game)
    {
        game.Frame().activateWindow();
        ASSERT_TRUE(WaitUntil([&] { return game.Frame().isActiveWindow(); }, 5000));
        game.Quit();
    }

    GameRun run;
};

TEST_F(Designer, APuzzleDesignedByMouseIsJudgedPlayedSolvedSavedAndOpenedAgain)
{
    CDesignerWindow& designer = OpenDesigner();
    // The game starts on a 2 x 8 level, and the designer on its size.
    ASSERT_EQ(designer.Design().Rows(), 2);
    ASSERT_EQ(designer.Design().Cols(), 8);
    EXPECT_TRUE(designer.SizeBox()->currentText().startsWith(QStringLiteral("2 rows × 8 columns")));

    PaintByMouse(designer, kTwoWays);
    EXPECT_EQ(designer.Design().Pieces(), kTwoWays);
    ASSERT_TRUE(WaitForVerdict(designer));
    EXPECT_TRUE(designer.SummaryText().startsWith(QStringLiteral("2 ways"))) << designer.SummaryText().toStdString();
    EXPECT_TRUE(designer.SummaryText().contains(QStringLiteral("the puzzle and its mirror")));
    EXPECT_TRUE(designer.SummaryIsGood());
    EXPECT_TRUE(designer.NotesText().contains(QStringLiteral("Every tria is in a piece.")));
    EXPECT_TRUE(designer.NotesText().contains(QStringLiteral("Each piece is connected.")));

    // Play: the game on the board may be saved first (no), then the design
    // turns in as a game of its own.
    run.prompter.answers = {false};
    QTest::mouseClick(designer.findChild<QPushButton*>(QStringLiteral("designPlay")), Qt::LeftButton);
    ASSERT_TRUE(
        WaitUntil([&] { return run.Frame().GetSession().OnBoard().GetKind() == PuzzleOnBoard::Kind::Designed; }));
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_FALSE(designer.isVisible());
    EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("Designed 2×8, 4 pieces — Ostrel"));
    EXPECT_EQ(PiecesOf(run.TheBoard()), kTwoWays);
    for (const Piece* piece : run.TheBoard().pieces)
        EXPECT_NE(piece->state, Piece::Placed) << "piece " << piece->number << " starts on the board";

    // Its code holds the design's pieces where Play laid them out.
    PuzzleDescription laidOut;
    std::string why;
    ASSERT_TRUE(PuzzleDescription::FromBoard(run.TheBoard(), laidOut, why)) << why;
    run.Command(ID_FILE_COPY_CODE);
    const PuzzleCode::Decoded copied = PuzzleCode::Decode(QApplication::clipboard()->text().toStdString());
    ASSERT_TRUE(copied.ok) << copied.error;
    EXPECT_EQ(copied.puzzle, laidOut);

    // Solved by the moves the solver plans, as ostrel-cli solve prints them.
    const PositionSolver::Result solution =
        PositionSolver(BoardSnapshot::Take(run.TheBoard())).Solve(ExactCover::Limits{});
    ASSERT_TRUE(solution.Solvable());
    for (const Move& move : solution.moves)
        PlayMove(move);
    EXPECT_TRUE(run.TheBoard().IsSolved());
    // The solved design stays on the board, and Back to Design returns.
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(run.Frame().GetSession().OnBoard().GetKind(), PuzzleOnBoard::Kind::Designed);

    const QString path = QDir(FreshFolder(QStringLiteral("designs"))).filePath(QStringLiteral("two-ways.otr"));
    run.prompter.saveChoices = {path};
    run.Command(ID_FILE_SAVE_AS);
    ASSERT_TRUE(QFileInfo::exists(path));

    run.Command(ID_FILE_BACK_TO_DESIGN);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&designer));
    // Another design is given up (not saved: No) for the saved one.
    designer.Command("newPiece")->trigger();
    Stroke(designer.Canvas(), {13, 14});
    run.prompter.answers = {false};
    run.prompter.openChoices = {path};
    designer.Command("open")->trigger();
    EXPECT_EQ(designer.Design().Pieces(), kTwoWays);
    EXPECT_EQ(designer.Design().CurrentPiece(), 5) << "painting goes on with a piece of its own";
    ASSERT_TRUE(WaitForVerdict(designer));
    EXPECT_TRUE(designer.SummaryIsGood());

    // The code copied while playing opens the same puzzle in a new run: the
    // dialog offers the code on the clipboard.
    QuitFromTheGame(run);
    GameRun friendsRun;
    friendsRun.Start();
    bool shown = false;
    WhenDialogShows<CPuzzleCodeDlg>(
        [&](CPuzzleCodeDlg& dlg) {
            EXPECT_EQ(dlg.CodeText(), QApplication::clipboard()->text());
            dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        },
        &shown);
    friendsRun.prompter.answers = {false};
    friendsRun.Command(ID_FILE_OPEN_CODE);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(
        WaitUntil([&] { return friendsRun.Frame().GetSession().OnBoard().GetKind() == PuzzleOnBoard::Kind::Code; }));
    ASSERT_TRUE(friendsRun.WaitSettled());
    PuzzleDescription opened;
    ASSERT_TRUE(PuzzleDescription::FromBoard(friendsRun.TheBoard(), opened, why)) << why;
    EXPECT_EQ(opened, laidOut);
    EXPECT_EQ(friendsRun.Frame().windowTitle(), QStringLiteral("Puzzle code 2×8, 4 pieces — Ostrel"));
    friendsRun.prompter.answers = {false};
    QuitFromTheGame(friendsRun);
}

TEST_F(Designer, KeyboardPaintsUndoAndRedoTakeStrokesBackAndAnErasedTriaLeavesAHole)
{
    CDesignerWindow& designer = OpenDesigner();
    PuzzleDesign& design = designer.Design();
    CDesignCanvas& canvas = designer.Canvas();
    canvas.setFocus();
    ASSERT_TRUE(WaitUntil([&] { return canvas.hasFocus(); }));

    // The cursor starts on tria 1, top left; Right, Space, Down, Space paint
    // it, its right-hand neighbour and the tria below that.
    QTest::keyClick(&canvas, Qt::Key_Space);
    QTest::keyClick(&canvas, Qt::Key_Right);
    QTest::keyClick(&canvas, Qt::Key_Space);
    QTest::keyClick(&canvas, Qt::Key_Down);
    QTest::keyClick(&canvas, Qt::Key_Space);
    int row = 0, place = 0;
    design.RowAndPlace(design.Cursor(), row, place);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(place, 1);
    EXPECT_EQ(design.Pieces(), (Pieces{{1, 9, 17}}));

    // Each Space was a stroke of its own; the designer window's keys undo them.
    QTest::keyClick(&designer, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(design.Pieces(), (Pieces{{1, 17}}));
    QTest::keyClick(&designer, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(design.Pieces(), (Pieces{{1}}));
    QTest::keyClick(&designer, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(design.Pieces(), (Pieces{{1, 17}}));

    // A mouse stroke is one step, however many trias it crosses.
    designer.Command("newPiece")->trigger();
    Stroke(canvas, {2, 18, 3, 19});
    EXPECT_EQ(design.Pieces(), (Pieces{{1, 17}, {2, 3, 18, 19}}));
    designer.Command("undo")->trigger();
    EXPECT_EQ(design.Pieces(), (Pieces{{1, 17}}));
    designer.Command("redo")->trigger();
    EXPECT_EQ(design.Pieces(), (Pieces{{1, 17}, {2, 3, 18, 19}}));

    // The right button erases, whatever the tool; so does the eraser.
    Stroke(canvas, {3}, Qt::RightButton);
    EXPECT_EQ(design.OwnerOf(3), PuzzleDesign::kNoPiece);
    EXPECT_EQ(design.CurrentTool(), PuzzleDesign::Tool::Paint);
    designer.Command("eraser")->trigger();
    Stroke(canvas, {18});
    EXPECT_EQ(design.Pieces(), (Pieces{{1, 17}, {2, 19}}));
    ASSERT_TRUE(WaitForVerdict(designer));
    EXPECT_TRUE(designer.SummaryText().contains(QStringLiteral("28 trias in no piece")))
        << designer.SummaryText().toStdString();
    EXPECT_TRUE(designer.NotesText().contains(QStringLiteral("Piece 2 is in parts that do not share an edge.")))
        << designer.NotesText().toStdString();
    EXPECT_FALSE(designer.SummaryIsGood());

    // With trias in no piece the board could never be covered: no Play.
    EXPECT_FALSE(designer.Command("play")->isEnabled());

    // A design never saved is not lost without a word when the game ends.
    ASSERT_TRUE(designer.HasUnsavedChanges());
    run.prompter.answers = {false, false};
    QuitFromTheGame(run);
    ASSERT_EQ(run.prompter.questions.size(), 2);
    EXPECT_EQ(run.prompter.questions[0], QStringLiteral("Do you want to save the puzzle you are designing?"));
}

// Every way an unsaved design gives way (Open Design, another board size,
// closing the designer) asks first, as the game's save question does:
// Cancel keeps the design and the window, No gives it up, Yes saves it first.
TEST_F(Designer, OpeningAnotherSizeAndClosingAskToSaveAnUnsavedDesignFirst)
{
    CDesignerWindow& designer = OpenDesigner();
    const QDir folder(FreshFolder(QStringLiteral("asked")));
    const QString other = folder.filePath(QStringLiteral("other.otr"));
    Stroke(designer.Canvas(), {1, 9});
    const Pieces inOther = designer.Design().Pieces();
    QString why;
    ASSERT_TRUE(designer.SaveDesign(other, &why)) << why.toStdString();
    ASSERT_FALSE(designer.HasUnsavedChanges());

    enum class Way { Open, Size, Close };
    using Answer = Prompter::Answer;
    const struct Case {
        Way way;
        Answer answer;
    } cases[] = {
        {Way::Open, Answer::Cancel},  {Way::Open, Answer::No},  {Way::Size, Answer::Cancel}, {Way::Size, Answer::No},
        {Way::Close, Answer::Cancel}, {Way::Close, Answer::No}, {Way::Close, Answer::Yes},
    };
    for (const Case& c : cases) {
        const std::string name = "way " + std::to_string(int(c.way)) + ", answer " + std::to_string(int(c.answer));
        if (!designer.isVisible())
            OpenDesigner();
        designer.Command("newPiece")->trigger();
        Stroke(designer.Canvas(), {14, 15});
        ASSERT_TRUE(designer.HasUnsavedChanges()) << name;
        const Pieces painted = designer.Design().Pieces();
        const int rows = designer.Design().Rows(), cols = designer.Design().Cols();
        const QString saved = folder.filePath(QStringLiteral("saved.otr"));
        run.prompter.questions.clear();
        run.prompter.threeWay = {c.answer};
        if (c.way == Way::Open && c.answer == Answer::No)
            run.prompter.openChoices = {other};
        if (c.answer == Answer::Yes)
            run.prompter.saveChoices = {saved};
        switch (c.way) {
        case Way::Open:
            designer.Command("open")->trigger();
            break;
        case Way::Size:
            designer.SizeBox()->setFocus();
            QTest::keyClick(designer.SizeBox(), Qt::Key_Down);
            break;
        case Way::Close:
            designer.close();
            break;
        }
        ASSERT_EQ(run.prompter.questions.size(), 1) << name;
        EXPECT_EQ(run.prompter.questions[0], QStringLiteral("Do you want to save the puzzle you are designing?"));
        EXPECT_TRUE(run.prompter.openChoices.empty() && run.prompter.saveChoices.empty()) << name;
        const bool kept = c.answer == Answer::Cancel || c.answer == Answer::Yes;
        EXPECT_EQ(designer.Design().Pieces() == painted, kept) << name;
        EXPECT_EQ(designer.isVisible(), c.answer == Answer::Cancel || c.way != Way::Close) << name;
        if (c.answer == Answer::Cancel) {
            EXPECT_TRUE(designer.HasUnsavedChanges()) << name;
        } else if (c.answer == Answer::No && c.way == Way::Open) {
            EXPECT_EQ(designer.Design().Pieces(), inOther) << name;
        } else if (c.answer == Answer::No && c.way == Way::Size) {
            EXPECT_NE(std::pair(designer.Design().Rows(), designer.Design().Cols()), std::pair(rows, cols)) << name;
        } else if (c.answer == Answer::No && c.way == Way::Close) {
            EXPECT_EQ(designer.Design().PaintedCount(), 0) << name;
        }
        if (c.answer == Answer::Yes) {
            EXPECT_TRUE(QFileInfo::exists(saved)) << name;
            EXPECT_FALSE(designer.HasUnsavedChanges()) << name;
        }
    }
    // Nothing is left unsaved: the game ends without a word of the design.
    run.prompter.questions.clear();
    run.prompter.answers = {false};
    QuitFromTheGame(run);
    EXPECT_EQ(run.prompter.questions.size(), 1);
}

TEST_F(Designer, ALevelOpensIntoTheDesignerAndItsCountCanBeCancelledOrOvertaken)
{
    CDesignerWindow& designer = OpenDesigner();
    // The count is held back until the test lets it go.
    std::atomic<bool> release{false};
    designer.SetVerdictGate([&](const std::atomic<bool>&) {
        while (!release.load())
            QThread::msleep(1);
    });
    // Level 146, a 10 x 12 board of 19 pieces, saved as a game, opened as a design.
    const QString path = QDir(FreshFolder(QStringLiteral("levels"))).filePath(QStringLiteral("146.otr"));
    WriteFileText(path, LevelText(146));
    QString why;
    ASSERT_TRUE(designer.OpenDesign(path, &why)) << why.toStdString();
    EXPECT_EQ(designer.Design().Rows(), 10);
    EXPECT_EQ(designer.Design().PieceNumbers().size(), 19u);
    EXPECT_TRUE(designer.SizeBox()->currentText().startsWith(QStringLiteral("10 rows × 12 columns")));
    EXPECT_TRUE(designer.Counting());
    EXPECT_EQ(designer.SummaryText(), QStringLiteral("Counting the ways..."));

    // A stroke while the first count waits: its answer, when it comes, is
    // out of date and dropped; the second count is the one shown.
    Stroke(designer.Canvas(), {1}, Qt::RightButton);
    ASSERT_EQ(designer.Design().OwnerOf(1), PuzzleDesign::kNoPiece);
    QPushButton* cancel = designer.findChild<QPushButton*>(QStringLiteral("verdictCancel"));
    ASSERT_TRUE(cancel->isEnabled());
    release = true;
    ASSERT_TRUE(WaitForVerdict(designer));
    EXPECT_EQ(designer.Verdict().unpainted, std::vector<int>{1});
    EXPECT_EQ(designer.SummaryText(), QStringLiteral("Cannot be solved yet: 1 tria in no piece."));

    // Painted back (Undo), the count starts again and Cancel stops it with
    // the ways found so far.
    release = false;
    designer.Command("undo")->trigger();
    ASSERT_TRUE(designer.Counting());
    QTest::mouseClick(cancel, Qt::LeftButton);
    release = true;
    ASSERT_TRUE(WaitForVerdict(designer));
    EXPECT_EQ(designer.Verdict().count, DesignVerdict::Count::Cancelled);
    EXPECT_TRUE(designer.SummaryText().startsWith(QStringLiteral("Count cancelled after ")))
        << designer.SummaryText().toStdString();
    EXPECT_FALSE(cancel->isEnabled());
}

TEST_F(Designer, ThePuzzleCodeOfALevelOpensTheSameStartInANewRunAndAMistypedOneIsRefused)
{
    // The code holds the puzzle as it started, not the moves made since.
    PuzzleDescription start;
    std::string why;
    ASSERT_TRUE(PuzzleDescription::FromBoard(run.TheBoard(), start, why)) << why;
    run.PutPieceHome(1);
    run.Command(ID_FILE_COPY_CODE);
    const QString code = QApplication::clipboard()->text();
    ASSERT_TRUE(code.startsWith(QStringLiteral("OS1"))) << code.toStdString();
    EXPECT_FALSE(code.contains(QLatin1Char(' ')));
    EXPECT_TRUE(run.Frame().GetStatusBar().currentMessage().contains(QStringLiteral("clipboard")));
    const PuzzleCode::Decoded copied = PuzzleCode::Decode(code.toStdString());
    ASSERT_TRUE(copied.ok) << copied.error;
    EXPECT_EQ(copied.puzzle, start);
    run.prompter.answers = {false};
    QuitFromTheGame(run);

    // A new run, as a friend's game would be.
    GameRun second;
    second.Start();
    const long loadsBefore = second.View().Loader().LoadRequests();
    // One character changed: refused in the dialog, with its reason, and nothing loads.
    QString mistyped = code;
    const int at = int(mistyped.size()) / 2;
    mistyped[at] = mistyped[at] == QLatin1Char('x') ? QLatin1Char('y') : QLatin1Char('x');
    // So are a code cut short, one with a letter no code has, and nothing;
    // and one that came whole but holds a puzzle of HEIGHT 0.
    const QString refused[] = {mistyped, code.left(code.size() - 1), code + QStringLiteral("é"), QString(),
                               QStringLiteral("OS16ZqguVnkaf6fSpqf3EYmSnVKXfxBmwuWAuYwvEJYF8G4gdNgAzgzCAJ9y3cfYh6")};
    bool shown = false;
    QStringList problems;
    WhenDialogShows<CPuzzleCodeDlg>(
        [&](CPuzzleCodeDlg& dlg) {
            for (const QString& text : refused) {
                dlg.SetCodeText(text);
                dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                problems << dlg.ProblemText();
                EXPECT_TRUE(dlg.isVisible()) << "a refused code keeps the dialog open";
            }
            dlg.reject();
        },
        &shown);
    second.Command(ID_FILE_OPEN_CODE);
    ASSERT_TRUE(shown);
    ASSERT_EQ(problems.size(), 5);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(problems[i].startsWith(QStringLiteral("This is not a puzzle code Ostrel can read: ")))
            << problems[i].toStdString();
    EXPECT_EQ(problems[3], QStringLiteral("Paste a puzzle code first."));
    EXPECT_EQ(problems[4], QStringLiteral("This code came through whole, but the puzzle in it cannot be played: "
                                          "HEIGHT 0 is not from more than 0 to 1000. Nothing was opened."));
    EXPECT_EQ(second.View().Loader().LoadRequests(), loadsBefore);

    // The code itself: the game asks about the game on the board, then
    // starts the code's puzzle as it started.
    second.prompter.answers = {false};
    WhenDialogShows<CPuzzleCodeDlg>(
        [&](CPuzzleCodeDlg& dlg) {
            dlg.SetCodeText(QStringLiteral("  ") + code.left(20) + QLatin1Char('\n') + code.mid(20));
            dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        },
        &shown);
    second.Command(ID_FILE_OPEN_CODE);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(
        WaitUntil([&] { return second.Frame().GetSession().OnBoard().GetKind() == PuzzleOnBoard::Kind::Code; }));
    ASSERT_TRUE(second.WaitSettled());
    PuzzleDescription opened;
    ASSERT_TRUE(PuzzleDescription::FromBoard(second.TheBoard(), opened, why)) << why;
    EXPECT_EQ(opened, start);
    EXPECT_EQ(second.Frame().windowTitle(),
              QStringLiteral("Puzzle code 2×8, %1 pieces — Ostrel").arg(start.pieces.size()));
    second.prompter.answers = {false};
    QuitFromTheGame(second);
}

}  // namespace

}  // namespace ostrel::test
