// Saving, opening, the recent-file list and the offer to save on closing.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <csignal>
#include <functional>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

#include "GameRun.h"
#include "ModalDialog.h"
#include "app/CNewGameDlg.h"
#include "app/Resource.h"

namespace ostrel::test {

namespace {

class Files : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        folder = FreshFolder(QStringLiteral("games"));
    }

    QString Path(const QString& name) const { return QDir(folder).filePath(name); }

    // Drags piece 3 of level 137 a little, so that the game differs from the level.
    Vec3 MovePieceThree(GameRun& run)
    {
        const QPointF from = run.GrabPiece(3);
        run.MoveTo(from + QPointF(30, 20));
        run.Release(from + QPointF(30, 20));
        return run.TheBoard().PieceAt(3)->location;
    }

    // Writes a saved game of level id.
    QString SavedLevel(const QString& name, int id)
    {
        const QString path = Path(name);
        WriteFileText(path, LevelText(id));
        return path;
    }

    static QStringList Entries(GameRun& run) { return run.App().GetRecentFileList().Entries(); }

    QString folder;
};

std::string Document(const Board& board)
{
    std::ostringstream text;
    board.Write(text);
    return text.str();
}

QString Expected(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

TEST_F(Files, ASavedGameComesBackAtTheNextStart)
{
    Vec3 moved;
    const QString path = Path(QStringLiteral("game.otr"));
    {
        GameRun run;
        run.Start();
        moved = MovePieceThree(run);
        run.prompter.saveChoices = {path};
        run.Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);  // Save As
        ASSERT_EQ(run.prompter.saveRequests.size(), 1u);
        const auto& request = run.prompter.saveRequests.front();
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        EXPECT_EQ(request.folder, QDir(documents).filePath(QStringLiteral("Ostrel Game Files")));
        EXPECT_TRUE(QFileInfo(request.folder).isDir());
        EXPECT_EQ(request.defaultName, QLatin1String("ostrel-1.otr"));
        EXPECT_EQ(request.defaultSuffix, QLatin1String("otr"));
        EXPECT_EQ(request.filter, QLatin1String("Ostrel Game Files (*.otr)"));
        EXPECT_EQ(run.App().GetCurrentGameFile(), Expected(path));
        const QString text = ReadFileText(path);
        EXPECT_TRUE(text.startsWith(QLatin1String("<BOARD NUMROWS=\"2\" NUMCOLS=\"8\" HEIGHT=\"9.0\">\r\n")));
        EXPECT_TRUE(text.endsWith(QLatin1String("</BOARD>\r\n")));
        // Nothing is left beside the game file.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"game.otr"}));
        run.Quit();  // a current game file: saved again without a question
        EXPECT_TRUE(run.prompter.questions.isEmpty());
    }
    EXPECT_EQ(StoredString(QStringLiteral("Recent File List/File1")), Expected(path));

    GameRun again;
    again.Start();
    EXPECT_EQ(again.View().Loader().GetGameFile(), Expected(path));
    const Piece* piece = again.TheBoard().PieceAt(3);
    EXPECT_NEAR(piece->location.x, moved.x, 0.051);
    EXPECT_NEAR(piece->location.y, moved.y, 0.051);
    again.prompter.answers = {};
    again.Quit();
}

TEST_F(Files, SaveAsFillsTheRecentFileListOfFour)
{
    GameRun run;
    run.Start();
    QAction* placeholder = run.Frame().FindCommand(ID_FILE_MRU_FILE1);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(run.Frame().RecentFileActions().empty());

    const QStringList names = {"a.otr", "b.otr", "c&d.otr", "e.otr", "f.otr"};
    for (const QString& name : names) {
        run.prompter.saveChoices = {Path(name)};
        run.Command(ID_FILE_SAVE_AS);
        EXPECT_TRUE(QFileInfo::exists(Path(name))) << name.toStdString();
    }
    EXPECT_EQ(Entries(run), QStringList({Expected(Path("f.otr")), Expected(Path("e.otr")), Expected(Path("c&d.otr")),
                                         Expected(Path("b.otr"))}));
    const auto& actions = run.Frame().RecentFileActions();
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("&1 ~/games/f.otr"));
    EXPECT_EQ(actions[2]->text(), QStringLiteral("&3 ~/games/c&&d.otr"));
    EXPECT_TRUE(actions[0]->isVisible());

    // Saving under a name already listed moves it up instead of adding it twice.
    run.prompter.saveChoices = {Path("b.otr")};
    run.Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(Entries(run), QStringList({Expected(Path("b.otr")), Expected(Path("f.otr")), Expected(Path("e.otr")),
                                         Expected(Path("c&d.otr"))}));

    // Save now writes into the front entry without a dialog.
    const QString before = ReadFileText(Path("b.otr"));
    MovePieceThree(run);
    run.Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(run.prompter.saveRequests.size(), names.size() + 1);
    EXPECT_NE(ReadFileText(Path("b.otr")), before);

    // Choosing an entry makes it the current game file and loads it.
    run.Frame().RecentFileActions()[2]->trigger();
    EXPECT_EQ(run.App().GetCurrentGameFile(), Expected(Path("e.otr")));
    EXPECT_TRUE(run.View().Timers().IsRunning(CKorvanView::TIMER_LOAD_FILE));
    EXPECT_TRUE(run.WaitSettled());
    run.Quit();
    EXPECT_EQ(StoredString(QStringLiteral("Recent File List/File1")), Expected(Path("e.otr")));
    EXPECT_EQ(StoredString(QStringLiteral("Recent File List/File4")), Expected(Path("c&d.otr")));
}

TEST_F(Files, OpenLoadsAGameOnceTheOneOnTheBoardIsSeenTo)
{
    const QString path = SavedLevel(QStringLiteral("six.otr"), 141);
    GameRun run;
    run.Start();
    run.prompter.openChoices = {QString(), path};
    run.Key(Qt::Key_O, Qt::ControlModifier);  // cancelled: nothing asked
    EXPECT_TRUE(run.prompter.questions.isEmpty());
    EXPECT_TRUE(Entries(run).isEmpty());
    EXPECT_FALSE(run.View().Timers().IsRunning(CKorvanView::TIMER_LOAD_FILE));

    run.prompter.answers = {false};
    run.Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(run.prompter.openFilters.last(), QLatin1String("Ostrel Game Files (*.otr)"));
    EXPECT_EQ(run.prompter.questions.size(), 1);
    EXPECT_EQ(run.App().GetCurrentGameFile(), Expected(path));
    // The old board turns away before the new one is read.
    EXPECT_TRUE(run.View().Timers().IsRunning(CKorvanView::TIMER_LOAD_FILE));
    EXPECT_EQ(run.TheBoard().Rows(), 2);
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(run.TheBoard().Rows(), 6);
    EXPECT_EQ(run.TheBoard().Cols(), 6);
    // Loading a saved game leaves the current level as it was.
    EXPECT_EQ(run.App().GetCurrentLevel(), 137);
    run.Quit();
}

TEST_F(Files, ClosingWithoutAGameFileAsksAndYesOffersSaveAs)
{
    struct Case {
        bool yes;
        QString chosen;  // empty: the dialog is cancelled
    };
    const QString path = Path(QStringLiteral("closing.otr"));
    for (const Case& c : {Case{false, {}}, Case{true, path}}) {
        ClearSettings();
        QFile::remove(path);
        GameRun run;
        run.Start();
        run.prompter.answers = {c.yes};
        if (c.yes)
            run.prompter.saveChoices = {c.chosen};
        run.Quit();
        ASSERT_EQ(run.prompter.questions.size(), 1);
        EXPECT_EQ(run.prompter.questions.front(),
                  QLatin1String("Do you want to save the changes you made to the current game?"));
        EXPECT_EQ(run.prompter.captions.front(), QLatin1String("Ostrel"));
        EXPECT_EQ(run.prompter.saveRequests.size(), c.yes ? 1u : 0u);
        EXPECT_EQ(QFileInfo::exists(path), !c.chosen.isEmpty());
    }
}

// Cancel in the save question, or in the Save As dialog its Yes opens,
// stops what asked: the game, its board and the files stay as they were.
TEST_F(Files, CancellingTheSaveQuestionStopsWhatAsked)
{
    const QString other = SavedLevel(QStringLiteral("other.otr"), 141);
    struct Case {
        const char* how;
        std::function<void(GameRun&)> ask;
    };
    const Case asks[] = {
        {"closing", [](GameRun& run) { run.Key(Qt::Key_Q, Qt::ControlModifier); }},
        {"Open",
         [&](GameRun& run) {
             run.prompter.openChoices = {other};
             run.Key(Qt::Key_O, Qt::ControlModifier);
         }},
    };
    for (const Case& c : asks) {
        for (const bool viaSaveAs : {false, true}) {
            ClearSettings();
            GameRun run;
            run.Start();
            MovePieceThree(run);
            const std::string before = Document(run.TheBoard());
            if (viaSaveAs) {
                run.prompter.threeWay = {Prompter::Answer::Yes};
                run.prompter.saveChoices = {QString()};
            } else {
                run.prompter.threeWay = {Prompter::Answer::Cancel};
            }
            c.ask(run);
            EXPECT_EQ(run.prompter.questions.size(), 1) << c.how;
            ASSERT_TRUE(run.Frame().isVisible()) << c.how;
            EXPECT_FALSE(run.View().Timers().IsRunning(CKorvanView::TIMER_LOAD_FILE)) << c.how;
            EXPECT_EQ(Document(run.TheBoard()), before) << c.how;
            EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("Novice 1 — Ostrel")) << c.how;
            EXPECT_EQ(ReadFileText(other).toLatin1(), LevelText(141)) << c.how;
            EXPECT_TRUE(Entries(run).isEmpty()) << c.how;
            run.prompter.answers = {false};
            run.Quit();
        }
    }
}

// Open and a recent entry ask as New Game does: a game with a file is saved
// into it, one without is asked about, and No opens the file.
TEST_F(Files, OpeningAsksFirst)
{
    const QString first = SavedLevel(QStringLiteral("first.otr"), 140);
    const QString second = SavedLevel(QStringLiteral("second.otr"), 141);
    GameRun run;
    run.Start();
    run.prompter.answers = {false};
    run.prompter.openChoices = {first};
    run.Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(run.prompter.questions.size(), 1);
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("first.otr — Ostrel"));

    // With a file of its own the game is saved into it, without a question.
    const Vec3 moved = MovePieceThree(run);
    run.prompter.openChoices = {second};
    run.Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(run.prompter.questions.size(), 1);
    EXPECT_TRUE(ReadFileText(first).contains(QStringLiteral("POSX=\"%1\"").arg(double(moved.x), 0, 'f', 1)));

    // The recent entry for first.otr: second.otr, moved, is saved first.
    const Vec3 movedSecond = MovePieceThree(run);
    ASSERT_EQ(Entries(run).size(), 2);
    run.Frame().RecentFileActions()[1]->trigger();
    ASSERT_TRUE(run.WaitSettled());
    EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("first.otr — Ostrel"));
    EXPECT_TRUE(ReadFileText(second).contains(QStringLiteral("POSX=\"%1\"").arg(double(movedSecond.x), 0, 'f', 1)));
    run.Quit();
}

// After a saved game is solved, the puzzle that follows is a new game: its
// file keeps its own puzzle, and closing asks.
TEST_F(Files, TheNextLevelAfterASolveIsNotWrittenIntoTheSolvedGamesFile)
{
    const QString path = SavedLevel(QStringLiteral("solved.otr"), 137);
    StoreString(QStringLiteral("Recent File List/File1"), path);
    GameRun run;
    run.Start();
    ASSERT_TRUE(run.WaitSettled());
    ASSERT_EQ(run.Frame().windowTitle(), QStringLiteral("solved.otr — Ostrel"));
    for (int number = 5; number >= 1; --number)
        run.PutPieceHome(number);
    ASSERT_TRUE(run.WaitSettled());
    ASSERT_EQ(run.Frame().windowTitle(), QStringLiteral("Novice 2 — Ostrel"));
    EXPECT_TRUE(run.Frame().m_bNeedsFileName);

    // Save asks for a name; cancelled, nothing is written.
    run.prompter.saveChoices = {QString()};
    run.Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(run.prompter.saveRequests.size(), 1u);
    run.prompter.answers = {false};
    run.Quit();
    EXPECT_EQ(run.prompter.questions.size(), 1);
    EXPECT_EQ(ReadFileText(path).toLatin1(), LevelText(137));
}

// A saved game that can never be finished still opens as it is, and a
// message names the file and what is wrong. The game read with losses has
// no file of its own: nothing writes into that file unless the player picks
// it in Save As and says yes to a question that names what it loses.
TEST_F(Files, AGameReadWithLossesIsNamedAndNeverWrittenBackUnasked)
{
    QByteArray truncated = LevelText(137);
    truncated.truncate(truncated.indexOf("</PIECE>") + int(sizeof("</PIECE>")));
    const QString path = Path(QStringLiteral("truncated.otr"));
    WriteFileText(path, truncated);
    const QString whole = SavedLevel(QStringLiteral("whole.otr"), 138);
    GameRun run;
    run.Start(path);
    ASSERT_TRUE(run.WaitSettled());
    ASSERT_TRUE(WaitUntil([&] { return !run.prompter.told.isEmpty(); }, 3000));
    ASSERT_EQ(run.prompter.told.size(), 1);
    const QString told = run.prompter.told.front();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path))) << told.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String("can never be finished: trias not covered by any piece: ")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String("saved only where you choose with Save As"))) << told.toStdString();
    EXPECT_EQ(run.TheBoard().pieces.Count(), 1);
    EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("Unsaved game from damaged truncated.otr — Ostrel"));
    EXPECT_TRUE(
        run.Frame().GetStatusBar().currentMessage().startsWith(QLatin1String("Read with losses from "
                                                                             "truncated.otr")))
        << run.Frame().GetStatusBar().currentMessage().toStdString();
    EXPECT_TRUE(run.Frame().m_bNeedsFileName);
    EXPECT_EQ(run.App().GetCurrentGameFile(), Expected(path));

    // Save asks for a name; the damaged file, chosen, is asked about, and No
    // writes nothing. Nor does the session's end, unasked.
    const QPointF from = run.GrabPiece(1);
    run.MoveTo(from + QPointF(30, 20));
    run.Release(from + QPointF(30, 20));
    run.prompter.saveChoices = {path};
    run.prompter.answers = {false};
    run.Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(run.prompter.saveRequests.size(), 1u);
    ASSERT_EQ(run.prompter.questions.size(), 1);
    EXPECT_TRUE(
        run.prompter.questions.back().contains(QLatin1String("holds more than this game could read from it: "
                                                             "trias not covered by any piece: ")))
        << run.prompter.questions.back().toStdString();
    EXPECT_FALSE(run.Frame().SaveWithoutAsking());
    EXPECT_EQ(ReadFileText(path).toLatin1(), truncated);

    // A whole game opens without a word, and is its file's game.
    run.prompter.answers = {false};  // the damaged game is not kept
    run.prompter.openChoices = {whole};
    run.Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(run.WaitSettled());
    QTest::qWait(50);
    EXPECT_EQ(run.prompter.told.size(), 1);
    EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("whole.otr — Ostrel"));
    EXPECT_FALSE(run.Frame().m_bNeedsFileName);

    // From the recent list the damaged file opens as it did; Yes to the
    // question, in Save As, writes the game on the board into it.
    run.Frame().RecentFileActions()[1]->trigger();
    ASSERT_TRUE(run.WaitSettled());
    ASSERT_TRUE(WaitUntil([&] { return run.prompter.told.size() == 2; }, 3000));
    EXPECT_TRUE(run.Frame().m_bNeedsFileName);
    run.prompter.saveChoices = {path};
    run.prompter.answers = {true};
    run.Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(run.prompter.questions.size(), 3);
    EXPECT_NE(ReadFileText(path).toLatin1(), truncated);
    EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("truncated.otr — Ostrel"));
    EXPECT_FALSE(run.Frame().m_bNeedsFileName);
    run.Quit();
}

TEST_F(Files, ClosingWithAGameFileSavesIntoItWithoutAsking)
{
    const QString path = SavedLevel(QStringLiteral("current.otr"), 137);
    StoreString(QStringLiteral("Recent File List/File1"), path);
    GameRun run;
    run.Start();
    ASSERT_EQ(run.View().Loader().GetGameFile(), path);
    const Vec3 moved = MovePieceThree(run);
    run.Quit();
    EXPECT_TRUE(run.prompter.questions.isEmpty());
    EXPECT_TRUE(run.prompter.saveRequests.empty());
    const QString text = ReadFileText(path);
    EXPECT_NE(text.toLatin1(), LevelText(137));
    EXPECT_TRUE(text.contains(QStringLiteral("POSX=\"%1\"").arg(double(moved.x), 0, 'f', 1)));
}

// A save that cannot be written says why and offers Save As.
TEST_F(Files, AFailedSaveIsReportedWithItsReasonAndSaveAsOffered)
{
    const QString lost = FreshFolder(QStringLiteral("lost"));
    const QString path = QDir(lost).filePath(QStringLiteral("game.otr"));
    WriteFileText(path, LevelText(137));
    const QString rescue = Path(QStringLiteral("rescue.otr"));
    StoreString(QStringLiteral("Recent File List/File1"), path);

    GameRun run;
    run.Start();
    ASSERT_EQ(run.App().GetCurrentGameFile(), path);
    QDir(lost).removeRecursively();

    // No: nothing is written and the game keeps its file.
    run.prompter.answers = {false};
    run.Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(run.prompter.questions.size(), 1);
    EXPECT_TRUE(run.prompter.questions[0].contains(path)) << run.prompter.questions[0].toStdString();
    EXPECT_TRUE(run.prompter.questions[0].contains(QLatin1String("No such file or directory")))
        << run.prompter.questions[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(run.App().GetCurrentGameFile(), path);

    // Save As into a folder that is not there either, then into a good one.
    run.prompter.answers = {true, true};
    run.prompter.saveChoices = {QDir(lost).filePath(QStringLiteral("other.otr")), rescue};
    run.Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(run.prompter.questions.size(), 3);
    EXPECT_TRUE(run.prompter.questions[2].contains(QLatin1String("other.otr")));
    EXPECT_TRUE(QFileInfo::exists(rescue));
    EXPECT_EQ(Entries(run), QStringList({Expected(rescue), path}));

    // A target that is a folder is reported, and the folder left alone.
    const QString folderTarget = FreshFolder(QStringLiteral("games/taken.otr"));
    run.prompter.saveChoices = {folderTarget};
    run.prompter.answers = {false};
    run.Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(run.prompter.questions.size(), 4);
    EXPECT_TRUE(QFileInfo(folderTarget).isDir());
    EXPECT_EQ(run.App().GetCurrentGameFile(), Expected(rescue));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"rescue.otr"}));
    run.Quit();
}

// A disk that fills up while the game is saved, made by lowering the limit
// on file sizes for a moment: the old game stays whole, no temporary file is
// left, and the player is told why and offered Save As; on Save and on closing.
TEST_F(Files, ASaveThatRunsOutOfRoomKeepsTheOldGameAndSaysWhy)
{
    const QString path = SavedLevel(QStringLiteral("full.otr"), 137);
    StoreString(QStringLiteral("Recent File List/File1"), path);
    // Without the signal ignored the limit would end the process.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    const auto limit = [&](rlim_t bytes) {
        const rlimit lowered{bytes, unlimited.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    };
    GameRun run;
    run.Start();
    MovePieceThree(run);
    // The limit lasts until the player is asked: the settings are written later.
    run.prompter.whenAsked = [&] { setrlimit(RLIMIT_FSIZE, &unlimited); };

    struct Case {
        const char* how;
        std::function<void()> save;
    };
    const Case cases[] = {
        {"Save", [&] { run.Key(Qt::Key_S, Qt::ControlModifier); }},
        {"closing", [&] { run.Quit(); }},
    };
    for (const Case& c : cases) {
        limit(300);  // a third of the game
        run.prompter.questions.clear();
        run.prompter.answers = {false};
        c.save();
        ASSERT_EQ(run.prompter.questions.size(), 1) << c.how;
        EXPECT_EQ(run.prompter.questions[0], QStringLiteral("The game could not be saved to\n%1\n\nFile too large\n\n"
                                                            "Do you want to save it under another name?")
                                                 .arg(path))
            << c.how;
        EXPECT_EQ(ReadFileText(path).toLatin1(), LevelText(137)) << c.how;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"full.otr"})) << c.how;
    }
    signal(SIGXFSZ, oldHandler);
    // The settings were written once the limit was lifted.
    EXPECT_EQ(StoredString(QStringLiteral("Recent File List/File1")), path);
    EXPECT_EQ(StoredInt(QStringLiteral("user/last_game")), 137);
}

// A file that holds no game never becomes the current game file: the player
// is told which file and why, and the board, the current game file and the
// recent-file list stay as they were.
TEST_F(Files, AFileThatHoldsNoGameIsReportedAndNeverBecomesTheCurrentGameFile)
{
    const QString game = SavedLevel(QStringLiteral("real.otr"), 139);
    struct Case {
        const char* name;
        QByteArray text;
        const char* why = nullptr;  // what is wrong with a board, when there is one
    };
    const Case cases[] = {
        {"hello.otr", "hello, world\n"},
        {"empty.otr", ""},
        {"unfinished.otr", "<BOARD NUMROWS=\"2\" NUMCOLS=\"8\" HEIGHT=\"9.0\""},
        {"refused.otr", "<BOARD NUMROWS=\"4\" NUMCOLS=\"4\" HEIGHT=\"9.0\">\r\n</BOARD>\r\n",
         "board size 4x4 is not admitted"},
        {"flat.otr", "<BOARD NUMROWS=\"2\" NUMCOLS=\"8\" HEIGHT=\"0\">\r\n</BOARD>\r\n",
         "HEIGHT 0 is not from more than 0 to 1000"},
        {"notes.txt", "<p>a page of notes</p>"},
    };
    for (const Case& c : cases)
        WriteFileText(Path(QLatin1String(c.name)), c.text);
    // Files that are no regular files or far too large: opening one must
    // neither wait for a writer nor read on for ever.
    const QString fifo = Path(QStringLiteral("pipe.otr"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = Path(QStringLiteral("huge.otr"));
    WriteFileText(huge, LevelText(139));
    ASSERT_TRUE(QFile::resize(huge, 16 * 1024 * 1024 + 1));

    struct Refusal {
        QString path;
        QString reason;
    };
    const QString notAGame = QStringLiteral("Not an Ostrel game.");
    std::vector<Refusal> refusals;
    for (const Case& c : cases)
        refusals.push_back({Path(QLatin1String(c.name)),
                            c.why ? QStringLiteral("Not an Ostrel game: %1.").arg(QLatin1String(c.why)) : notAGame});
    refusals.push_back({fifo, notAGame});
    refusals.push_back({QStringLiteral("/dev/zero"), notAGame});
    refusals.push_back({huge, notAGame});
    refusals.push_back({folder, QStringLiteral("Is a directory.")});
    refusals.push_back({Path(QStringLiteral("missing.otr")), QStringLiteral("No such file or directory.")});

    StoreString(QStringLiteral("Recent File List/File1"), game);
    GameRun run;
    run.Start();
    ASSERT_EQ(run.TheBoard().Cols(), 4);
    const Vec3 moved = MovePieceThree(run);
    for (const Refusal& r : refusals) {
        run.prompter.told.clear();
        run.prompter.openChoices = {r.path};
        run.Key(Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(run.prompter.told.size(), 1) << r.path.toStdString();
        EXPECT_EQ(run.prompter.told[0], QStringLiteral("Ostrel could not open\n%1\n\n%2").arg(r.path, r.reason));
        EXPECT_EQ(Entries(run), QStringList({game})) << r.path.toStdString();
        EXPECT_EQ(run.View().Loader().GetGameFile(), game) << r.path.toStdString();
        EXPECT_FALSE(run.View().Timers().IsRunning(CKorvanView::TIMER_LOAD_FILE)) << r.path.toStdString();
        EXPECT_EQ(run.TheBoard().PieceAt(3)->location.x, moved.x) << r.path.toStdString();
    }

    // Closing saves into the real game, and the other files keep their text.
    run.Quit();
    EXPECT_TRUE(run.prompter.questions.isEmpty());
    EXPECT_TRUE(ReadFileText(game).contains(QStringLiteral("POSX=\"%1\"").arg(double(moved.x), 0, 'f', 1)));
    for (const Case& c : cases)
        EXPECT_EQ(ReadFileText(Path(QLatin1String(c.name))).toLatin1(), c.text) << c.name;
    EXPECT_EQ(QFileInfo(huge).size(), 16 * 1024 * 1024 + 1);
}

// A recent entry whose file has gone, or turned into something else, is
// reported; the list keeps it, as it keeps every other entry.
TEST_F(Files, ARecentEntryThatNoLongerOpensIsReportedAndTheListKept)
{
    const QString current = SavedLevel(QStringLiteral("current.otr"), 141);
    const QString gone = SavedLevel(QStringLiteral("gone.otr"), 138);
    const QString spoilt = SavedLevel(QStringLiteral("spoilt.otr"), 139);
    StoreString(QStringLiteral("Recent File List/File1"), current);
    StoreString(QStringLiteral("Recent File List/File2"), gone);
    StoreString(QStringLiteral("Recent File List/File3"), spoilt);
    GameRun run;
    run.Start();
    ASSERT_EQ(run.TheBoard().Cols(), 6);
    const QStringList listed = Entries(run);
    QFile::remove(gone);
    WriteFileText(spoilt, "a shopping list");

    run.Frame().RecentFileActions()[1]->trigger();
    run.Frame().RecentFileActions()[2]->trigger();
    ASSERT_EQ(run.prompter.told.size(), 2);
    EXPECT_EQ(run.prompter.told[0],
              QStringLiteral("Ostrel could not open\n%1\n\nNo such file or directory.").arg(gone));
    EXPECT_EQ(run.prompter.told[1], QStringLiteral("Ostrel could not open\n%1\n\nNot an Ostrel game.").arg(spoilt));
    EXPECT_EQ(Entries(run), listed);
    EXPECT_EQ(run.App().GetCurrentGameFile(), current);
    EXPECT_FALSE(run.View().Timers().IsRunning(CKorvanView::TIMER_LOAD_FILE));
    EXPECT_EQ(run.TheBoard().Cols(), 6);
    run.Quit();
    EXPECT_EQ(ReadFileText(spoilt), QLatin1String("a shopping list"));
}

// A player starting the game from a file manager is told, then plays as usual.
TEST_F(Files, ACommandLineFileThatHoldsNoGameIsReportedAndTheGameStartsAsUsual)
{
    const QString junk = Path(QStringLiteral("junk.otr"));
    WriteFileText(junk, "junk");
    const QString fifo = Path(QStringLiteral("pipe.otr"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        QString path;
        QString reason;
    };
    for (const Case& c :
         {Case{junk, QStringLiteral("Not an Ostrel game.")}, Case{fifo, QStringLiteral("Not an Ostrel game.")},
          Case{QStringLiteral("/dev/zero"), QStringLiteral("Not an Ostrel game.")},
          Case{Path(QStringLiteral("missing.otr")), QStringLiteral("No such file or directory.")}}) {
        ClearSettings();
        GameRun run;
        run.Start(c.path);
        EXPECT_EQ(run.commandLineProblem, c.reason);
        ASSERT_EQ(run.prompter.told.size(), 1) << c.path.toStdString();
        EXPECT_EQ(run.prompter.told[0], QStringLiteral("Ostrel could not open\n%1\n\n%2").arg(c.path, c.reason));
        EXPECT_TRUE(Entries(run).isEmpty());
        EXPECT_EQ(run.TheBoard().Rows(), 2);  // the current level instead
        EXPECT_EQ(run.TheBoard().pieces.Count(), 5);
        run.prompter.answers = {false};
        run.Quit();
    }
    EXPECT_EQ(ReadFileText(junk), QLatin1String("junk"));
}

TEST_F(Files, AGameFileOverwrittenWithSomethingElseIsDroppedAtStart)
{
    const QString path = Path(QStringLiteral("was-a-game.otr"));
    WriteFileText(path, "a shopping list");
    StoreString(QStringLiteral("Recent File List/File1"), path);
    StoreString(QStringLiteral("Recent File List/File2"), Path(QStringLiteral("older.otr")));
    GameRun run;
    run.Start();
    EXPECT_EQ(run.TheBoard().Rows(), 2);  // the current level instead
    EXPECT_EQ(Entries(run), QStringList({Path(QStringLiteral("older.otr"))}));
    // older.otr does not exist: it heads the list, but the level on the board
    // is not its game, so closing asks rather than writing the level there.
    run.prompter.answers = {false};
    run.Quit();
    EXPECT_EQ(run.prompter.questions.size(), 1);
    EXPECT_EQ(ReadFileText(path), QLatin1String("a shopping list"));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("older.otr"))));
}

// After a new game the previous game's file is never written silently.
TEST_F(Files, WhileTheGameNeedsAFileNameClosingAsksAndSaveRunsSaveAs)
{
    const QString previous = SavedLevel(QStringLiteral("previous.otr"), 141);
    StoreString(QStringLiteral("Recent File List/File1"), previous);
    GameRun run;
    run.Start();
    run.Frame().m_bNeedsFileName = true;  // as a new game from the New Game dialog leaves it
    run.View().Loader().StartLevel(138);
    ASSERT_TRUE(run.WaitSettled());

    // Save asks for a name.
    const QString fresh = Path(QStringLiteral("fresh.otr"));
    run.prompter.saveChoices = {fresh};
    run.Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(run.prompter.saveRequests.size(), 1u);
    EXPECT_FALSE(run.Frame().m_bNeedsFileName);
    EXPECT_TRUE(ReadFileText(fresh).startsWith(QLatin1String("<BOARD NUMROWS=\"6\" NUMCOLS=\"2\"")));
    EXPECT_EQ(ReadFileText(previous).toLatin1(), LevelText(141));

    // Another new game over the fresh file: closing asks rather than writing into it.
    run.Frame().m_bNeedsFileName = true;
    run.View().Loader().StartLevel(139);
    ASSERT_TRUE(run.WaitSettled());
    const QString freshText = ReadFileText(fresh);
    run.prompter.answers = {false};
    run.Quit();
    EXPECT_EQ(run.prompter.questions.size(), 1);
    EXPECT_EQ(ReadFileText(fresh), freshText);
}

// A game opened after New Game is the game on the board: it has its file.
TEST_F(Files, OpeningAFileAfterNewGameSavesIntoThatFile)
{
    const QString path = SavedLevel(QStringLiteral("opened.otr"), 137);
    GameRun run;
    run.Start();
    bool shown = false;
    WhenModalShows(
        [](QWidget* widget) {
            auto* dlg = dynamic_cast<CNewGameDlg*>(widget);
            ASSERT_NE(dlg, nullptr);
            QTest::mouseClick(&dlg->OkButton(), Qt::LeftButton);
        },
        &shown);
    run.prompter.answers = {false};  // the game before it had no file
    ChooseFromMenu(run.Frame(), QStringLiteral("&File"), ID_FILE_NEW_GAME);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(run.Frame().m_bNeedsFileName);
    ASSERT_TRUE(run.WaitSettled());

    struct Case {
        const char* how;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"Open",
         [&] {
             run.prompter.openChoices = {path};
             run.Key(Qt::Key_O, Qt::ControlModifier);
         }},
        {"a recent entry", [&] { run.Frame().RecentFileActions()[0]->trigger(); }},
    };
    for (const Case& c : cases) {
        run.Frame().m_bNeedsFileName = true;  // as each New Game leaves it
        run.prompter.answers = {false};       // so the game on the board is asked about
        c.open();
        EXPECT_FALSE(run.Frame().m_bNeedsFileName) << c.how;
        ASSERT_TRUE(run.WaitSettled()) << c.how;
        // Save writes into the file without a dialog.
        const Vec3 moved = MovePieceThree(run);
        run.Key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(run.prompter.saveRequests.empty()) << c.how;
        EXPECT_TRUE(ReadFileText(path).contains(QStringLiteral("POSX=\"%1\"").arg(double(moved.x), 0, 'f', 1)))
            << c.how;
    }

    // Closing saves into it too, without asking.
    run.Frame().m_bNeedsFileName = true;
    run.prompter.answers = {false};
    run.prompter.openChoices = {path};
    run.Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(run.WaitSettled());
    const Vec3 moved = MovePieceThree(run);
    const int asked = run.prompter.questions.size();
    run.Quit();
    EXPECT_EQ(run.prompter.questions.size(), asked);
    EXPECT_TRUE(ReadFileText(path).contains(QStringLiteral("POSX=\"%1\"").arg(double(moved.x), 0, 'f', 1)));
}

// Saving while a chosen game or level is still turning in saves that game,
// not the one it replaces, into the game file.
TEST_F(Files, SavingWhileAGameIsTurningInKeepsThatGame)
{
    const QString path = SavedLevel(QStringLiteral("turning.otr"), 141);
    {
        GameRun run;
        run.Start();
        run.prompter.answers = {false};
        run.prompter.openChoices = {path};
        run.Key(Qt::Key_O, Qt::ControlModifier);
        ASSERT_TRUE(run.View().Timers().IsRunning(CKorvanView::TIMER_LOAD_FILE));
        run.Quit();
        EXPECT_EQ(ReadFileText(path).toLatin1(), LevelText(141));
    }
    GameRun run;
    run.Start();
    ASSERT_EQ(run.App().GetCurrentGameFile(), Expected(path));
    run.View().Loader().StartLevel(139);  // as the start does when the game file has gone
    ASSERT_TRUE(run.View().Timers().IsRunning(CKorvanView::TIMER_LOAD_LEVEL));
    run.Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFileText(path).toLatin1(), LevelText(139));
    run.Quit();
}

}  // namespace ostrel::test
