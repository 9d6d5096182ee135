// File > Random Puzzle as a player uses it: the dialog, the puzzle it starts,
// solving it, the next seed's puzzle, and saving it like any game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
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
#include "document/GameNotes.h"
#include "solver/BoardSnapshot.h"
#include "solver/DailyPuzzle.h"
#include "solver/GradedGenerator.h"
#include "solver/LevelGenerator.h"
#include "solver/PositionSolver.h"
#include "solver/RandomPuzzleSizes.h"
#include "solver/SolutionPlayer.h"
#include "solver/UniqueTiling.h"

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
    int grade = PuzzleOnBoard::kAnyGrade;
    bool unique = false;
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
        // The grade by its place in the list, Any first.
        dlg.GradeBox().setFocus();
        QTest::keyClick(&dlg.GradeBox(), Qt::Key_Home);
        for (int i = PuzzleOnBoard::kAnyGrade; i < c.grade; ++i)
            QTest::keyClick(&dlg.GradeBox(), Qt::Key_Down);
        if (dlg.UniqueBox().isChecked() != c.unique) {
            dlg.UniqueBox().setFocus();
            QTest::keyClick(&dlg.UniqueBox(), Qt::Key_Space);
        }
        Type(dlg.SeedBox(), c.seed);
        EXPECT_TRUE(WaitUntil([&] { return dlg.IsReady(); }, kMakeTimeout));
        EXPECT_EQ(dlg.Kind(), (PuzzleOnBoard::RandomKind{c.rows, c.cols, c.pieces, c.grade, c.unique}));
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
    EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("Random 10×12, 19 pieces, Expert, seed 4711 — Ostrel"));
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
    // Named by its size, pieces, its own grade and the seed.
    const QString title = run.Frame().windowTitle();
    EXPECT_TRUE(title.startsWith(QStringLiteral("Random 6×6, 12 pieces, ")) &&
                title.endsWith(QStringLiteral(", seed 321 — Ostrel")))
        << title.toStdString();
    EXPECT_EQ(Document(run.TheBoard()), Generated(6, 6, 12, 321));
    run.prompter.answers = {false};
    run.Quit();
}

TEST_F(RandomPuzzle, APiecesCountTypedOutOfRangeIsToldWithTheRange)
{
    RunDialog([&](CRandomPuzzleDlg& dlg) {
        EXPECT_TRUE(WaitUntil([&] { return dlg.IsReady(); }, kMakeTimeout));
        Choose(dlg, {10, 12, 19, 4711});
        EXPECT_TRUE(dlg.PiecesBox().toolTip().contains(QLatin1String("From 12 to 44")))
            << dlg.PiecesBox().toolTip().toStdString();
        // 250 stays in the box as typed, and the dialog says the range.
        Type(dlg.PiecesBox(), 250);
        EXPECT_EQ(dlg.PiecesBox().text(), QLatin1String("250"));
        EXPECT_TRUE(dlg.StatusText().text().contains(QLatin1String("from 12 to 44")))
            << dlg.StatusText().text().toStdString();
        // Leaving the box takes the nearest count there is.
        dlg.SeedBox().setFocus();
        EXPECT_TRUE(WaitUntil([&] { return dlg.PiecesBox().value() == 44; }, 2000)) << dlg.PiecesBox().value();
        EXPECT_TRUE(WaitUntil([&] { return dlg.IsReady(); }, kMakeTimeout));
        Click(dlg.CancelButton());
    });
}

TEST_F(RandomPuzzle, CancelLeavesTheGameAndStopsAPuzzleBeingMade)
{
    const std::string before = Document(run.TheBoard());
    const long requests = run.View().Loader().LoadRequests();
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
    EXPECT_EQ(run.View().Loader().LoadRequests(), requests);
    EXPECT_EQ(Document(run.TheBoard()), before);
    EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("Novice 1 — Ostrel"));
    run.prompter.answers = {false};
    run.Quit();
}

TEST_F(RandomPuzzle, SolvingOneTellsTheTimeKeepsTheRecordAndBringsTheNextSeed)
{
    StartRandom({2, 8, 3, 7});
    ASSERT_EQ(run.Frame().windowTitle(), QStringLiteral("Random 2×8, 3 pieces, Easy, seed 7 — Ostrel"));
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

    EXPECT_EQ(Message(), QStringLiteral("Random 2×8, 3 pieces, Easy, seed 7 solved in 0:42, the first time"));
    EXPECT_EQ(StoredInt(QStringLiteral("records/random2x8_3_best")), 42);
    EXPECT_EQ(StoredInt(QStringLiteral("records/random2x8_3_solved")), 1);
    // The built-in levels' record and order are untouched.
    EXPECT_EQ(StoredInt(QStringLiteral("records/level137_solved")), -12345);
    EXPECT_EQ(run.App().GetCurrentLevel(), 137);

    // The next seed's puzzle of the same kind turns in.
    ASSERT_TRUE(WaitUntil(
        [&] { return run.Frame().windowTitle() == QStringLiteral("Random 2×8, 3 pieces, Easy, seed 8 — Ostrel"); }));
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
    // Named as started: size, pieces, the puzzle's own grade and seed.
    const QString name = run.Frame().windowTitle().chopped(QStringLiteral(" — Ostrel").size());
    const QString folder = FreshFolder(QStringLiteral("random"));
    const QString path = QDir(folder).filePath(QStringLiteral("shared.otr"));
    run.prompter.saveChoices = {path};
    run.Key(Qt::Key_S, Qt::ControlModifier);  // no file yet: Save asks for a name
    // The file holds the puzzle document, with its notes on which random
    // puzzle it is.
    const std::string saved = ReadFileText(path).toStdString();
    const GameNotes notes = GameNotes::Read(saved);
    ASSERT_TRUE(notes.random.has_value());
    EXPECT_EQ(*notes.random, (GameNotes::Random{6, 4, 8, 31, GameNotes::kAnyGrade, false}));
    const QString title = QStringLiteral("shared.otr (%1) — Ostrel").arg(name);
    EXPECT_EQ(run.Frame().windowTitle(), title);

    run.App().SetCurrentLevel(140);
    run.View().Loader().StartLevel(140);
    ASSERT_TRUE(run.WaitSettled());
    run.prompter.answers = {false};
    run.prompter.openChoices = {path};
    run.Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(Document(run.TheBoard()), Generated(6, 4, 8, 31));
    EXPECT_EQ(run.Frame().windowTitle(), title);
    run.Quit();
}

// A saved random puzzle reopens as itself: named as that puzzle, its clock
// going on from the time played, its solve kept in the records and followed
// by the next seed.
TEST_F(RandomPuzzle, ASavedOneReopensAsItselfWithItsTime)
{
    StartRandom({2, 8, 3, 7});
    const QString name = run.Frame().windowTitle().chopped(QStringLiteral(" — Ostrel").size());
    ASSERT_TRUE(name.startsWith(QStringLiteral("Random 2×8, 3 pieces, ")) && name.endsWith(QStringLiteral(", seed 7")))
        << name.toStdString();
    ms now{100'000};
    Session().SetTimeSource([&] { return now; });
    ASSERT_TRUE(WaitUntil([&] { return Session().Clock().IsRunning(); }, 5000));
    now += ms(65'000);
    const QString path = QDir(FreshFolder(QStringLiteral("random-notes"))).filePath(QStringLiteral("r.otr"));
    run.prompter.saveChoices = {path};
    run.Key(Qt::Key_S, Qt::ControlModifier);
    const GameNotes notes = GameNotes::Read(ReadFileText(path).toStdString());
    EXPECT_EQ(notes.random, (GameNotes::Random{2, 8, 3, 7, GameNotes::kAnyGrade, false}));
    EXPECT_EQ(notes.secondsPlayed, 65);

    // Another puzzle, then the file again.
    run.View().Loader().StartLevel(140);
    ASSERT_TRUE(run.WaitSettled());
    run.prompter.answers = {false};
    run.prompter.openChoices = {path};
    run.Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("r.otr (%1) — Ostrel").arg(name));
    EXPECT_EQ(Session().SecondsPlayed(), 65);
    ASSERT_TRUE(WaitUntil([&] { return Session().Clock().IsRunning(); }, 5000));
    now += ms(10'000);

    const auto solution = PositionSolver(BoardSnapshot::Take(run.TheBoard())).Solve(ExactCover::Limits{});
    ASSERT_TRUE(solution.Solvable());
    for (std::size_t i = 0; i + 1 < solution.moves.size(); ++i)
        ASSERT_TRUE(SolutionPlayer::Play(run.TheBoard(), solution.moves[i]));
    PlayByMouse(solution.moves.back());
    EXPECT_EQ(Message(), name + QStringLiteral(" solved in 1:15, the first time"));
    EXPECT_EQ(StoredInt(QStringLiteral("records/random2x8_3_best")), 75);
    ASSERT_TRUE(WaitUntil(
        [&] {
            const QString title = run.Frame().windowTitle();
            return title.startsWith(QStringLiteral("Random 2×8, 3 pieces, ")) &&
                   title.endsWith(QStringLiteral(", seed 8 — Ostrel"));
        },
        kMakeTimeout));
    ASSERT_TRUE(run.WaitSettled());
    run.prompter.answers = {false};
    run.Quit();
    // The file keeps the game as it was saved.
    EXPECT_EQ(GameNotes::Read(ReadFileText(path).toStdString()), notes);
}

// The grade and uniqueness chosen by keys make the puzzle the generator
// makes for them, which the title names; the player's seed stays the one shown.
TEST_F(RandomPuzzle, TheGradeChosenByKeysGivesThatGradeAndTheTitleNamesIt)
{
    run.prompter.answers = {false};
    RunDialog([&](CRandomPuzzleDlg& dlg) {
        // Unique is on at first; the grades follow Any.
        EXPECT_TRUE(dlg.UniqueBox().isChecked());
        ASSERT_EQ(dlg.GradeBox().count(), 5);
        EXPECT_EQ(dlg.GradeBox().itemText(0), QStringLiteral("Any grade"));
        EXPECT_EQ(dlg.GradeBox().itemText(4), QStringLiteral("Expert"));
        Choose(dlg, {6, 8, 12, 5, int(PuzzleGrade::Grade::Hard), true});
        EXPECT_EQ(dlg.StatusText().text(), QStringLiteral("Grade: Hard"));
        Click(dlg.OkButton());
    });
    ASSERT_TRUE(run.WaitSettled());

    GradedGenerator::Options options;
    options.level = {6, 8, 12, 5};
    options.grade = PuzzleGrade::Grade::Hard;
    options.unique = true;
    EXPECT_EQ(Document(run.TheBoard()), GradedGenerator::Generate(options).made.document);
    const BoardSnapshot snapshot = BoardSnapshot::Take(run.TheBoard());
    EXPECT_EQ(PuzzleGrade::Of(snapshot)->grade, PuzzleGrade::Grade::Hard);
    EXPECT_EQ(UniqueTiling::Check(snapshot), UniqueTiling::Answer::Unique);
    EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("Random 6×8, 12 pieces, Hard, seed 5 — Ostrel"));

    // The dialog opens again on the kind last chosen.
    RunDialog([&](CRandomPuzzleDlg& dlg) {
        EXPECT_EQ(dlg.GradeBox().currentText(), QStringLiteral("Hard"));
        EXPECT_TRUE(dlg.UniqueBox().isChecked());
        Click(dlg.CancelButton());
    });
    run.prompter.answers = {false};
    run.Quit();
}

// File > Daily Puzzle: today's puzzle, named by its date and grade; solved,
// it counts in the streak and the Records window shows the days; an earlier
// date is played from there.
TEST_F(RandomPuzzle, TheDailyPuzzleIsNamedByItsDateAndASolveCountsInTheStreak)
{
    const std::int64_t today = CGameSession::Today();
    const DailyPuzzle::Date date = DailyPuzzle::FromDayNumber(today);
    const auto made = DailyPuzzle::Make(date);
    ASSERT_TRUE(made.made.ok) << made.made.error;
    const QString name = QStringLiteral("Daily puzzle %1, %2")
                             .arg(QString::fromStdString(DailyPuzzle::Format(date)),
                                  QString::fromUtf8(PuzzleGrade::Name(made.measure->grade)));
    // Yesterday's was solved: today's makes a streak of two.
    Session().GetRecords().Add(Records::DailyKey(today - 1), 300);

    run.prompter.answers = {false};
    run.Key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(
        WaitUntil([&] { return run.Frame().windowTitle() == name + QStringLiteral(" — Ostrel"); }, kMakeTimeout))
        << run.Frame().windowTitle().toStdString();
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(Document(run.TheBoard()), made.made.document);

    ms now{100'000};
    Session().SetTimeSource([&] { return now; });
    ASSERT_TRUE(WaitUntil([&] { return Session().Clock().IsRunning(); }, 5000));
    now += ms(61'000);
    const auto solution = PositionSolver(BoardSnapshot::Take(run.TheBoard())).Solve(ExactCover::Limits{});
    ASSERT_TRUE(solution.Solvable());
    for (std::size_t i = 0; i + 1 < solution.moves.size(); ++i)
        ASSERT_TRUE(SolutionPlayer::Play(run.TheBoard(), solution.moves[i]));
    PlayByMouse(solution.moves.back());
    ASSERT_TRUE(run.TheBoard().IsSolved());
    EXPECT_EQ(Message(), name + QStringLiteral(" solved in 1:01; daily streak: 2"));
    EXPECT_EQ(StoredInt(QStringLiteral("records/day%1_solved").arg(today)), 1);
    // One a day: the solved board stays.
    QTest::qWait(500);
    EXPECT_EQ(run.Frame().windowTitle(), name + QStringLiteral(" — Ostrel"));

    // The Records window tells the days and the streak, and plays the
    // puzzle of an earlier date: a week ago, typed by the player.
    const DailyPuzzle::Date weekAgo = DailyPuzzle::FromDayNumber(today - 7);
    bool shown = false;
    WhenModalShows(
        [&](QWidget* widget) {
            auto* dlg = dynamic_cast<CRecordsDlg*>(widget);
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(dlg->DailyText().text(), QStringLiteral("Daily puzzles: 2 days solved, streak 2"));
            dlg->DateBox().setFocus();
            QTest::keyClick(&dlg->DateBox(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(&dlg->DateBox(), QString::fromStdString(DailyPuzzle::Format(weekAgo)));
            Click(dlg->PlayButton());
        },
        &shown);
    run.prompter.answers = {false};
    ChooseFromMenu(run.Frame(), QStringLiteral("&Help"), ID_HELP_RECORDS);
    EXPECT_TRUE(shown);
    run.Frame().activateWindow();
    const QString earlier =
        QStringLiteral("Daily puzzle %1, ").arg(QString::fromStdString(DailyPuzzle::Format(weekAgo)));
    ASSERT_TRUE(WaitUntil([&] { return run.Frame().windowTitle().startsWith(earlier); }, kMakeTimeout))
        << run.Frame().windowTitle().toStdString();
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(Document(run.TheBoard()), DailyPuzzle::Make(weekAgo).made.document);

    // Saved and reopened, it is still that day's puzzle.
    const QString dayName = run.Frame().windowTitle().chopped(QStringLiteral(" — Ostrel").size());
    const QString path = QDir(FreshFolder(QStringLiteral("daily-notes"))).filePath(QStringLiteral("day.otr"));
    run.prompter.saveChoices = {path};
    run.Key(Qt::Key_S, Qt::ControlModifier);
    run.View().Loader().StartLevel(140);
    ASSERT_TRUE(run.WaitSettled());
    run.prompter.answers = {false};
    run.prompter.openChoices = {path};
    run.Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("day.otr (%1) — Ostrel").arg(dayName));
    run.prompter.answers = {false};
    run.Quit();
}

}  // namespace ostrel::test
