// The main window: its menu, its status bar and the notifications that feed it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "GameRun.h"
#include "app/Resource.h"
#include "platform/TimerTable.h"

namespace ostrel::test {

namespace {

// Each test gets a fresh GameRun started on cleared settings, so check marks, status texts and the
// first puzzle are those of a first start.
class Frame : public testing::Test {
protected:
    void SetUp() override
    {
        // Cleared before Start, since the application reads its settings while starting.
        ClearSettings();
        run.Start();
    }

    CCtrlStatus& Status() { return run.Frame().GetStatusBar(); }

    GameRun run;
};

}  // namespace

TEST_F(Frame, TheMenuHoldsItsCommandsWithTheirPrompts)
{
    // One command: its id, its menu text with & before the mnemonic, its status-bar prompt, and
    // whether it is enabled right after start.
    struct Item {
        int id;
        const char* text;
        const char* prompt;
        bool offered;
    };
    const Item items[] = {
        {ID_FILE_NEW_GAME, "&New Game", "Start a new game", true},
        {ID_FILE_RANDOM_PUZZLE, "Random &Puzzle...", "Start a new puzzle made at random, of the size you choose", true},
        {ID_FILE_DAILY_PUZZLE, "&Daily Puzzle", "Start today's puzzle, the same for every player, easiest on Mondays",
         true},
        {ID_FILE_DESIGN_PUZZLE, "D&esign Puzzle...",
         "Make a puzzle of your own: paint pieces and see at once whether it can be solved", true},
        {ID_FILE_BACK_TO_DESIGN, "&Back to Design", "Return to the designer from the designed puzzle you are playing",
         false},
        {ID_FILE_OPEN, "&Open...", "Open an existing Ostrel game file", true},
        {ID_FILE_SAVE, "&Save", "Save the current game", true},
        {ID_FILE_SAVE_AS, "Save &As...", "Save the current game in a new Ostrel file", true},
        {ID_FILE_COPY_CODE, "&Copy Puzzle Code",
         "Put a short code of the puzzle on the board, as it started, on the clipboard", true},
        {ID_FILE_OPEN_CODE, "Open P&uzzle Code...", "Start the puzzle of a code someone sent you", true},
        {ID_FILE_MRU_FILE1, "&Recent Game", "Recent File", false},
        {ID_APP_EXIT, "E&xit", "Exit Ostrel", true},
        {ID_EDIT_UNDO, "&Undo", "Undo the last move", false},
        {ID_EDIT_REDO, "&Redo", "Redo the last move undone", false},
        {ID_VIEW_SPIN, "&Spin", "Spin game board", true},
        {ID_VIEW_TRIA_GRID, "&Tria Grid", "Toggle tria grid", true},
        {ID_VIEW_INDICES, "&Indices", "Toggle tria indices", true},
        {ID_VIEW_GATHER, "&Gather Pieces", "Bring the pieces not placed back into sight around the board", true},
        {ID_HELP_FINDER, "&Help Topics", "Ostrel help topics", true},
        {ID_HELP_RECORDS, "&Records...", "Show your best times and how often you solved each puzzle", true},
        {ID_APP_ABOUT, "&About Ostrel...", "About Ostrel", true},
    };
    for (const Item& item : items) {
        QAction* action = run.Frame().FindCommand(item.id);
        // Stops the test at the first missing command and prints its id, since the lines below
        // would dereference null.
        ASSERT_NE(action, nullptr) << item.id;
        EXPECT_EQ(action->text(), QLatin1String(item.text));
        EXPECT_EQ(action->statusTip(), QLatin1String(item.prompt));
        EXPECT_EQ(action->isEnabled(), item.offered) << item.text;
    }
    // The top-level menus are compared in order as one list, so an added, dropped or reordered
    // menu fails here.
    QStringList menus;
    for (QAction* menu : run.Frame().menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&View", "&Help"}));

    // The keys a player on this system expects: the desktop's own, or the
    // common ones where the desktop has none.
    struct Keys {
        int id;
        QKeySequence::StandardKey standard;
        const char* common;
    };
    for (const Keys& k :
         {Keys{ID_FILE_OPEN, QKeySequence::Open, "Ctrl+O"}, Keys{ID_FILE_SAVE, QKeySequence::Save, "Ctrl+S"},
          Keys{ID_FILE_SAVE_AS, QKeySequence::SaveAs, "Ctrl+Shift+S"}, Keys{ID_APP_EXIT, QKeySequence::Quit, "Ctrl+Q"},
          Keys{ID_HELP_FINDER, QKeySequence::HelpContents, "F1"}}) {
        const QList<QKeySequence> shortcuts = run.Frame().FindCommand(k.id)->shortcuts();
        const QList<QKeySequence> standard = QKeySequence::keyBindings(k.standard);
        // Where the platform binds nothing to the standard key, exactly the one common sequence is
        // expected; otherwise exactly the platform's list. For example, Help Topics expects F1
        // alone only where the desktop defines no HelpContents key.
        EXPECT_EQ(shortcuts, standard.isEmpty() ? QList<QKeySequence>{QKeySequence(QLatin1String(k.common))} : standard)
            << k.common;
    }
    // The title names the puzzle on the board.
    EXPECT_EQ(run.Frame().windowTitle(), QStringLiteral("Novice 1 — Ostrel"));

    // Hovering a command shows its prompt; leaving it shows the idle text.
    QAction* spin = run.Frame().FindCommand(ID_VIEW_SPIN);
    // showStatusText sends a status-tip event to the frame, and the status bar shows that event's
    // text as its current message.
    spin->showStatusText(&run.Frame());
    EXPECT_EQ(Status().currentMessage(), QLatin1String("Spin game board"));
    // A status-tip event with empty text stands for the pointer leaving the command; the bar then
    // shows its idle text, not an empty one.
    QStatusTipEvent leave{QString()};
    QCoreApplication::sendEvent(&run.Frame(), &leave);
    EXPECT_EQ(Status().currentMessage(), QLatin1String("Ready"));
}

TEST_F(Frame, TriaGridAndIndicesToggleWithACheckMarkAndSpinNever)
{
    CKorvanView& view = run.View();
    QAction* grid = run.Frame().FindCommand(ID_VIEW_TRIA_GRID);
    QAction* indices = run.Frame().FindCommand(ID_VIEW_INDICES);
    QAction* spin = run.Frame().FindCommand(ID_VIEW_SPIN);
    // At start the grid is unchecked, and Spin cannot be checked at all.
    EXPECT_FALSE(grid->isChecked());
    EXPECT_FALSE(spin->isCheckable());

    // Each toggle must reach three places: the view's flag, the board's flag and the action's
    // check mark. The indices check confirms that the grid toggle leaves indices alone.
    run.Command(ID_VIEW_TRIA_GRID);
    EXPECT_TRUE(view.m_bTriaGrid);
    EXPECT_TRUE(run.TheBoard().showTriaGrid);
    EXPECT_TRUE(grid->isChecked());
    EXPECT_FALSE(indices->isChecked());
    run.Command(ID_VIEW_INDICES);
    EXPECT_TRUE(view.m_bIndices);
    EXPECT_TRUE(run.TheBoard().showIndices);
    EXPECT_TRUE(indices->isChecked());

    // The yellow grid shows on the board.
    const QImage image = view.grabFramebuffer();
    int yellow = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // A pixel counts as yellow when red and green are both above 200 and blue is below 80;
            // more than 200 such pixels must show.
            yellow += (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 80) ? 1 : 0;
        }
    EXPECT_GT(yellow, 200);

    run.Command(ID_VIEW_TRIA_GRID);
    run.Command(ID_VIEW_INDICES);
    EXPECT_FALSE(view.m_bTriaGrid);
    EXPECT_FALSE(run.TheBoard().showTriaGrid);
    EXPECT_FALSE(view.m_bIndices);
    EXPECT_FALSE(run.TheBoard().showIndices);
    EXPECT_FALSE(grid->isChecked());
    EXPECT_FALSE(indices->isChecked());

    // Spin again during a turn restarts the interval; the turn goes on.
    run.Command(ID_VIEW_SPIN);
    // Waits until the turn has reached at least 50, so the second Spin lands in the middle of a
    // running turn.
    ASSERT_TRUE(WaitUntil([&] { return run.TheBoard().turn.Angle() >= 50; }));
    const int angle = run.TheBoard().turn.Angle();
    run.Command(ID_VIEW_SPIN);
    // The angle must not fall back, so the second command does not start the turn over from 0.
    EXPECT_GE(run.TheBoard().turn.Angle(), angle);
    ASSERT_TRUE(run.WaitSettled());
    // The turn has ended, and Spin shows no check mark.
    EXPECT_FALSE(spin->isChecked());
}

TEST_F(Frame, TheStatusBarFollowsTheBoardsPostedNotifications)
{
    EXPECT_EQ(Status().m_rows.text(), QLatin1String("ROWS 2"));
    EXPECT_EQ(Status().m_cols.text(), QLatin1String("COLS 8"));
    EXPECT_EQ(Status().m_progress.value(), 0);

    // The 6 x 6 level: its first piece lies at home, a quarter of the board.
    ASSERT_TRUE(run.View().Loader().LoadLevel(141));
    // PostProgress queues its notifications instead of delivering them, which the next three
    // checks rely on.
    run.TheBoard().PostProgress();
    // Posted, not sent: nothing changes until the event loop runs.
    EXPECT_EQ(Status().m_rows.text(), QLatin1String("ROWS 2"));
    EXPECT_EQ(Status().m_progress.value(), 0);
    // processEvents delivers the queued notifications, so rows, columns and progress all change
    // here together.
    QCoreApplication::processEvents();
    EXPECT_EQ(Status().m_rows.text(), QLatin1String("ROWS 6"));
    EXPECT_EQ(Status().m_cols.text(), QLatin1String("COLS 6"));
    EXPECT_EQ(Status().m_progress.value(), 25);

    // The bar is red where it is filled.
    const QImage bar = Status().m_progress.grab().toImage();
    int red = 0;
    for (int x = 0; x < bar.width(); ++x) {
        // Only the middle row of the bar's image is sampled.
        const QColor c = bar.pixelColor(x, bar.height() / 2);
        red += (c.red() > 180 && c.green() < 60 && c.blue() < 60) ? 1 : 0;
    }
    // With a quarter filled, the red run must be more than an eighth and less than half of the
    // width: a 200-pixel bar needs 26 to 99 red pixels.
    EXPECT_GT(red, bar.width() / 8);
    EXPECT_LT(red, bar.width() / 2);

    // Positions outside the range are held to it.
    Status().SetProgressPos(150);
    EXPECT_EQ(Status().m_progress.value(), 100);
    Status().SetProgressPos(-3);
    EXPECT_EQ(Status().m_progress.value(), 0);
    EXPECT_FALSE(Status().m_progress.isTextVisible());
}

TEST_F(Frame, TheStatusBarKeepsItsPanesOnResize)
{
    // After start, the message reads "Ostrel Ready".
    EXPECT_EQ(Status().currentMessage(), QLatin1String("Ostrel Ready"));
    const int rowsWidth = Status().m_rows.width();
    const int progressWidth = Status().m_progress.width();
    // For each size, the panes stay inside the bar, run left to right as progress, rows, cols
    // without overlapping, and keep the widths recorded at start.
    for (QSize size : {QSize(500, 400), QSize(1100, 700), QSize(640, 480)}) {
        run.Frame().resize(size);
        // The window system applies the new size; this waits up to 3 s for the frame to report it,
        // then processEvents lets the status bar lay itself out.
        ASSERT_TRUE(WaitUntil([&] { return run.Frame().size() == size; }, 3000));
        QCoreApplication::processEvents();
        const QRect bar = Status().rect();
        EXPECT_TRUE(bar.contains(Status().m_progress.geometry())) << size.width();
        EXPECT_TRUE(bar.contains(Status().m_cols.geometry())) << size.width();
        EXPECT_LT(Status().m_progress.geometry().right(), Status().m_rows.geometry().left());
        EXPECT_LT(Status().m_rows.geometry().right(), Status().m_cols.geometry().left());
        EXPECT_EQ(Status().m_rows.width(), rowsWidth);
        EXPECT_EQ(Status().m_progress.width(), progressWidth);
    }
    // A two-digit row count must fit in the unchanged width.
    Status().SetRowsCols(14, 4);
    EXPECT_EQ(Status().m_rows.text(), QLatin1String("ROWS 14"));
    EXPECT_EQ(Status().m_rows.width(), rowsWidth);
}

TEST_F(Frame, TheViewShowsTheReticleCursor)
{
    const QCursor cursor = run.View().cursor();
    // A bitmap cursor built from a 32×32 image with its hot spot at (8,8); the pixel under the hot
    // spot must be opaque white.
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(8, 8));
    const QImage image = cursor.pixmap().toImage();
    EXPECT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(image.pixel(8, 8), qRgba(255, 255, 255, 255));
}

TEST_F(Frame, TheWindowCarriesTheDesktopEntrysNameAndIcon)
{
    // The name the desktop matches the window by is the entry's file name,
    // and the entry shows the icon of that name.
    const QDir desktop(QStringLiteral(OSTREL_SOURCE_DIR "/desktop"));
    const QString name = QGuiApplication::desktopFileName();
    const QString entry = ReadFileText(desktop.filePath(name + QStringLiteral(".desktop")));
    // An empty text means the entry file is missing or unreadable; the message names the file
    // looked for.
    ASSERT_FALSE(entry.isEmpty()) << "no desktop entry " << name.toStdString();
    // The Icon line must be a whole line, bounded by newlines on both sides.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=") + name + QLatin1Char('\n')));

    // The window's icon is the entry's icon, pixel for pixel, in each size.
    const QIcon icon = run.Frame().windowIcon();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage expected(desktop.filePath(QStringLiteral("icons/png/%1/%2.png").arg(size).arg(name)));
        ASSERT_FALSE(expected.isNull()) << size;
        // A device pixel ratio of 1.0 asks for exactly size × size pixels.
        const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage();
        // Both images are converted to one format, so the comparison looks only at pixel values
        // and not at how the images are stored.
        EXPECT_TRUE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                    expected.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << "icon size " << size;
    }
    // Dialogs carry it too.
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), icon.cacheKey());

    // The X server holds it on the window, where window lists and task bars read it.
    QProcess xprop;
    // xprop is run on this window's id and prints its _NET_WM_ICON property.
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(run.Frame().winId()), QStringLiteral("_NET_WM_ICON")});
    ASSERT_TRUE(xprop.waitForFinished(5000));
    const QString property = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    // Four of the eight sizes must appear in xprop's output, each as "Icon (W x H)".
    for (const char* size : {"16 x 16", "32 x 32", "48 x 48", "128 x 128"})
        EXPECT_TRUE(property.contains(QStringLiteral("Icon (") + QLatin1String(size) + QLatin1Char(')'))) << size;
}

}  // namespace ostrel::test
