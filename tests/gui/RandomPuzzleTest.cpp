// File > Random Puzzle as a player uses it: the dialog, the puzzle it starts,
// solving it, the next seed's puzzle, and saving it like any game.
#include <gtest/gtest.h>

#include <QDir>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <sstream>

#include "GameRun.h"
#include "ModalDialog.h"
#include "app/CGameSession.h"
#include "app/CRandomPuzzleDlg.h"
#include "app/CRecordsDlg.h"
#include "app/Resource.h"
#include "solver/BoardSnapshot.h"
#include "solver/LevelGenerator.h"
#include "solver/PositionSolver.h"
#include "solver/RandomPuzzleSizes.h"
#include "solver/SolutionPlayer.h"

namespace ostrel::test {

namespace {

using ms = std::chrono::milliseconds;

// How long a puzzle may take to be made before a test gives up: generous, for
// builds with the sanitizers on a busy machine.
constexpr int kMakeTimeout = 60000;

std::string Document(const Board& board)
{
    std::ostringstream text;
    board.Write(text);
    return text.str();
}

std::string Generated(int rows, int cols, int pieces, std::uint64_t seed)
{
    const auto made = LevelGenerator::Generate({rows, cols, pieces, seed});
    EXPECT_TRUE(made.ok) << made.error;
    return made.document;
}

struct Choice {
    int rows, cols, pieces, seed;
};

class RandomPuzzle : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        run.Start();
    }

    CGameSession& Session() { return run.Frame().GetSession(); }
    QString Message() { return run.Frame().GetStatusBar().currentMessage(); }

    // Replaces what a spin box shows by typing, as a player does.
    static void Type(QSpinBox& box, int value)
    {
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&box, QString::number(value));
    }

    // Makes the dialog's choices with the keyboard and waits for their
    // puzzle in the preview.
    static void Choose(CRandomPuzzleDlg& dlg, const Choice& c)
    {
        const auto& sizes = RandomPuzzleSizes::All();
        int index = 0;
        while (sizes[std::size_t(index)].rows != c.rows || sizes[std::size_t(index)].cols != c.cols)
            ++index;
        dlg.SizeBox().setFocus();
        QTest::keyClick(&dlg.SizeBox(), Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(&dlg.SizeBox(), Qt::Key_Down);
        Type(dlg.PiecesBox(), c.pieces);
        Type(dlg.SeedBox(), c.seed);
        EXPECT_TRUE(WaitUntil([&] { return dlg.IsReady(); }, kMakeTimeout));
        EXPECT_EQ(dlg.Kind(), (PuzzleOnBoard::RandomKind{c.rows, c.cols, c.pieces}));
        EXPECT_EQ(dlg.Seed(), std::uint64_t(c.seed));
    }

    static void Click(QPushButton& button)
    {
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, button.rect().center());
    }

    // Opens the dialog with its key and runs steps in it; a dialog the
    // steps leave open is cancelled.
    void RunDialog(const std::function<void(CRandomPuzzleDlg&)>& steps)
    {
        bool shown = false;
        WhenDialogShows<CRandomPuzzleDlg>(steps, &shown);
        run.Key(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(shown);
        // Without a window manager nothing gives the game window its
        // activation back when the dialog closes.
        run.Frame().activateWindow();
        EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &run.Frame(); }, 3000));
    }

    // Chooses in the dialog, presses OK, answers the save question with No
    // and waits for the puzzle to turn in.
    void StartRandom(const Choice& c)
    {
        run.prompter.answers = {false};
        RunDialog([&](CRandomPuzzleDlg& dlg) {
            Choose(dlg, c);
            Click(dlg.OkButton());
        });
        ASSERT_TRUE(run.WaitSettled());
    }

    // Plays a solver's move with the mouse and the arrow keys: select the
    // piece, turn it over as the move has it, drag it there and let go.
    void PlayByMouse(const Move& move)
    {
        Piece* piece = run.TheBoard().PieceAt(move.piece);
        ASSERT_NE(piece, nullptr);
        run.Release(run.GrabPiece(move.piece));
        ASSERT_EQ(run.TheBoard().current, piece);
        if (piece->flipX.IsFlipped() != move.flipX)
            run.TurnOver(Qt::Key_Left);
        if (piece->flipY.IsFlipped() != move.flipY)
            run.TurnOver(Qt::Key_Up);
        const QPointF from = run.GrabPiece(move.piece);
        const Tria* part = nullptr;
        for (Tria* candidate : piece->parts)
            if (QLineF(run.PartOnScreen(*piece, *candidate), from).length() < 0.5)
                part = candidate;
        ASSERT_NE(part, nullptr);
        const Vec3 at = piece->PartLocation(*part);
        const QPointF to = run.Screen(at.x + move.x - piece->location.x, at.y + move.y - piece->location.y);
        constexpr int kSteps = 5;
        for (int i = 1; i <= kSteps; ++i)
            run.MoveTo(from + (to - from) * (double(i) / kSteps));
        run.Release(to);
    }

    GameRun run;
};

}  // namespace

TEST_F(RandomPuzzle, TheChosenSizePiecesAndSeedStartLikeALevel)
{
    const std::string before = Document(run.TheBoard());
    RunDialog([&](CRandomPuzzleDlg& dlg) {
        // Opens on a size with its usual count, a fresh seed, and its puzzle made.
        EXPECT_TRUE(WaitUntil([&] { return dlg.IsReady(); }, kMakeTimeout));
        EXPECT_EQ(dlg.SizeBox().count(), 8);
        EXPECT_EQ(dlg.SizeBox().itemText(7), QStringLiteral("10 × 12 cells (240 trias)"));
        EXPECT_GT(dlg.Preview()->GetBoard()->pieces.Count(), 0);

        // Each size offers its own range of pieces.
        Choose(dlg, {10, 12, 19, 4711});
        EXPECT_EQ(dlg.PiecesBox().minimum(), 12);
        EXPECT_EQ(dlg.PiecesBox().maximum(), 44);
        EXPECT_EQ(Document(*dlg.Preview()->GetBoard()), Generated(10, 12, 19, 4711));
        // The preview turns its pieces as New Game's does.
        const long frames = dlg.Preview()->FramesDrawn();
        EXPECT_TRUE(WaitUntil([&] { return dlg.Preview()->FramesDrawn() > frames + 2; }, 5000));

        // New seed draws another seed and makes its puzzle.
        Click(dlg.NewSeedButton());
        EXPECT_TRUE(WaitUntil([&] { return dlg.IsReady(); }, kMakeTimeout));
        Type(dlg.SeedBox(), 4711);
        EXPECT_TRUE(WaitUntil([&] { return dlg.IsReady(); }, kMakeTimeout));

        // No file yet for the level on the board: the save question, as for New Game.
        run.prompter.answers = {false};
        Click(dlg.OkButton());
    });
    EXPECT_EQ(run.prompter.questions.size(), 1);
    EXPECT_TRUE(run.Frame().m_bNeedsFileName);
    // The old board turns away first.
    EXPECT_EQ(Document(run.TheBoard()), before);
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(run.TheBoard().Rows(), 10);
    EXPECT_EQ(run.TheBoard().Cols(), 12);
    EXPECT_EQ(run.TheBoard().pieces.Count(), 19);
    EXPECT_EQ(Document(run.TheBoard()), Generated(10, 12, 19, 4711));
    EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("Random 10×12, 19 pieces, seed 4711 — Ostrel"));
    EXPECT_TRUE(WaitUntil([&] { return run.Frame().GetStatusBar().m_rows.text() == QLatin1String("ROWS 10"); }));
    // The built-in level played last stays the current level.
    EXPECT_EQ(run.App().GetCurrentLevel(), 137);
    run.prompter.answers = {false};
    run.Quit();
}

// Enter in a field chooses what the field shows: with its puzzle made,
// that is OK, not a puzzle made again.
TEST_F(RandomPuzzle, EnterInThePiecesFieldPressesOk)
{
    RunDialog([&](CRandomPuzzleDlg& dlg) {
        // The labels show their mnemonics as underlines, not as ampersands.
        QStringList labels;
        for (QLabel* label : dlg.findChildren<QLabel*>())
            labels << label->text();
        EXPECT_TRUE(labels.contains(QStringLiteral("S&eed:"))) << labels.join(QLatin1Char('|')).toStdString();
        for (QLabel* label : dlg.findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("S&eed:")) {
                EXPECT_EQ(label->buddy(), &dlg.SeedBox());
            }
        }

        Choose(dlg, {6, 6, 12, 321});
        const std::string made = Document(*dlg.Preview()->GetBoard());
        bool remade = false;
        QObject::connect(&dlg.OkButton(), &QPushButton::clicked, &dlg, [&] { remade = !dlg.IsReady(); });
        run.prompter.answers = {false};
        dlg.PiecesBox().setFocus();
        QTest::keyClick(&dlg.PiecesBox(), Qt::Key_Return);
        EXPECT_FALSE(remade);
        EXPECT_EQ(Document(*dlg.Preview()->GetBoard()), made);
    });
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("Random 6×6, 12 pieces, seed 321 — Ostrel"));
    EXPECT_EQ(Document(run.TheBoard()), Generated(6, 6, 12, 321));
    run.prompter.answers = {false};
    run.Quit();
}

TEST_F(RandomPuzzle, CancelLeavesTheGameAndStopsAPuzzleBeingMade)
{
    const std::string before = Document(run.TheBoard());
    const long requests = run.View().LoadRequests();
    std::atomic<bool> sawStop{false};
    RunDialog([&](CRandomPuzzleDlg& dlg) {
        EXPECT_TRUE(WaitUntil([&] { return dlg.IsReady(); }, kMakeTimeout));
        // Hold the next puzzle back until it is stopped.
        dlg.Maker().SetGate([&](const std::atomic<bool>& stopped) {
            for (int i = 0; i < 1000 && !stopped; ++i)
                QThread::msleep(10);
            sawStop = stopped.load();
        });
        Type(dlg.SeedBox(), 99);
        EXPECT_FALSE(dlg.OkButton().isEnabled());
        EXPECT_FALSE(dlg.Progress().isVisible());
        // Past about 0.2 s the dialog says it is at work.
        EXPECT_TRUE(WaitUntil([&] { return dlg.Progress().isVisible(); }, 3000));
        EXPECT_EQ(dlg.StatusText().text(), QLatin1String("Making the puzzle..."));
        Click(dlg.CancelButton());
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_TRUE(WaitUntil([&] { return sawStop.load(); }, 5000));
    EXPECT_TRUE(run.prompter.questions.isEmpty());
    EXPECT_EQ(run.View().LoadRequests(), requests);
    EXPECT_EQ(Document(run.TheBoard()), before);
    EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("Novice 1 — Ostrel"));
    run.prompter.answers = {false};
    run.Quit();
}

TEST_F(RandomPuzzle, SolvingOneTellsTheTimeKeepsTheRecordAndBringsTheNextSeed)
{
    StartRandom({2, 8, 3, 7});
    ASSERT_EQ(run.Frame().windowTitle(), QStringLiteral("Random 2×8, 3 pieces, seed 7 — Ostrel"));
    ms now{500'000};
    Session().SetTimeSource([&] { return now; });
    ASSERT_TRUE(WaitUntil([&] { return Session().Clock().IsRunning(); }, 5000));
    now += ms(42'500);

    // The solver's moves: all but the last played on the board as they
    // come, the last by the player's mouse.
    const auto solution = PositionSolver(BoardSnapshot::Take(run.TheBoard())).Solve(ExactCover::Limits{});
    ASSERT_TRUE(solution.Solvable());
    ASSERT_EQ(solution.moves.size(), 3u);
    for (std::size_t i = 0; i + 1 < solution.moves.size(); ++i)
        ASSERT_TRUE(SolutionPlayer::Play(run.TheBoard(), solution.moves[i]));
    EXPECT_FALSE(run.TheBoard().IsSolved());
    PlayByMouse(solution.moves.back());
    ASSERT_TRUE(run.TheBoard().IsSolved());

    EXPECT_EQ(Message(), QStringLiteral("Random 2×8, 3 pieces, seed 7 solved in 0:42, the first time"));
    EXPECT_EQ(StoredInt(QStringLiteral("records/random2x8_3_best")), 42);
    EXPECT_EQ(StoredInt(QStringLiteral("records/random2x8_3_solved")), 1);
    // The built-in levels' record and order are untouched.
    EXPECT_EQ(StoredInt(QStringLiteral("records/level137_solved")), -12345);
    EXPECT_EQ(run.App().GetCurrentLevel(), 137);

    // The next seed's puzzle of the same kind turns in.
    ASSERT_TRUE(WaitUntil(
        [&] { return run.Frame().windowTitle() == QStringLiteral("Random 2×8, 3 pieces, seed 8 — Ostrel"); }));
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(Document(run.TheBoard()), Generated(2, 8, 3, 8));

    // Help > Records shows the kind.
    bool shown = false;
    WhenModalShows(
        [&](QWidget* widget) {
            auto* dlg = dynamic_cast<CRecordsDlg*>(widget);
            ASSERT_NE(dlg, nullptr);
            const QTableWidget& table = dlg->Table();
            ASSERT_EQ(table.rowCount(), 13);
            EXPECT_EQ(table.item(12, 0)->text(), QStringLiteral("Random 2×8, 3 pieces"));
            EXPECT_EQ(table.item(12, 1)->text(), QStringLiteral("0:42"));
            EXPECT_EQ(table.item(12, 2)->text(), QStringLiteral("1"));
            dlg->close();
        },
        &shown);
    ChooseFromMenu(run.Frame(), QStringLiteral("&Help"), ID_HELP_RECORDS);
    EXPECT_TRUE(shown);
    run.prompter.answers = {false};
    run.Quit();
}

TEST_F(RandomPuzzle, ItSavesAndOpensAsAnyGame)
{
    StartRandom({6, 4, 8, 31});
    const QString folder = FreshFolder(QStringLiteral("random"));
    const QString path = QDir(folder).filePath(QStringLiteral("shared.otr"));
    run.prompter.saveChoices = {path};
    run.Key(Qt::Key_S, Qt::ControlModifier);  // no file yet: Save asks for a name
    // The file holds the puzzle document and nothing else.
    EXPECT_EQ(ReadFileText(path).toStdString(), Generated(6, 4, 8, 31));
    EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("shared.otr — Ostrel"));

    run.App().SetCurrentLevel(140);
    run.View().StartLevel(140);
    ASSERT_TRUE(run.WaitSettled());
    run.prompter.openChoices = {path};
    run.Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(Document(run.TheBoard()), Generated(6, 4, 8, 31));
    EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("shared.otr — Ostrel"));
    run.Quit();
}

}  // namespace ostrel::test
