#include "platform/Profile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "document/GameFile.h"
#include "platform/WorkingFolder.h"

namespace ostrel {

namespace {

QString Key(const QString& section, const QString& entry)
{
    return section + QLatin1Char('/') + entry;
}

// Settings are a few kilobytes; a file far larger is no settings file, and
// reading it would only cost memory.
constexpr std::size_t kMaxSettingsSize = 1024 * 1024;

QString KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO (named pipe)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("something other than a regular file");
}

QString SystemReason(int error)
{
    return QStringLiteral("it cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
}

// Reads the settings file at path into bytes; returns why it cannot hold
// the settings, as "it is a folder", or empty when it can (a regular file, a
// link to one, or nothing there yet, which reads as no bytes). The file is
// opened without blocking, so that a FIFO cannot hold the program up.
QString ReadSettingsFile(const QString& path, std::string& bytes)
{
    bytes.clear();
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0)
        return errno == ENOENT ? QString() : SystemReason(errno);
    const bool isLink = S_ISLNK(link.st_mode);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (isLink && errno == ENOENT)
            return QStringLiteral("it is a symbolic link to nothing");
        return SystemReason(errno);
    }
    QString why;
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        why = SystemReason(errno);
    else if (!S_ISREG(info.st_mode))
        why = (isLink ? QStringLiteral("it is a symbolic link to ") : QStringLiteral("it is ")) + KindOf(info.st_mode);
    char buffer[16384];
    while (why.isEmpty()) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            why = SystemReason(errno);
        if (n <= 0)
            break;
        bytes.append(buffer, std::size_t(n));
        if (bytes.size() > kMaxSettingsSize)
            why = QStringLiteral("it is too large to be a settings file");
    }
    ::close(fd);
    if (!why.isEmpty())
        bytes.clear();
    return why;
}

// Why the settings object could not write its working copy in folder; it
// gives no reason of its own.
QString WorkingCopyUnwritable(const QString& folder)
{
    const QString what = QStringLiteral("its working copy could not be written whole");
    const QByteArray name = QFile::encodeName(folder);
    if (::access(name.constData(), W_OK) != 0)
        return what + QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    struct statvfs disk {};
    if (::statvfs(name.constData(), &disk) == 0 && disk.f_bavail == 0)
        return what + QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(ENOSPC)));
    return what;
}

}  // namespace

Profile::Profile() = default;

Profile::~Profile()
{
    // What was changed since the last Flush is kept, as a settings object does.
    if (settings)
        Flush();
}

void Profile::SetRegistryKey(const QString& maker, const QString& product)
{
    // Where Qt keeps a program's native settings on Linux, named here so that
    // the file can be looked at before anything opens it.
    UseFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + maker +
            QLatin1Char('/') + product + QStringLiteral(".conf"));
}

bool Profile::UseFile(const QString& file)
{
    settings.reset();
    workingCopy.reset();
    path = file;
    setAside.clear();
    setAsideReason.clear();
    writeProblem.clear();
    problem = ReadSettingsFile(file, onDisk);
    if (!problem.isEmpty() || !MakeWorkingCopy())
        return false;
    settings = std::make_unique<QSettings>(WorkingCopyPath(), QSettings::IniFormat);
    // Text the settings object cannot read, or reads only up to a NUL byte,
    // would be written over with this run's settings: the file is kept
    // aside instead, whole, and the run starts on defaults.
    QString unreadable;
    if (onDisk.find('\0') != std::string::npos)
        unreadable = QStringLiteral("it holds bytes that are no text");
    else if (settings->status() == QSettings::FormatError)
        unreadable = QStringLiteral("it is not written as settings are");
    if (unreadable.isEmpty())
        return true;
    settings.reset();
    if (!PutAside()) {
        problem = QStringLiteral("%1, and it cannot be kept aside (%2)").arg(unreadable, setAsideReason);
        setAsideReason.clear();
        workingCopy.reset();
        return false;
    }
    setAsideReason = unreadable;
    onDisk.clear();
    if (!PutWorkingCopy(onDisk)) {
        problem = QStringLiteral("no working copy of it can be made");
        workingCopy.reset();
        return false;
    }
    settings = std::make_unique<QSettings>(WorkingCopyPath(), QSettings::IniFormat);
    return true;
}

QString Profile::WorkingFolderPrefix(const QString& file)
{
    return QLatin1Char('.') + QFileInfo(file).fileName() + QStringLiteral(".working-");
}

bool Profile::MakeWorkingCopy()
{
    // Beside the settings, so that no copy of them lingers in a place
    // shared with others; where that folder cannot be written, in the
    // temporary folder. Either way the next start removes what a killed
    // run left, here and there.
    const QString folder = QFileInfo(path).absolutePath();
    const QString prefix = WorkingFolderPrefix(path);
    QDir().mkpath(folder);
    workingCopy = std::make_unique<WorkingFolder>(folder, prefix);
    if (workingCopy->Path().isEmpty())
        workingCopy = std::make_unique<WorkingFolder>(QDir::tempPath(), prefix);
    else if (QDir(folder) != QDir(QDir::tempPath()))
        WorkingFolder::RemoveLeftovers(QDir::tempPath(), prefix);
    if (workingCopy->Path().isEmpty() || !PutWorkingCopy(onDisk)) {
        problem = QStringLiteral("no working copy of it can be made (%1)")
                      .arg(workingCopy->Path().isEmpty() ? workingCopy->Error()
                                                         : QStringLiteral("it cannot be written"));
        workingCopy.reset();
        return false;
    }
    return true;
}

bool Profile::PutAside()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n < 100; ++n) {
        const QString aside = path + QStringLiteral(".unreadable-") + stamp +
                              (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        const QByteArray to = QFile::encodeName(aside);
        // Never over a file of that name, not even one made a moment ago.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
            setAside = aside;
            return true;
        }
        if (errno == EEXIST)
            continue;
        // A file system that cannot rename without replacing.
        struct stat there {};
        if ((errno == EINVAL || errno == ENOSYS) && ::lstat(to.constData(), &there) != 0 &&
            std::rename(from.constData(), to.constData()) == 0) {
            setAside = aside;
            return true;
        }
        break;
    }
    setAsideReason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

QString Profile::WorkingCopyPath() const
{
    return QDir(workingCopy->Path()).filePath(QStringLiteral("settings.conf"));
}

bool Profile::PutWorkingCopy(const std::string& bytes)
{
    QFile copy(WorkingCopyPath());
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        copy.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        return false;
    // The settings object reads a file again only when its size or time
    // changed: a time of its own for every copy put there.
    ++copies;
    return copy.setFileTime(QDateTime::fromSecsSinceEpoch(copies, Qt::UTC), QFileDevice::FileModificationTime);
}

int Profile::GetProfileInt(const QString& section, const QString& entry, int fallback) const
{
    if (!settings)
        return fallback;
    const QVariant value = settings->value(Key(section, entry));
    if (!value.isValid())
        return fallback;
    bool ok = false;
    const int n = value.toString().trimmed().toInt(&ok);
    return ok ? n : fallback;
}

void Profile::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    if (settings)
        settings->setValue(Key(section, entry), value);
}

QString Profile::GetProfileString(const QString& section, const QString& entry, const QString& fallback) const
{
    if (!settings)
        return fallback;
    const QVariant value = settings->value(Key(section, entry));
    return value.isValid() ? value.toString() : fallback;
}

void Profile::WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    if (settings)
        settings->setValue(Key(section, entry), value);
}

void Profile::RemoveProfileEntry(const QString& section, const QString& entry)
{
    if (settings)
        settings->remove(Key(section, entry));
}

QStringList Profile::ProfileEntries(const QString& section) const
{
    if (!settings)
        return {};
    settings->beginGroup(section);
    const QStringList entries = settings->childKeys();
    settings->endGroup();
    return entries;
}

void Profile::RemoveProfileSection(const QString& section)
{
    if (settings)
        settings->remove(section);
}

bool Profile::Flush()
{
    if (!settings)
        return false;
    // Replaced by something else while the program ran: the new thing is
    // left alone.
    std::string now;
    if (const QString why = ReadSettingsFile(path, now); !why.isEmpty())
        return Unwritten(why);
    // Changed by another instance since: this run's changes go over its.
    if (now != onDisk && !PutWorkingCopy(now))
        return Unwritten(WorkingCopyUnwritable(workingCopy->Path()));
    onDisk = now;
    // After a write cut short the settings object takes its copy for whole:
    // every value is given to it again, so that it writes them all.
    if (tornCopy)
        for (const QString& key : settings->allKeys())
            settings->setValue(key, settings->value(key));
    settings->sync();
    if (settings->status() != QSettings::NoError)
        return Unwritten(WorkingCopyUnwritable(workingCopy->Path()));
    QFile copy(WorkingCopyPath());
    if (!copy.open(QIODevice::ReadOnly))
        return Unwritten(QStringLiteral("its working copy cannot be read (%1)").arg(copy.errorString()));
    const QByteArray text = copy.readAll();
    // The settings object does not notice a write cut short (a full disk, a
    // file-size limit) and says it wrote the whole: what it wrote must read
    // back as what it holds before it goes anywhere.
    tornCopy = !ReadsBackWhole(text);
    if (tornCopy)
        return Unwritten(WorkingCopyUnwritable(workingCopy->Path()));
    writeProblem.clear();
    if (std::string_view(text.constData(), std::size_t(text.size())) == onDisk)
        return true;
    // The settings file is written as a game is: only a regular file, whole
    // or not at all.
    QDir().mkpath(QFileInfo(path).absolutePath());
    GameFile file;
    if (!file.Write(QFile::encodeName(path).toStdString(),
                    std::string_view(text.constData(), std::size_t(text.size()))))
        return Unwritten(QString::fromLocal8Bit(file.Reason().c_str()));
    onDisk.assign(text.constData(), std::size_t(text.size()));
    return true;
}

bool Profile::ReadsBackWhole(const QByteArray& text)
{
    // A name of its own each time: the settings library keeps what it read
    // of a name.
    const QString name = QDir(workingCopy->Path()).filePath(QStringLiteral("check-%1.conf").arg(++copies));
    bool whole = false;
    {
        QFile check(name);
        if (check.open(QIODevice::WriteOnly) && check.write(text) == text.size() && check.flush()) {
            check.close();
            QSettings written(name, QSettings::IniFormat);
            QStringList keys = settings->allKeys();
            QStringList read = written.allKeys();
            keys.sort();
            read.sort();
            whole = written.status() == QSettings::NoError && keys == read;
            for (qsizetype i = 0; whole && i < keys.size(); ++i) {
                const QVariant held = settings->value(keys[i]);
                const QVariant back = written.value(keys[i]);
                whole = held.typeId() == QMetaType::QStringList ? held.toStringList() == back.toStringList()
                                                                : held.toString() == back.toString();
            }
        }
    }
    QFile::remove(name);
    return whole;
}

bool Profile::Unwritten(const QString& why)
{
    writeProblem = why;
    return false;
}

QString Profile::Location() const
{
    return path;
}

}  // namespace ostrel
