// The run ended from outside: SIGTERM, SIGHUP and SIGINT close the game as
// Exit does, asking nothing, also while a dialog is open.
#include <gtest/gtest.h>

#include <QDir>
#include <QTimer>
#include <csignal>

#include "GameRun.h"
#include "ModalDialog.h"
#include "app/CNewGameDlg.h"
#include "app/Resource.h"
#include "platform/WindowPlacement.h"

namespace ostrel::test {

namespace {

class SessionEnd : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        folder = FreshFolder(QStringLiteral("session-games"));
        // A test runner may have started us with these ignored, which the
        // game then leaves alone; here they must reach it.
        oldHup = signal(SIGHUP, SIG_DFL);
        oldInt = signal(SIGINT, SIG_DFL);
    }
    void TearDown() override
    {
        signal(SIGHUP, oldHup);
        signal(SIGINT, oldInt);
    }

    QString SavedLevel(const QString& name, int id)
    {
        const QString path = QDir(folder).filePath(name);
        WriteFileText(path, LevelText(id));
        return path;
    }

    // Drags piece 3 of level 137 a little; its place as the file writes it.
    static QString MovePieceThree(GameRun& run)
    {
        const QPointF from = run.GrabPiece(3);
        run.MoveTo(from + QPointF(30, 20));
        run.Release(from + QPointF(30, 20));
        const Vec3 at = run.TheBoard().PieceAt(3)->location;
        return QStringLiteral("POSX=\"%1\" POSY=\"%2\"").arg(double(at.x), 0, 'f', 1).arg(double(at.y), 0, 'f', 1);
    }

    // Runs the application's event loop, as the program does, until the game
    // ends it; first runs start from inside it. 99 when it never ends.
    static int RunUntilTheGameEnds(const std::function<void()>& start)
    {
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(30000);
        QTimer::singleShot(0, qApp, start);
        return QCoreApplication::exec();
    }

    static void ExpectStoredPlacement(const CMainFrame& frame)
    {
        const WindowPlacement wp = GetWindowPlacement(frame);
        EXPECT_EQ(StoredInt(QStringLiteral("window/left")), wp.left);
        EXPECT_EQ(StoredInt(QStringLiteral("window/top")), wp.top);
        EXPECT_EQ(StoredInt(QStringLiteral("window/right")), wp.right);
        EXPECT_EQ(StoredInt(QStringLiteral("window/bottom")), wp.bottom);
        EXPECT_EQ(StoredInt(QStringLiteral("window/show")), wp.showCmd);
    }

    QString folder;
    void (*oldHup)(int) = nullptr;
    void (*oldInt)(int) = nullptr;
};

}  // namespace

TEST_F(SessionEnd, EachSignalSavesTheGameAndTheSettingsWithoutAsking)
{
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        ClearSettings();
        const QString path = SavedLevel(QStringLiteral("game.otr"), 137);
        StoreString(QStringLiteral("Recent File List/File1"), path);
        GameRun run;
        run.Start();
        // A place of its own, so that the stored one is not the default.
        run.Frame().setGeometry(QRect(90, 110, 700, 520));
        ASSERT_TRUE(WaitUntil([&] { return run.Frame().geometry() == QRect(90, 110, 700, 520); }, 3000));
        const QString moved = MovePieceThree(run);

        EXPECT_EQ(RunUntilTheGameEnds([number] { raise(number); }), 0) << number;
        EXPECT_TRUE(run.prompter.questions.isEmpty()) << number;
        EXPECT_TRUE(ReadFileText(path).contains(moved)) << number << " " << moved.toStdString();
        ExpectStoredPlacement(run.Frame());
        EXPECT_EQ(StoredInt(QStringLiteral("window/right")) - StoredInt(QStringLiteral("window/left")), 700);
        EXPECT_EQ(StoredInt(QStringLiteral("user/last_game")), 137) << number;
        EXPECT_EQ(StoredString(QStringLiteral("Recent File List/File1")), path) << number;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"game.otr"}));
    }
}

// A game file another program changed since it was opened is not written
// over: Save asks, and a signal saves the game beside it under a new name.
TEST_F(SessionEnd, AFileChangedElsewhereIsNotOverwrittenSilently)
{
    const QString path = SavedLevel(QStringLiteral("game.otr"), 137);
    StoreString(QStringLiteral("Recent File List/File1"), path);
    GameRun run;
    run.Start();
    ASSERT_TRUE(run.WaitSettled());
    const QString moved = MovePieceThree(run);
    // Another window saves its own game into the file.
    WriteFileText(path, LevelText(140));

    // Cancel: nothing written.
    run.prompter.threeWay = {Prompter::Answer::Cancel};
    run.Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(run.prompter.questions.size(), 1);
    EXPECT_TRUE(run.prompter.questions.front().startsWith(
        QLatin1String("The file was changed by another program since it was opened")));
    EXPECT_EQ(ReadFileText(path).toLatin1(), LevelText(140));

    // A signal: the other version stays, the game goes beside it.
    EXPECT_EQ(RunUntilTheGameEnds([] { raise(SIGTERM); }), 0);
    EXPECT_EQ(run.prompter.questions.size(), 1);
    EXPECT_EQ(ReadFileText(path).toLatin1(), LevelText(140));
    const QString beside = QDir(folder).filePath(QStringLiteral("game (2).otr"));
    EXPECT_TRUE(ReadFileText(beside).contains(moved)) << moved.toStdString();
    EXPECT_EQ(StoredString(QStringLiteral("Recent File List/File1")), beside);
}

// A game without a file of its own is written nowhere; above all not into
// the file of the game before it.
TEST_F(SessionEnd, AGameWithoutAFileOfItsOwnIsWrittenNowhere)
{
    struct Case {
        const char* what;
        bool previousFile;
    };
    for (const Case& c : {Case{"no file yet", false}, Case{"a new game since the file", true}}) {
        ClearSettings();
        FreshFolder(QStringLiteral("session-games"));
        const QString previous = SavedLevel(QStringLiteral("previous.otr"), 141);
        if (c.previousFile)
            StoreString(QStringLiteral("Recent File List/File1"), previous);
        StoreInt(QStringLiteral("user/last_game"), 139);
        GameRun run;
        run.Start();
        if (c.previousFile) {
            run.Frame().m_bNeedsFileName = true;  // as a new game from the New Game dialog leaves it
            run.View().Loader().StartLevel(139);
            ASSERT_TRUE(run.WaitSettled());
        }
        EXPECT_EQ(RunUntilTheGameEnds([] { raise(SIGTERM); }), 0) << c.what;
        EXPECT_TRUE(run.prompter.questions.isEmpty()) << c.what;
        EXPECT_TRUE(run.prompter.saveRequests.empty()) << c.what;
        EXPECT_EQ(ReadFileText(previous).toLatin1(), LevelText(141)) << c.what;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"previous.otr"})) << c.what;
        ExpectStoredPlacement(run.Frame());
        EXPECT_EQ(StoredInt(QStringLiteral("user/last_game")), 139) << c.what;
    }
}

// A dialog on the screen does not keep the game from ending, nor from saving.
TEST_F(SessionEnd, ASignalWhileADialogIsOpenStillSavesAndEnds)
{
    const QString path = SavedLevel(QStringLiteral("game.otr"), 137);
    StoreString(QStringLiteral("Recent File List/File1"), path);
    GameRun run;
    run.Start();
    const QString moved = MovePieceThree(run);
    bool shown = false;
    bool wasNewGame = false;
    WhenModalShows(
        [&](QWidget* widget) {
            wasNewGame = dynamic_cast<CNewGameDlg*>(widget) != nullptr;
            raise(SIGTERM);
        },
        &shown);
    EXPECT_EQ(RunUntilTheGameEnds([&] { run.Command(ID_FILE_NEW_GAME); }), 0);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(wasNewGame);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(run.prompter.questions.isEmpty());
    EXPECT_TRUE(ReadFileText(path).contains(moved)) << moved.toStdString();
    EXPECT_EQ(run.App().GetCurrentLevel(), 137);  // the dialog's level was not started
    ExpectStoredPlacement(run.Frame());
}

// A signal while the start-up message about a refused file is on the screen
// ends the run before it enters its event loop, writing the settings; the
// game file of the last run is not touched, since no game was played.
TEST_F(SessionEnd, ASignalDuringTheStartUpMessageEndsTheRunWithoutWritingAGame)
{
    const QString previous = SavedLevel(QStringLiteral("previous.otr"), 141);
    StoreString(QStringLiteral("Recent File List/File1"), previous);
    StoreInt(QStringLiteral("user/last_game"), 139);
    const QString junk = QDir(folder).filePath(QStringLiteral("junk.otr"));
    WriteFileText(junk, "junk");
    GameRun run;
    int status = -1;
    run.prompter.whenTold = [&] { status = RunUntilTheGameEnds([] { raise(SIGTERM); }); };
    run.Start(junk);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(run.App().IsClosingWithoutAsking());
    EXPECT_EQ(run.prompter.told.size(), 1);
    EXPECT_EQ(ReadFileText(previous).toLatin1(), LevelText(141));
    EXPECT_EQ(ReadFileText(junk), QLatin1String("junk"));
    EXPECT_EQ(StoredInt(QStringLiteral("user/last_game")), 139);
    ExpectStoredPlacement(run.Frame());
}

}  // namespace ostrel::test
