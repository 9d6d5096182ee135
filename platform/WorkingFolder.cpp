#include "platform/WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrel {

namespace {

// A folder is held while some run has it open with this lock; the lock goes
// with the run, however it ends.
int OpenLocked(const QByteArray& name)
{
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether fd is still the folder at name: another start may have taken a
// folder for a leftover in the moment between its making and its locking.
bool StillAt(int fd, const QByteArray& name)
{
    struct stat held {
    }, there{};
    return ::fstat(fd, &held) == 0 && ::lstat(name.constData(), &there) == 0 && held.st_dev == there.st_dev &&
           held.st_ino == there.st_ino;
}

}  // namespace

WorkingFolder::WorkingFolder(const QString& folder, const QString& prefix)
{
    RemoveLeftovers(folder, prefix);
    for (int attempt = 0; attempt < 3 && path.isEmpty(); ++attempt) {
        QByteArray name = QFile::encodeName(QDir(folder).filePath(prefix + QStringLiteral("XXXXXX")));
        if (!::mkdtemp(name.data())) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        const int fd = OpenLocked(name);
        if (fd >= 0 && StillAt(fd, name)) {
            lockFd = fd;
            path = QFile::decodeName(name);
        } else if (fd >= 0) {
            ::close(fd);
        }
    }
    if (path.isEmpty())
        error = QStringLiteral("another start kept removing it");
}

WorkingFolder::~WorkingFolder()
{
    if (!path.isEmpty())
        QDir(path).removeRecursively();
    if (lockFd >= 0)
        ::close(lockFd);
}

int WorkingFolder::RemoveLeftovers(const QString& folder, const QString& prefix)
{
    int removed = 0;
    const QDir dir(folder);
    const QStringList names = dir.entryList({prefix + QLatin1Char('*')},
                                            QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : names) {
        const QString leftover = dir.filePath(entry);
        const QByteArray name = QFile::encodeName(leftover);
        struct stat info {};
        if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
            continue;
        // A folder a running program holds is its own; one nobody holds
        // was left by a run that ended without removing it.
        const int fd = OpenLocked(name);
        if (fd < 0)
            continue;
        if (StillAt(fd, name) && QDir(leftover).removeRecursively())
            ++removed;
        ::close(fd);
    }
    return removed;
}

}  // namespace ostrel
