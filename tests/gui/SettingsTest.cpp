// Start-up and the settings that outlive a run.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <climits>

#include "GameRun.h"
#include "app/Resource.h"

namespace ostrel::test {

namespace {

// Each test starts from empty settings and a fresh games folder. Tests that loop over cases call
// ClearSettings again inside the loop, because SetUp runs only once per test.
class Settings : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        folder = FreshFolder(QStringLiteral("settings-games"));
    }

    // The four edges are written exactly as given, with no ordering or range check. This lets
    // tests store swapped, empty or overflowing rectangles and see how start-up mends them.
    static void StoreRect(int left, int top, int right, int bottom)
    {
        StoreInt(QStringLiteral("window/left"), left);
        StoreInt(QStringLiteral("window/top"), top);
        StoreInt(QStringLiteral("window/right"), right);
        StoreInt(QStringLiteral("window/bottom"), bottom);
    }

    QString folder;
};

// True when some screen's available area shows at least 100 by 50 pixels of rect. A window that
// only grazes a screen edge counts as off every screen. For example, a rect at x 5000 on a
// 1920-wide screen intersects to an empty rect of width 0, so the result is false.
bool OnSomeScreen(const QRect& rect)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(rect);
        if (shown.width() >= 100 && shown.height() >= 50)
            return true;
    }
    // Also reached when there are no screens at all.
    return false;
}

// Where the X server has a top-level window, in its own pixels, as xdotool
// reports it: independent of Qt's scaling.
QRect ServerGeometry(const QWidget& window)
{
    // xdotool gets at most 5 seconds. A timeout, or output lacking either line, yields an empty
    // QRect. That makes the caller's geometry checks fail instead of stopping the run.
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QString::number(window.winId())});
    if (!xdotool.waitForFinished(5000))
        return {};
    const QString text = QString::fromLocal8Bit(xdotool.readAllStandardOutput());
    // The position may be negative on screens left of or above the origin, hence the optional
    // minus. Sizes are never negative.
    const QRegularExpressionMatch position =
        QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)")).match(text);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(text);
    if (!position.hasMatch() || !size.hasMatch())
        return {};
    return QRect(position.captured(1).toInt(), position.captured(2).toInt(), size.captured(1).toInt(),
                 size.captured(2).toInt());
}

// Chooses a View command by keyboard as a player would: Alt+V opens the
// menu, the command's underlined letter picks it.
void ChooseFromViewMenu(GameRun& run, Qt::Key letter)
{
    // Alt+V must raise a popup within 3 seconds. The letter goes to that popup. The second wait
    // makes sure the menu has closed, and so the command has run, before the caller checks any
    // state.
    run.Key(Qt::Key_V, Qt::AltModifier);
    // An ASSERT here returns only from this helper, so the calling test goes on after a failure.
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000)) << "no View menu";
    QTest::keyClick(QApplication::activePopupWidget(), letter);
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }, 3000));
}

}  // namespace

// With cleared settings, start-up must fall back to level 137 (a 2 x 8 board), an 800 by 600
// window and an empty recent list.
TEST_F(Settings, AFirstRunOpensTheDefaultWindowOnLevel137AndStoresItAll)
{
    GameRun run;
    run.Start();
    EXPECT_EQ(run.App().GetCurrentLevel(), 137);
    EXPECT_EQ(run.TheBoard().Rows(), 2);
    EXPECT_EQ(run.TheBoard().Cols(), 8);
    EXPECT_EQ(run.Frame().size(), QSize(800, 600));
    EXPECT_TRUE(OnSomeScreen(run.Frame().geometry()));
    EXPECT_TRUE(run.App().GetRecentFileList().Entries().isEmpty());
    const QRect shown = run.Frame().geometry();

    // One scripted No covers a save question at quit. An unused answer left in the deque fails
    // nothing, while an unscripted question would.
    run.prompter.answers = {false};
    run.Quit();
    EXPECT_EQ(SettingsFile(), QDir::home().filePath(QStringLiteral(".config/Lumetra/Ostrel.conf")));
    EXPECT_EQ(StoredInt(QStringLiteral("window/show")), 1);
    EXPECT_EQ(StoredInt(QStringLiteral("window/flags")), 0);
    EXPECT_EQ(StoredInt(QStringLiteral("window/left")), shown.left());
    EXPECT_EQ(StoredInt(QStringLiteral("window/top")), shown.top());
    // Right and bottom are stored as left plus width and top plus height. For example, left 90
    // with width 700 stores 790, one more than QRect::right() returns, so the test adds by hand.
    EXPECT_EQ(StoredInt(QStringLiteral("window/right")), shown.left() + shown.width());
    EXPECT_EQ(StoredInt(QStringLiteral("window/bottom")), shown.top() + shown.height());
    for (const char* key : {"window/minx", "window/miny", "window/maxx", "window/maxy"})
        EXPECT_NE(StoredInt(QLatin1String(key)), -12345) << key;
    EXPECT_EQ(StoredInt(QStringLiteral("user/last_game")), 137);
    EXPECT_TRUE(StoredString(QStringLiteral("Recent File List/File1")).isEmpty());
}

TEST_F(Settings, TheWindowComesBackWhereItWasAndASwappedRectangleIsMended)
{
    // Stored swapped, the rectangle must be read as left 150, right 700, top 120, bottom 520. That
    // gives a frame of 550 by 400 at 150,120.
    StoreRect(700, 520, 150, 120);  // left > right, top > bottom
    StoreInt(QStringLiteral("user/last_game"), 139);
    GameRun run;
    run.Start();
    const WindowPlacement& wp = run.App().GetPlacement();
    EXPECT_EQ(wp.length, 44);
    EXPECT_EQ(wp.left, 150);
    EXPECT_EQ(wp.right, 700);
    EXPECT_EQ(wp.top, 120);
    EXPECT_EQ(wp.bottom, 520);
    EXPECT_EQ(run.Frame().geometry(), QRect(150, 120, 550, 400));
    EXPECT_EQ(run.TheBoard().Rows(), 6);  // level 139
    EXPECT_EQ(run.TheBoard().Cols(), 4);

    // Moved and resized in play: the next run finds it there.
    run.Frame().setGeometry(QRect(60, 70, 640, 500));
    // The frame must report the new geometry, within 3 seconds, before quitting, so that the
    // stored edges come from it.
    ASSERT_TRUE(WaitUntil([&] { return run.Frame().geometry() == QRect(60, 70, 640, 500); }, 3000));
    run.prompter.answers = {false};
    run.Quit();
    // The stored edges follow from the frame: right is 60 + 640 = 700 and bottom is 70 + 500 =
    // 570.
    EXPECT_EQ(StoredInt(QStringLiteral("window/left")), 60);
    EXPECT_EQ(StoredInt(QStringLiteral("window/right")), 700);
    EXPECT_EQ(StoredInt(QStringLiteral("window/bottom")), 570);
    EXPECT_EQ(StoredInt(QStringLiteral("user/last_game")), 139);
}

TEST_F(Settings, SavedShowStatesAreRestoredAsTheProgramKnowsThem)
{
    struct Case {
        int stored;
        int restored;
        Qt::WindowStates state;
    };
    // Each case gives the stored show value, the value the placement must hold once loaded, and
    // the min/max state the frame must end in.
    const Case cases[] = {
        {1, 1, Qt::WindowNoState},
        {6, 9, Qt::WindowNoState},    // minimised: comes back restored
        {2, 2, Qt::WindowMinimized},  // shown minimised: restored as saved
        {3, 3, Qt::WindowMaximized},
    };
    for (const Case& c : cases) {
        ClearSettings();
        StoreRect(100, 100, 900, 700);
        StoreInt(QStringLiteral("window/show"), c.stored);
        GameRun run;
        run.Start();
        EXPECT_EQ(run.App().GetPlacement().showCmd, c.restored) << c.stored;
        // Only the minimised and maximised bits are compared. Other state bits, such as fullscreen
        // or active, are masked off.
        EXPECT_EQ(run.Frame().windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), c.state) << c.stored;
        run.prompter.answers = {false};
        run.Quit();
    }
}

TEST_F(Settings, AWindowSavedOffEveryScreenComesBackOnOne)
{
    struct Case {
        int left, top, right, bottom;
    };
    // The cases are: far right and below, far left, zero size, extremes whose width overflows int,
    // and a swapped pair near the limits. Each must come back visible and at least 200 by 150.
    const Case cases[] = {
        {5000, 4000, 5800, 4600},
        {-3000, 100, -2200, 700},
        {100, 100, 100, 100},  // no size at all
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {INT_MAX - 10, 0, INT_MIN + 10, 40},
    };
    for (const Case& c : cases) {
        ClearSettings();
        StoreRect(c.left, c.top, c.right, c.bottom);
        GameRun run;
        run.Start();
        const QRect shown = run.Frame().geometry();
        EXPECT_TRUE(OnSomeScreen(shown)) << c.left << "," << c.top;
        EXPECT_GE(shown.width(), 200) << c.left;
        EXPECT_GE(shown.height(), 150) << c.left;
        run.prompter.answers = {false};
        run.Quit();
    }
}

// Unparsable strings must give the same results as the first-run defaults checked above: level
// 137, show 1 and 800 by 600.
TEST_F(Settings, ValuesThatAreNotNumbersReadAsTheirDefaults)
{
    StoreString(QStringLiteral("window/left"), QStringLiteral("left edge"));
    StoreString(QStringLiteral("window/show"), QStringLiteral("3x"));
    StoreString(QStringLiteral("user/last_game"), QStringLiteral("one hundred"));
    GameRun run;
    run.Start();
    EXPECT_EQ(run.App().GetCurrentLevel(), 137);
    EXPECT_EQ(run.App().GetPlacement().showCmd, 1);
    EXPECT_EQ(run.Frame().size(), QSize(800, 600));
    run.prompter.answers = {false};
    run.Quit();
}

TEST_F(Settings, TheLastGameFileWinsOverTheLastLevelWhileItIsThere)
{
    const QString path = QDir(folder).filePath(QStringLiteral("kept.otr"));
    WriteFileText(path, LevelText(141));
    StoreString(QStringLiteral("Recent File List/File1"), path);
    StoreInt(QStringLiteral("user/last_game"), 140);
    {
        GameRun run;
        run.Start();
        EXPECT_EQ(run.View().Loader().GetGameFile(), path);
        // The file's level 141 (6 columns) is loaded, while the current level stays the stored
        // 140.
        EXPECT_EQ(run.TheBoard().Cols(), 6);  // 141, from the file
        EXPECT_EQ(run.App().GetCurrentLevel(), 140);
        run.Quit();
    }
    QFile::remove(path);
    GameRun run;
    run.Start();
    // With the file gone, level 140 loads (8 columns, 10 pieces), yet the file stays the current
    // game file.
    EXPECT_EQ(run.TheBoard().Cols(), 8);  // level 140
    EXPECT_EQ(run.TheBoard().pieces.Count(), 10);
    EXPECT_EQ(run.App().GetCurrentGameFile(), path);  // still listed
    // The level is not that file's game: closing asks, and No writes nothing.
    run.prompter.answers = {false};
    run.Quit();
    // Exactly one question is asked at quit, and the scripted No must leave the file absent.
    EXPECT_EQ(run.prompter.questions.size(), 1);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Settings, AFileOnTheCommandLineOpensFirstAndHeadsTheList)
{
    const QString older = QDir(folder).filePath(QStringLiteral("older.otr"));
    WriteFileText(older, LevelText(139));
    const QString named = QDir(folder).filePath(QStringLiteral("named.otr"));
    WriteFileText(named, LevelText(138));
    StoreString(QStringLiteral("Recent File List/File1"), older);
    GameRun run;
    // A relative name, as typed in a shell started in the folder.
    const QString current = QDir::currentPath();
    // The working directory is restored straight after Start, so later tests do not resolve paths
    // against the games folder. The list must hold the absolute path, which shows the relative
    // name was resolved at start.
    QDir::setCurrent(folder);
    run.Start(QStringLiteral("named.otr"));
    QDir::setCurrent(current);
    EXPECT_TRUE(run.commandLineProblem.isEmpty());
    EXPECT_EQ(run.App().GetRecentFileList().Entries(), QStringList({named, older}));
    EXPECT_EQ(run.TheBoard().Rows(), 6);
    EXPECT_EQ(run.TheBoard().Cols(), 2);  // 138
    run.Quit();
}

TEST_F(Settings, IdsBelowTheFirstLevelLoadTheFirstLevelAndAreStoredAsIt)
{
    // Every value is below 137: just below it, zero, negative and INT_MIN. Each must load and
    // store 137.
    for (const int stored : {136, 0, -5, INT_MIN}) {
        ClearSettings();
        StoreInt(QStringLiteral("user/last_game"), stored);
        GameRun run;
        run.Start();
        EXPECT_EQ(run.App().GetCurrentLevel(), 137) << stored;
        EXPECT_EQ(run.TheBoard().Rows(), 2) << stored;  // level 137: 2 x 8, five pieces
        EXPECT_EQ(run.TheBoard().Cols(), 8) << stored;
        EXPECT_EQ(run.TheBoard().pieces.Count(), 5) << stored;
        run.prompter.answers = {false};
        run.Quit();
        EXPECT_EQ(StoredInt(QStringLiteral("user/last_game")), 137) << stored;
    }
}

// Solving the last level stores the id after it; that, and any larger id a
// hand-edited file gives, reads as the last level.
TEST_F(Settings, IdsAboveTheLastLevelLoadTheLastLevel)
{
    // 149 is one past the last level 148. The larger values, up to INT_MAX, must also clamp to 148
    // and be stored as it.
    for (const int stored : {149, 200, INT_MAX}) {
        ClearSettings();
        StoreInt(QStringLiteral("user/last_game"), stored);
        GameRun run;
        run.Start();
        EXPECT_EQ(run.TheBoard().Rows(), 10) << stored;  // level 148: 10 x 12
        EXPECT_EQ(run.TheBoard().Cols(), 12) << stored;
        EXPECT_EQ(run.App().GetCurrentLevel(), 148) << stored;
        run.prompter.answers = {false};
        run.Quit();
        EXPECT_EQ(StoredInt(QStringLiteral("user/last_game")), 148) << stored;
    }
}

// A placement is kept in the screen's own pixels, so that it comes back at
// the same place and size whatever scale factor (QT_SCALE_FACTOR) either run
// has. These run at scale 1 and at scale 2.
TEST_F(Settings, PlacementIsKeptInScreenPixelsWhateverTheScale)
{
    // screenPixels is the primary screen in device pixels, from the origin. For example, a 1280 by
    // 800 screen at ratio 2 gives 2560 by 1600.
    const double scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    const QRect screenPixels(QPoint(0, 0), QGuiApplication::primaryScreen()->size() * scale);

    // As a run at scale 1 saved it.
    StoreRect(240, 212, 1040, 812);
    {
        GameRun run;
        run.Start();
        // Edges of 240,212 to 1040,812 must give 800 by 600 at 240,212 in the server's pixels at
        // either scale.
        EXPECT_EQ(ServerGeometry(run.Frame()), QRect(240, 212, 800, 600)) << "scale " << scale;
        EXPECT_TRUE(run.Frame().screen()->availableGeometry().contains(run.Frame().geometry()));

        // Moved in play, in Qt's units (above the window's least size, which
        // its menus and status panes set): saved as the server shows it.
        run.Frame().setGeometry(QRect(50, 60, 420, 320));
        // Only the top-left is watched. Once it leaves 240,212, the server has applied the move.
        ASSERT_TRUE(WaitUntil([&] { return ServerGeometry(run.Frame()).topLeft() != QPoint(240, 212); }, 3000));
        const QRect shown = ServerGeometry(run.Frame());
        // 420 by 320 in Qt units must be 840 by 640 server pixels at scale 2.
        EXPECT_EQ(shown.size(), QSize(420, 320) * scale);
        run.prompter.answers = {false};
        run.Quit();
        EXPECT_EQ(StoredInt(QStringLiteral("window/left")), shown.left());
        EXPECT_EQ(StoredInt(QStringLiteral("window/top")), shown.top());
        EXPECT_EQ(StoredInt(QStringLiteral("window/right")), shown.left() + shown.width());
        EXPECT_EQ(StoredInt(QStringLiteral("window/bottom")), shown.top() + shown.height());
    }

    // Saved on a larger screen: cut to this one, all of it in view.
    ClearSettings();
    // A 2400 by 1800 rectangle must be cut so that the whole window lies within the primary
    // screen's device pixels.
    StoreRect(100, 80, 100 + 2400, 80 + 1800);
    {
        GameRun run;
        run.Start();
        const QRect shown = ServerGeometry(run.Frame());
        EXPECT_TRUE(screenPixels.contains(shown)) << shown.width() << "x" << shown.height();
        EXPECT_TRUE(run.Frame().screen()->availableGeometry().contains(run.Frame().geometry()));
        run.prompter.answers = {false};
        run.Quit();
    }

    // The first run's window fits on the screen too.
    ClearSettings();
    {
        GameRun run;
        run.Start();
        EXPECT_TRUE(screenPixels.contains(ServerGeometry(run.Frame())));
        EXPECT_TRUE(run.Frame().screen()->availableGeometry().contains(run.Frame().geometry()));
        run.prompter.answers = {false};
        run.Quit();
    }
}

TEST_F(Settings, TriaGridAndIndicesComeBackAsThePlayerLeftThem)
{
    // Only 1 means shown: a hand-edited value leaves the grid off.
    StoreInt(QStringLiteral("user/tria_grid"), 7);
    {
        GameRun run;
        run.Start();
        EXPECT_FALSE(run.View().m_bTriaGrid);
        EXPECT_FALSE(run.View().m_bIndices);
        ChooseFromViewMenu(run, Qt::Key_T);
        ChooseFromViewMenu(run, Qt::Key_I);
        ASSERT_TRUE(run.View().m_bTriaGrid);
        ASSERT_TRUE(run.View().m_bIndices);
        run.prompter.answers = {false};
        run.Quit();
    }
    // Both options are stored as 1 after a quit with both shown.
    EXPECT_EQ(StoredInt(QStringLiteral("user/tria_grid")), 1);
    EXPECT_EQ(StoredInt(QStringLiteral("user/indices")), 1);

    GameRun run;
    run.Start();
    EXPECT_TRUE(run.TheBoard().showTriaGrid);
    EXPECT_TRUE(run.TheBoard().showIndices);
    // The restored options must also show as checked menu actions, not only as board flags.
    EXPECT_TRUE(run.Frame().FindCommand(ID_VIEW_TRIA_GRID)->isChecked());
    EXPECT_TRUE(run.Frame().FindCommand(ID_VIEW_INDICES)->isChecked());
    // Switched off again, the grid stays off; the indices stay on.
    ChooseFromViewMenu(run, Qt::Key_T);
    EXPECT_FALSE(run.TheBoard().showTriaGrid);
    run.prompter.answers = {false};
    run.Quit();
    // Only the grid's stored value changes to 0. The indices keep 1.
    EXPECT_EQ(StoredInt(QStringLiteral("user/tria_grid")), 0);
    EXPECT_EQ(StoredInt(QStringLiteral("user/indices")), 1);
}

}  // namespace ostrel::test
