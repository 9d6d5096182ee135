/*
 * Free helpers and the GameRun driver behind the GUI tests. Each settings helper opens the game's
 * QSettings store (native format, user scope, organization Lumetra, application Ostrel) afresh and
 * syncs after each write, so a stored value is on disk before the application reads it. GameRun
 * owns the application object and keeps a plain pointer to its main frame. It maps view points
 * into frame coordinates so that presses, moves, releases and keys travel through the frame's
 * window handle. Start must come first, since every accessor and input goes through the frame it
 * sets; the piece helpers build on GrabPiece, TurnOver and the view's timers.
 */
#include "GameRun.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "platform/TimerTable.h"
#include "resources/ResourceStore.h"

namespace ostrel::test {

// done() is checked before each round, so a condition that already holds returns true without
// processing any events. Otherwise each round processes events for up to 10 ms and then sleeps 2
// ms. False comes only when done() still fails after more than timeoutMs have passed.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(2);
    }
    return true;
}

// Removes every key of the user-scope store, then syncs so the file matches before a new
// application starts reading it.
void ClearSettings()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumetra"),
                       QStringLiteral("Ostrel"));
    settings.clear();
    settings.sync();
}

// Opens the store only to report the path QSettings uses for it; nothing is read or written.
QString SettingsFile()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumetra"),
                       QStringLiteral("Ostrel"));
    return settings.fileName();
}

// Returns fallback both when the key is absent and when its value does not convert to int, since
// ok stays false in either case.
int StoredInt(const QString& key, int fallback)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumetra"),
                       QStringLiteral("Ostrel"));
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    return ok ? value : fallback;
}

// The sync writes the value at once, so another QSettings object, such as the application's, reads
// it.
void StoreInt(const QString& key, int value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumetra"),
                       QStringLiteral("Ostrel"));
    settings.setValue(key, value);
    settings.sync();
}

void StoreString(const QString& key, const QString& value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumetra"),
                       QStringLiteral("Ostrel"));
    settings.setValue(key, value);
    settings.sync();
}

QString StoredString(const QString& key)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumetra"),
                       QStringLiteral("Ostrel"));
    return settings.value(key).toString();
}

// Deletes any folder of that name under home together with all its contents, then recreates it
// empty and returns its path.
QString FreshFolder(const QString& name)
{
    QDir dir(QDir::home().filePath(name));
    dir.removeRecursively();
    QDir().mkpath(dir.path());
    return dir.path();
}

// A file that cannot be opened and an empty one both give an empty string; bytes are read as
// Latin-1, one character per byte.
QString ReadFileText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

void WriteFileText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncate empties an existing file first, so afterwards the file holds exactly bytes.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// An unknown id gives an empty array; otherwise the level's bytes are copied into the QByteArray.
QByteArray LevelText(int id)
{
    const auto bytes = FindResource(ResourceType::Level, id);
    if (!bytes)
        return {};
    return QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
}

GameRun::GameRun() = default;

GameRun::~GameRun()
{
    // Quit resets app, so this branch runs only for a run left unfinished; resetting app destroys
    // the application here.
    if (app) {
        // A test that stopped half-way: no prompt may hang the run.
        prompter.answers.assign(8, false);
        app.reset();
    }
}

void GameRun::Start(const QString& commandLineFile)
{
    // 1 is stored under user/welcome_shown before the application exists, unless allowWelcome is
    // set, so InitInstance already finds it set.
    if (!allowWelcome)
        StoreInt(QStringLiteral("user/welcome_shown"), 1);
    app = std::make_unique<CPuzzleApp>();
    // The prompter is attached before InitInstance, so questions asked during start-up are
    // answered from its script.
    app->SetPrompter(&prompter);
    // On failure the ASSERT returns from Start with frame still null; any problem with the
    // command-line file is reported into commandLineProblem.
    ASSERT_TRUE(app->InitInstance(commandLineFile, &commandLineProblem));
    frame = app->GetMainFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    frame->activateWindow();
    // Without a window manager activation can lag; the shortcuts need it.
    WaitUntil([this] { return QApplication::activeWindow() == frame; }, 3000);
    ASSERT_TRUE(View().HasGLContext()) << "the view has no OpenGL context";
    ASSERT_TRUE(WaitSettled());
}

bool GameRun::WaitSettled(int timeoutMs)
{
    return WaitUntil(
        [this] {
            const TimerTable& timers = View().Timers();
            // Settled means all four hold at once: the spin, file-load and level-load timers have
            // stopped, and the turn angle is exactly 0.
            return !timers.IsRunning(CKorvanView::TIMER_SPIN) && !timers.IsRunning(CKorvanView::TIMER_LOAD_FILE) &&
                   !timers.IsRunning(CKorvanView::TIMER_LOAD_LEVEL) && TheBoard().turn.Angle() == 0;
        },
        timeoutMs);
}

void GameRun::Quit()
{
    // QPointer becomes null when the frame object is deleted, and the wait below relies on that;
    // the plain frame pointer would keep its old address.
    QPointer<CMainFrame> closing = frame;
    // After a dialog the X server may not have given the window back its
    // focus yet, and a shortcut reaches only the active window.
    frame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame)) << "the main window did not become active";
    Key(Qt::Key_Q, Qt::ControlModifier);
    // The window closes at once; its deletion comes with the event loop.
    ASSERT_TRUE(WaitUntil([&] { return closing.isNull(); }, 5000)) << "the main window did not close";
    // frame is cleared before ExitInstance, and app is reset afterwards, so the destructor finds
    // nothing left to do.
    frame = nullptr;
    app->ExitInstance();
    app.reset();
}

QPoint GameRun::InWindow(QPointF at)
{
    // QTest events go to the frame's window, whose coordinates are the frame's. mapTo shifts the
    // view-local point by the view's offset inside the frame, after toPoint rounds it to whole
    // pixels.
    return View().mapTo(frame, at.toPoint());
}

void GameRun::Press(QPointF at)
{
    QTest::mousePress(frame->windowHandle(), Qt::LeftButton, Qt::NoModifier, InWindow(at));
}

void GameRun::MoveTo(QPointF at)
{
    QTest::mouseMove(frame->windowHandle(), InWindow(at));
}

void GameRun::Release(QPointF at)
{
    QTest::mouseRelease(frame->windowHandle(), Qt::LeftButton, Qt::NoModifier, InWindow(at));
}

void GameRun::Key(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(frame->windowHandle(), Qt::Key(key), modifiers);
}

void GameRun::Command(int id)
{
    // Both checks fail the test instead of triggering, so a test cannot run a command that a
    // player could not choose from the menu.
    QAction* action = frame->FindCommand(id);
    ASSERT_NE(action, nullptr) << "no command " << id;
    ASSERT_TRUE(action->isEnabled()) << "command " << id << " is not offered";
    action->trigger();
}

QPointF GameRun::PartOnScreen(const Piece& piece, const Tria& part)
{
    // Only x and y of the part's current position go to Screen; z is dropped.
    const Vec3 where = piece.PartLocation(part);
    return Screen(where.x, where.y);
}

QPointF GameRun::HandleOnScreen(int kind)
{
    const FlipHandle& handle = kind == 0 ? TheBoard().flipXHandle : TheBoard().flipYHandle;
    // The arrow points along its local y axis, turned by the handle's rotation
    // about z; a unit along it lies well inside the arrow.
    const float a = handle.Rotation().angle * 0.017453292f;
    return Screen(handle.x - std::sin(a), handle.y + std::cos(a));
}

QPointF GameRun::GrabPiece(int number)
{
    Piece* piece = TheBoard().PieceAt(number);
    EXPECT_NE(piece, nullptr);
    if (!piece)
        return {};
    // Parts are tried in the piece's order; a part whose screen point lies outside the view's rect
    // is skipped, since it cannot be pressed there.
    for (Tria* part : piece->parts) {
        const QPointF at = PartOnScreen(*piece, *part);
        if (!View().rect().contains(at.toPoint()))
            continue;
        Press(at);
        EXPECT_FALSE(View().Timers().IsRunning(CKorvanView::TIMER_FLIP_X) ||
                     View().Timers().IsRunning(CKorvanView::TIMER_FLIP_Y))
            << "a press meant for piece " << number << " hit a flip handle";
        // Returns with the button still held; the caller must call Release.
        if (TheBoard().current == piece)
            return at;
        // Another piece drawn earlier lies over this part: let go and try the next.
        Release(at);
    }
    ADD_FAILURE() << "no part of piece " << number << " could be picked";
    return {};
}

void GameRun::TurnOver(int key)
{
    // Left and Right wait on the X flip timer; every other key is waited on through the Y flip
    // timer.
    const int timer = (key == Qt::Key_Left || key == Qt::Key_Right) ? CKorvanView::TIMER_FLIP_X
                                                                    : CKorvanView::TIMER_FLIP_Y;
    Key(key);
    EXPECT_TRUE(View().Timers().IsRunning(timer));
    EXPECT_TRUE(WaitUntil([&] { return !View().Timers().IsRunning(timer); }, 5000));
}

void GameRun::PutPieceHome(int number)
{
    Piece* piece = TheBoard().PieceAt(number);
    ASSERT_NE(piece, nullptr);
    // A flipped piece is first grabbed and released to make it current, since the arrow keys turn
    // the current piece; then each flipped axis is turned back.
    if (piece->flipX.IsFlipped() || piece->flipY.IsFlipped()) {
        const QPointF at = GrabPiece(number);
        Release(at);
        ASSERT_EQ(TheBoard().current, piece);
        if (piece->flipX.IsFlipped())
            TurnOver(Qt::Key_Left);
        if (piece->flipY.IsFlipped())
            TurnOver(Qt::Key_Up);
        ASSERT_FALSE(piece->flipX.IsFlipped());
        ASSERT_FALSE(piece->flipY.IsFlipped());
    }

    const QPointF from = GrabPiece(number);
    ASSERT_EQ(TheBoard().current, piece);
    // The part under the pointer; face up, its home is its own tria.
    const Tria* part = nullptr;
    // The pressed point is one part's own screen point, found again within 0.5 px; if several
    // match, the last one wins.
    for (Tria* candidate : piece->parts)
        if (QLineF(PartOnScreen(*piece, *candidate), from).length() < 0.5)
            part = candidate;
    ASSERT_NE(part, nullptr);
    const QPointF to = Screen(part->x, part->y);
    constexpr int kSteps = 5;
    // Five moves at fractions 0.2, 0.4 … 1.0: from (100,100) to (200,150) the first goes to
    // (120,110) and the last lands on to, so the release comes where the pointer already is.
    for (int i = 1; i <= kSteps; ++i)
        MoveTo(from + (to - from) * (double(i) / kSteps));
    Release(to);
}

}  // namespace ostrel::test
