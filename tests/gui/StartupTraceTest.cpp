// The start-up trace: what it notes, when it writes, and that it never stands
// in the way of the start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <chrono>

#include "GameRun.h"
#include "app/StartupTrace.h"

namespace ostrel::test {

namespace {

long long NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

TEST(StartupTrace, WritesEachMomentOnceInOrderWhenFinished)
{
    const QString folder = FreshFolder(QStringLiteral("startup-trace"));
    const QString path = QDir(folder).filePath(QStringLiteral("trace"));
    StartupTrace trace(QFile::encodeName(path).toStdString());
    ASSERT_TRUE(trace.IsOn());

    const long long before = NowNs();
    trace.Mark("main");
    trace.Mark("frame");
    trace.Mark("main");  // reached again: the first time counts
    trace.Mark("shown");
    // Nothing is on the disk before the start is over.
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(trace.Finish("turned-in"));
    const long long after = NowNs();

    const QStringList lines = ReadFileText(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << ReadFileText(path).toStdString();
    const QStringList names{QStringLiteral("main"), QStringLiteral("frame"), QStringLiteral("shown"),
                            QStringLiteral("turned-in")};
    long long previous = before;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char(' '));
        ASSERT_EQ(fields.size(), 2) << lines[i].toStdString();
        EXPECT_EQ(fields[0], names[i]);
        bool number = false;
        const long long ns = fields[1].toLongLong(&number);
        ASSERT_TRUE(number) << lines[i].toStdString();
        EXPECT_GE(ns, previous) << lines[i].toStdString();
        EXPECT_LE(ns, after) << lines[i].toStdString();
        previous = ns;
    }
    // Only the first mark of "main" is kept, before "frame".
    EXPECT_EQ(trace.Marks().size(), 4u);

    // Once written, the trace stays as it is: later moments are not noted
    // and a second finish writes nothing.
    const QString written = ReadFileText(path);
    trace.Mark("later");
    EXPECT_FALSE(trace.Finish("again"));
    EXPECT_EQ(ReadFileText(path), written);
    EXPECT_EQ(trace.Marks().size(), 4u);
}

TEST(StartupTrace, OffOrUnwritableNeverStopsTheStart)
{
    const QString folder = FreshFolder(QStringLiteral("startup-trace-off"));

    // Without a file named, nothing is noted and nothing is written.
    StartupTrace off{std::string()};
    EXPECT_FALSE(off.IsOn());
    off.Mark("main");
    EXPECT_FALSE(off.Finish("turned-in"));
    EXPECT_TRUE(off.Marks().empty());

    // A file in a folder that is not there: the marks are kept, the write
    // fails quietly and leaves nothing behind.
    const QString missing = QDir(folder).filePath(QStringLiteral("no-such-folder/trace"));
    StartupTrace unwritable(QFile::encodeName(missing).toStdString());
    unwritable.Mark("main");
    EXPECT_FALSE(unwritable.Finish("turned-in"));
    EXPECT_EQ(unwritable.Marks().size(), 2u);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace ostrel::test
