// The window-system stand-ins: timers, settings, recent files, posted
// notifications, window placement and the cursor image.
#include <gtest/gtest.h>
#include <tuple>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "GameRun.h"
#include "platform/Profile.h"
#include "platform/QueuedNotifier.h"
#include "platform/RecentFileList.h"
#include "platform/ReticleCursor.h"
#include "platform/StoredState.h"
#include "platform/TimerTable.h"
#include "platform/WindowPlacement.h"

namespace ostrel::test {

TEST(Platform, StartingARunningTimerRestartsItWithTheNewInterval)
{
    std::vector<int> ticks;
    TimerTable* table = nullptr;
    TimerTable timers(
        [&](int id) {
            ticks.push_back(id);
            // A tick may end its own timer.
            if (id == 5 && std::count(ticks.begin(), ticks.end(), 5) == 3)
                table->Kill(5);
        },
        nullptr);
    table = &timers;
    timers.Start(2, 60000);
    EXPECT_TRUE(timers.IsRunning(2));
    EXPECT_EQ(timers.Interval(2), 60000);
    timers.Start(2, 5);  // restarted, not a second timer
    EXPECT_EQ(timers.Interval(2), 5);
    timers.Start(5, 5);
    ASSERT_TRUE(WaitUntil([&] { return std::count(ticks.begin(), ticks.end(), 2) >= 4; }, 5000));
    EXPECT_FALSE(timers.IsRunning(5));
    EXPECT_EQ(std::count(ticks.begin(), ticks.end(), 5), 3);
    timers.Kill(2);
    EXPECT_FALSE(timers.IsRunning(2));
    EXPECT_EQ(timers.Interval(2), -1);
    const std::size_t count = ticks.size();
    QTest::qWait(40);
    EXPECT_EQ(ticks.size(), count);
    timers.Kill(9);  // never started: nothing happens
    EXPECT_FALSE(timers.IsRunning(9));
}

TEST(Platform, PostedNotificationsArriveAfterTheEventInOrder)
{
    std::vector<Notification> seen;
    QueuedNotifier notifier([&](const Notification& n) { seen.push_back(n); });
    notifier.Post({NotificationKind::BoardSize, 6, 8});
    notifier.Post({NotificationKind::Progress, 10, 0});
    EXPECT_TRUE(seen.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (Notification{NotificationKind::BoardSize, 6, 8}));
    EXPECT_EQ(seen[1], (Notification{NotificationKind::Progress, 10, 0}));

    // Gone before delivery: dropped, never delivered to a dead receiver.
    auto gone = std::make_unique<QueuedNotifier>([&](const Notification& n) { seen.push_back(n); });
    gone->Post({NotificationKind::Progress, 50, 0});
    gone.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.size(), 2u);
}

TEST(Platform, ProfileValuesFallBackWhenMissingOrNotNumbers)
{
    ClearSettings();
    Profile profile;
    EXPECT_EQ(profile.GetProfileInt(QStringLiteral("user"), QStringLiteral("last_game"), 137), 137);
    profile.SetRegistryKey(QStringLiteral("Lumetra"), QStringLiteral("Ostrel"));
    EXPECT_EQ(profile.GetProfileInt(QStringLiteral("user"), QStringLiteral("last_game"), 137), 137);
    profile.WriteProfileInt(QStringLiteral("user"), QStringLiteral("last_game"), 142);
    profile.WriteProfileString(QStringLiteral("window"), QStringLiteral("left"), QStringLiteral("12px"));
    profile.WriteProfileInt(QStringLiteral("window"), QStringLiteral("top"), -40);
    EXPECT_TRUE(profile.Flush());
    EXPECT_EQ(StoredInt(QStringLiteral("user/last_game")), 142);
    EXPECT_EQ(profile.GetProfileInt(QStringLiteral("window"), QStringLiteral("left"), 7), 7);
    EXPECT_EQ(profile.GetProfileInt(QStringLiteral("window"), QStringLiteral("top"), 7), -40);
    ClearSettings();
}

// Only a regular file holds the settings: anything else in its place is
// never read in a way that could wait, never written through, and named
// with the reason.
TEST(Platform, ASettingsFileThatIsNoRegularFileIsLeftAlone)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString folder = scratch.path();
    const QByteArray regular = QFile::encodeName(folder + "/regular.conf");
    {
        QFile file(QString::fromLocal8Bit(regular));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[user]\nlast_game=140\n");
    }
    const QByteArray node = QFile::encodeName(folder + "/node");
    const bool haveDevice = mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + "/fifo.conf").constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("folder.conf")));
    ASSERT_EQ(symlink(node.constData(), QFile::encodeName(folder + "/device-link.conf").constData()), 0);
    ASSERT_EQ(symlink(regular.constData(), QFile::encodeName(folder + "/regular-link.conf").constData()), 0);
    ASSERT_EQ(symlink("gone/x.conf", QFile::encodeName(folder + "/dangling.conf").constData()), 0);
    {
        QFile huge(folder + "/huge.conf");
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(2 * 1024 * 1024));
    }
    struct Case {
        const char* name;
        const char* problem;  // empty: used
        int lastGame;         // as read
        mode_t type;          // what the name is afterwards (through a link)
    } cases[] = {
        {"regular.conf", "", 140, S_IFREG},
        {"regular-link.conf", "", 145, S_IFREG},  // as the case before left the file
        {"absent.conf", "", 137, S_IFREG},
        {"fifo.conf", "it is a FIFO (named pipe)", 137, S_IFIFO},
        {"folder.conf", "it is a folder", 137, S_IFDIR},
        {"device-link.conf", "it is a symbolic link to a device", 137, S_IFCHR},
        {"dangling.conf", "it is a symbolic link to nothing", 137, 0},
        {"huge.conf", "it is too large to be a settings file", 137, S_IFREG},
    };
    alarm(60);  // a FIFO opened the blocking way would stall here
    for (const Case& c : cases) {
        if (!haveDevice && std::string(c.name) == "device-link.conf")
            continue;  // making a device node needs the right to
        const QString path = folder + QLatin1Char('/') + QLatin1String(c.name);
        Profile profile;
        EXPECT_EQ(profile.UseFile(path), !*c.problem) << c.name;
        EXPECT_EQ(profile.Problem(), QLatin1String(c.problem)) << c.name;
        EXPECT_EQ(profile.Location(), path);
        EXPECT_EQ(profile.GetProfileInt(QStringLiteral("user"), QStringLiteral("last_game"), 137), c.lastGame)
            << c.name;
        profile.WriteProfileInt(QStringLiteral("user"), QStringLiteral("last_game"), 145);
        EXPECT_EQ(profile.Flush(), !*c.problem) << c.name;
        struct stat after {};
        const bool there = stat(QFile::encodeName(path).constData(), &after) == 0;
        EXPECT_EQ(there ? after.st_mode & S_IFMT : 0, c.type) << c.name;
    }
    alarm(0);
    // The links that were used or refused are links still.
    for (const char* link : {"regular-link.conf", "device-link.conf", "dangling.conf"}) {
        struct stat info {};
        ASSERT_EQ(lstat(QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(link)).constData(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << link;
    }
    EXPECT_FALSE(QDir(folder).exists(QStringLiteral("gone")));
    EXPECT_TRUE(QDir(folder + "/folder.conf").isEmpty());
    Profile reread;
    ASSERT_TRUE(reread.UseFile(QString::fromLocal8Bit(regular)));
    EXPECT_EQ(reread.GetProfileInt(QStringLiteral("user"), QStringLiteral("last_game"), 0), 145);

    // Replaced by a FIFO during the run: nothing is written into it.
    const QString swapped = folder + "/swapped.conf";
    Profile profile;
    ASSERT_TRUE(profile.UseFile(swapped));
    profile.WriteProfileInt(QStringLiteral("user"), QStringLiteral("last_game"), 141);
    ASSERT_EQ(mkfifo(QFile::encodeName(swapped).constData(), 0600), 0);
    alarm(60);
    EXPECT_FALSE(profile.Flush());
    alarm(0);
    EXPECT_EQ(profile.WriteProblem(), QLatin1String("it is a FIFO (named pipe)"));
}

// A settings file whose text cannot be read as settings is never written
// over: it is renamed aside whole, and the run starts on defaults that it
// keeps as usual. A text the settings do read stays where it is.
TEST(Platform, AnUnreadableSettingsFileIsKeptAsideWholeAndTheRunStartsOnDefaults)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QByteArray text("[user]\nlast_game=139\n");
    QByteArray utf16("\xff\xfe");
    for (char c : text)
        utf16.append(c).append('\0');
    struct Case {
        const char* name;
        QByteArray bytes;
        bool aside;
        int lastGame;  // as read
    } cases[] = {
        {"utf16.conf", utf16, true, 137},
        {"nul.conf",
         QByteArray("[user]\nlast_game=1\0"
                    "39\n",
                    21),
         true, 137},
        {"latin1.conf", QByteArray("[user]\nlast_game=139\nname=caf\xe9\n"), false, 139},
    };
    for (const Case& c : cases) {
        const QString path = scratch.filePath(QLatin1String(c.name));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        Profile profile;
        ASSERT_TRUE(profile.UseFile(path)) << c.name;
        EXPECT_TRUE(profile.Problem().isEmpty()) << c.name;
        EXPECT_EQ(profile.GetProfileInt(QStringLiteral("user"), QStringLiteral("last_game"), 137), c.lastGame)
            << c.name;
        EXPECT_EQ(!profile.SetAside().isEmpty(), c.aside) << c.name;
        EXPECT_EQ(!profile.SetAsideReason().isEmpty(), c.aside) << c.name;
        profile.WriteProfileInt(QStringLiteral("user"), QStringLiteral("last_game"), 141);
        EXPECT_TRUE(profile.Flush()) << c.name;
        if (c.aside) {
            EXPECT_TRUE(profile.SetAside().startsWith(path + QStringLiteral(".unreadable-"))) << c.name;
            QFile kept(profile.SetAside());
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << c.name;
            EXPECT_EQ(kept.readAll(), c.bytes) << c.name;
        }
        Profile reread;
        ASSERT_TRUE(reread.UseFile(path));
        EXPECT_TRUE(reread.SetAside().isEmpty()) << c.name;
        EXPECT_EQ(reread.GetProfileInt(QStringLiteral("user"), QStringLiteral("last_game"), 0), 141) << c.name;
    }
}

// The settings object's working copy lives in the settings' own folder, held
// by the run that made it; one that a killed run left is removed by the next
// start, and none outlives the runs that end.
TEST(Platform, TheWorkingCopyLivesBesideTheSettingsAndALeftOneGoesAtTheNextStart)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString path = scratch.filePath(QStringLiteral("s.conf"));
    const QString prefix = Profile::WorkingFolderPrefix(path);
    EXPECT_EQ(prefix, QStringLiteral(".s.conf.working-"));
    const QDir folder(scratch.path());
    const auto working = [&] {
        return folder.entryList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QString left = folder.filePath(prefix + QStringLiteral("killed"));
    ASSERT_TRUE(folder.mkdir(prefix + QStringLiteral("killed")));
    {
        QFile copy(left + QStringLiteral("/settings.conf"));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write("[records]\nsecret=1\n");
    }
    {
        Profile first;
        ASSERT_TRUE(first.UseFile(path));
        EXPECT_FALSE(QFileInfo::exists(left));
        ASSERT_EQ(working().size(), 1);
        // A second run on the same settings leaves the first one's copy alone.
        Profile second;
        ASSERT_TRUE(second.UseFile(path));
        EXPECT_EQ(working().size(), 2);
        first.WriteProfileInt(QStringLiteral("user"), QStringLiteral("last_game"), 142);
        EXPECT_TRUE(first.Flush());
        EXPECT_TRUE(first.WriteProblem().isEmpty());
    }
    EXPECT_TRUE(working().isEmpty());
}

// A write cut short (a full disk; here a file-size limit) is a failure with
// a reason, and the settings file stays as it was: the settings library
// itself takes such a write for a whole one.
TEST(Platform, ASettingsWriteCutShortIsAFailureAndTheOldFileStays)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString path = scratch.filePath(QStringLiteral("small.conf"));
    const QByteArray old("[user]\nlast_game=139\n");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    Profile profile;
    ASSERT_TRUE(profile.UseFile(path));
    profile.WriteProfileString(QStringLiteral("records"), QStringLiteral("long"), QString(500, QLatin1Char('x')));
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = profile.Flush();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_FALSE(profile.WriteProblem().isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    // Once there is room again, the same settings are written whole.
    EXPECT_TRUE(profile.Flush());
    EXPECT_TRUE(profile.WriteProblem().isEmpty());
    Profile reread;
    ASSERT_TRUE(reread.UseFile(path));
    EXPECT_EQ(reread.GetProfileString(QStringLiteral("records"), QStringLiteral("long")).size(), 500);
}

// Every number the settings give is checked against the range it can have;
// out of range, it reads as the window's own value.
TEST(Platform, StoredNumbersOutOfRangeReadAsDefaults)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString path = scratch.filePath(QStringLiteral("state.conf"));
    WindowPlacement current;
    current.left = 10;
    current.top = 20;
    current.right = 810;
    current.bottom = 620;
    struct Case {
        const char* key;
        const char* value;
        int StoredState::*level;       // the level, or
        int WindowPlacement::*member;  // a placement field
        int expected;
    } cases[] = {
        {"user/last_game", "140", &StoredState::lastLevel, nullptr, 140},
        {"user/last_game", "148", &StoredState::lastLevel, nullptr, 148},
        {"user/last_game", "149", &StoredState::lastLevel, nullptr, 148},
        {"user/last_game", "200", &StoredState::lastLevel, nullptr, 148},
        {"user/last_game", "2147483647", &StoredState::lastLevel, nullptr, 148},
        {"user/last_game", "136", &StoredState::lastLevel, nullptr, 137},
        {"user/last_game", "-2147483648", &StoredState::lastLevel, nullptr, 137},
        {"window/left", "-300", nullptr, &WindowPlacement::left, -300},
        {"window/left", "99999999", nullptr, &WindowPlacement::left, 10},
        {"window/bottom", "-2147483648", nullptr, &WindowPlacement::bottom, 620},
        {"window/show", "3", nullptr, &WindowPlacement::showCmd, 3},
        {"window/show", "12", nullptr, &WindowPlacement::showCmd, 1},
        {"window/show", "-1", nullptr, &WindowPlacement::showCmd, 1},
        {"window/flags", "2", nullptr, &WindowPlacement::flags, 2},
        {"window/flags", "4096", nullptr, &WindowPlacement::flags, 0},
        {"window/maxx", "-1", nullptr, &WindowPlacement::maxX, -1},
        {"window/maxx", "1000000", nullptr, &WindowPlacement::maxX, -1},
    };
    for (const Case& c : cases) {
        QFile::remove(path);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            const QStringList parts = QString::fromLatin1(c.key).split(QLatin1Char('/'));
            file.write(QStringLiteral("[%1]\n%2=%3\n").arg(parts[0], parts[1], QLatin1String(c.value)).toUtf8());
        }
        Profile profile;
        ASSERT_TRUE(profile.UseFile(path));
        const StoredState state = StoredState::Read(profile, current);
        const int read = c.level ? state.*c.level : state.placement.*c.member;
        EXPECT_EQ(read, c.expected) << c.key << "=" << c.value;
    }
}

TEST(Platform, TheRecentFileListKeepsFourDistinctFilesMostRecentFirst)
{
    ClearSettings();
    RecentFileList list(QStringLiteral("Recent File List"), QStringLiteral("File%1"), 4);
    const QString home = QDir::homePath();
    for (const char* name : {"a.otr", "b.otr", "c.otr", "d.otr", "e.otr"})
        list.Add(home + "/g/" + name);
    list.Add(home + "/g/x/../c.otr");  // the same file, named differently
    list.Add(QString());               // nothing
    EXPECT_EQ(list.Entries(),
              QStringList({home + "/g/c.otr", home + "/g/e.otr", home + "/g/d.otr", home + "/g/b.otr"}));
    EXPECT_EQ(list.MenuText(0), QStringLiteral("&1 ~/g/c.otr"));
    list.Add(QStringLiteral("/tmp/R&D.otr"));
    EXPECT_EQ(list.MenuText(0), QStringLiteral("&1 /tmp/R&&D.otr"));
    EXPECT_EQ(list[7], QString());

    Profile profile;
    profile.SetRegistryKey(QStringLiteral("Lumetra"), QStringLiteral("Ostrel"));
    list.WriteList(profile);
    list.Remove(0);
    list.Remove(9);
    list.WriteList(profile);
    profile.Flush();
    EXPECT_EQ(StoredString(QStringLiteral("Recent File List/File4")), QString());
    RecentFileList read(QStringLiteral("Recent File List"), QStringLiteral("File%1"), 4);
    read.ReadList(profile);
    EXPECT_EQ(read.Entries(), list.Entries());

    // A list with gaps and repeats reads as the distinct entries in order.
    StoreString(QStringLiteral("Recent File List/File1"), QString());
    StoreString(QStringLiteral("Recent File List/File2"), QStringLiteral("/g/b.otr"));
    StoreString(QStringLiteral("Recent File List/File3"), QStringLiteral("/g/b.otr"));
    Profile fresh;
    fresh.SetRegistryKey(QStringLiteral("Lumetra"), QStringLiteral("Ostrel"));
    read.ReadList(fresh);
    EXPECT_EQ(read.Entries().first(), QStringLiteral("/g/b.otr"));
    EXPECT_EQ(read.Entries().count(QStringLiteral("/g/b.otr")), 1);
    ClearSettings();
}

TEST(Platform, AWindowRectangleIsKeptWhereAScreenShowsIt)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        int left, top, right, bottom;
        bool kept;
    };
    const Case cases[] = {
        {100, 100, 900, 700, true},
        {screen.right() - 150, 100, screen.right() + 650, 700, true},  // mostly off, still grabbable
        {screen.right() - 20, 100, screen.right() + 780, 700, false},  // a sliver
        {-5000, -5000, -4200, -4400, false},
        {INT_MIN, INT_MIN, INT_MIN + 800, INT_MIN + 600, false},
    };
    for (const Case& c : cases) {
        const QRect rect = VisibleRect(c.left, c.top, c.right, c.bottom);
        if (c.kept) {
            EXPECT_EQ(rect, QRect(c.left, c.top, c.right - c.left, c.bottom - c.top)) << c.left;
        } else {
            EXPECT_TRUE(screen.contains(rect)) << c.left;
            EXPECT_EQ(rect.center(), screen.center()) << c.left;
        }
    }
    // Larger than the screen and off it: cut to the screen.
    const QRect huge = VisibleRect(-100000, -100000, -100000 + 30000, -100000 + 30000);
    EXPECT_TRUE(screen.contains(huge));
}

TEST(Platform, WhereWindowPositionsAreNotKnownTheStoredPositionIsKeptWithTheNewSize)
{
    WindowPlacement stored;
    stored.left = 300, stored.top = 200, stored.right = 1100, stored.bottom = 800;
    WindowPlacement current;  // a Wayland window, 900x650 and maximised, "at" 0, 0
    current.showCmd = ShowState::ShowMaximized;
    current.left = 0, current.top = 0, current.right = 900, current.bottom = 650;

    EXPECT_EQ(PlacementToStore(current, stored, true), current);
    const WindowPlacement kept = PlacementToStore(current, stored, false);
    EXPECT_EQ(kept.showCmd, ShowState::ShowMaximized);
    EXPECT_EQ(std::tuple(kept.left, kept.top, kept.right, kept.bottom), std::tuple(300, 200, 1200, 850));
    // A stored position at the far end of the range does not overflow.
    stored.left = stored.top = INT_MAX - 10;
    const WindowPlacement far = PlacementToStore(current, stored, false);
    EXPECT_EQ(std::tuple(far.left, far.right), std::tuple(INT_MAX - 10, INT_MAX));
}

TEST(Platform, TheReticleIsAnOutlinedWhiteCircleAndCrossAroundTheHotSpot)
{
    const QImage image = ReticleImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    const QRgb white = qRgba(255, 255, 255, 255);
    const QRgb black = qRgba(0, 0, 0, 255);
    auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= 32 || y >= 32 ? qRgba(0, 0, 0, 0) : image.pixel(x, y);
    };
    int whites = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = at(x, y);
            EXPECT_TRUE(p == white || p == black || qAlpha(p) == 0) << x << "," << y;
            // Outside the 17 x 17 reticle everything is transparent.
            if (x >= kReticleSize || y >= kReticleSize) {
                EXPECT_EQ(qAlpha(p), 0) << x << "," << y;
            }
            if (p != white)
                continue;
            ++whites;
            // Every white pixel is bordered: no transparent neighbour.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    EXPECT_NE(qAlpha(at(x + dx, y + dy)), 0) << x + dx << "," << y + dy;
        }
    EXPECT_GT(whites, 30);
    // The lines through the centre and the circle about it.
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(at(8, i), white) << i;
        EXPECT_EQ(at(i, 8), white) << i;
    }
    EXPECT_EQ(at(12, 8), white);
    EXPECT_EQ(at(8 + 3, 8 + 3), white);  // on the circle, at 45 degrees
    EXPECT_NE(at(10, 10), white);        // inside the circle, off the lines
    EXPECT_EQ(MakeReticleCursor().hotSpot(), QPoint(kReticleHotSpot, kReticleHotSpot));
}

}  // namespace ostrel::test
