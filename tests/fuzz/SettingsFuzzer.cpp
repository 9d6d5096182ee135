// Fuzz target for the settings reader: any bytes are the settings file, read
// as the game reads it at start (placement and level, records, recent files).
// Nothing may crash, every number read must lie in its range, a file that
// cannot be read is kept aside byte for byte, and what the game writes back
// must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include "platform/Profile.h"
#include "platform/RecentFileList.h"
#include "platform/Records.h"
#include "platform/StoredState.h"
#include "solver/RandomPuzzleSizes.h"

namespace {

const QString kRecords = QStringLiteral("records");

// A folder of this process's own for the files (and the working copies of
// the settings beside them), in $TMPDIR, removed at exit. A plain array,
// so that it outlives every exit handler.
const char* Folder()
{
    static char folder[4096];
    static const bool made = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::snprintf(folder, sizeof folder, "%s/ostrel-settings-fuzz-XXXXXX", tmp && *tmp ? tmp : "/tmp");
        if (!::mkdtemp(folder))
            std::abort();
        std::atexit([] { std::filesystem::remove_all(folder); });
        return true;
    }();
    (void)made;
    return folder;
}

// Each input gets a new name: the settings library keeps what it read of a
// name and tells changes only by size and time.
QString NextFile()
{
    static unsigned long count = 0;
    return QString::fromLocal8Bit(Folder()) + QStringLiteral("/s%1.conf").arg(++count);
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckState(const ostrel::StoredState& state, const ostrel::WindowPlacement& fallback)
{
    using ostrel::StoredState;
    Check(state.lastLevel >= StoredState::kFirstLevel && state.lastLevel <= StoredState::kLastLevel);
    const ostrel::WindowPlacement& wp = state.placement;
    for (int value : {wp.minX, wp.minY, wp.maxX, wp.maxY, wp.left, wp.top, wp.right, wp.bottom})
        Check(value >= -StoredState::kMaxCoordinate && value <= StoredState::kMaxCoordinate);
    Check(wp.left <= wp.right && wp.top <= wp.bottom);
    Check(wp.showCmd >= 0 && wp.showCmd <= 11);
    Check(wp.flags == fallback.flags || (wp.flags >= 0 && wp.flags <= 7));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = NextFile();
    {
        std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    const ostrel::WindowPlacement fallback{};
    ostrel::StoredState state;
    {
        ostrel::Profile profile;
        // A regular file of a settings file's size is always used.
        Check(profile.UseFile(path));
        if (!profile.SetAside().isEmpty()) {
            QFile kept(profile.SetAside());
            Check(kept.open(QIODevice::ReadOnly));
            const QByteArray bytes = kept.readAll();
            Check(bytes == QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
            kept.close();
            QFile::remove(profile.SetAside());
        }
        state = ostrel::StoredState::Read(profile, fallback);
        CheckState(state, fallback);

        ostrel::Records records(profile);
        for (const QString& entry : profile.ProfileEntries(kRecords)) {
            const ostrel::Records::Entry e = records.Get(entry.section(QLatin1Char('_'), 0, -2));
            Check((e.bestSeconds == -1 && e.timesSolved == 0) ||
                  (e.bestSeconds >= 0 && e.bestSeconds <= ostrel::Records::kMaxSeconds && e.timesSolved > 0 &&
                   e.timesSolved <= ostrel::Records::kMaxSolved));
        }
        for (const ostrel::Records::RandomKind& kind : records.RandomKinds()) {
            const ostrel::RandomPuzzleSizes::Size* offered = ostrel::RandomPuzzleSizes::Find(kind.rows, kind.cols);
            Check(offered && kind.pieces >= offered->minPieces && kind.pieces <= offered->maxPieces);
        }

        ostrel::RecentFileList recent(QStringLiteral("Recent File List"), QStringLiteral("File%1"), 4);
        recent.ReadList(profile);
        QStringList distinct = recent.Entries();
        Check(recent.Count() <= 4 && distinct.removeDuplicates() == 0 && !distinct.contains(QString()));

        // What the game writes at exit reads back as it was written.
        state.Write(profile);
        profile.Flush();
    }
    {
        ostrel::Profile again;
        Check(again.UseFile(path));
        Check(again.SetAside().isEmpty());
        Check(ostrel::StoredState::Read(again, fallback).lastLevel == state.lastLevel);
        Check(ostrel::StoredState::Read(again, fallback).placement == state.placement);
    }
    QFile::remove(path);
    return 0;
}
