/*
 * Keeps the recent-file entries in memory, most recent first, and moves them to and from one
 * Profile section under names made from the entry format and a one-based index. Add and Remove
 * change only the list; ReadList replaces it from the profile and WriteList puts it back, so
 * changes reach the settings only when WriteList is called.
 */
#include "platform/RecentFileList.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Profile.h"

namespace ostrel {

RecentFileList::RecentFileList(const QString& sectionName, const QString& format, int size)
    : section(sectionName), entryFormat(format), maxSize(size)
{
}

void RecentFileList::Add(const QString& path)
{
    if (path.isEmpty())
        return;
    // Entries are cleaned absolute paths, so "a/../b.x" and "b.x" given from the same folder match
    // in removeAll and count as one file.
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    entries.removeAll(full);
    entries.prepend(full);
    while (entries.size() > maxSize)
        entries.removeLast();
}

void RecentFileList::Remove(int index)
{
    if (index >= 0 && index < entries.size())
        entries.removeAt(index);
}

QString RecentFileList::operator[](int index) const
{
    return index >= 0 && index < entries.size() ? entries.at(index) : QString();
}

QString RecentFileList::MenuText(int index) const
{
    QString shown = (*this)[index];
    const QString home = QDir::homePath();
    // Testing home plus "/" keeps "/home/pat2/x" from shortening for home "/home/pat", and a home
    // of "/" would turn every path into "~".
    if (!home.isEmpty() && home != QLatin1String("/") && shown.startsWith(home + QLatin1Char('/')))
        shown = QLatin1Char('~') + shown.mid(home.size());
    shown = QDir::toNativeSeparators(shown);
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    // Entry 0 gets "&1", making its digit the menu shortcut.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

QString RecentFileList::EntryName(int index) const
{
    return entryFormat.arg(index + 1);
}

void RecentFileList::ReadList(const Profile& profile)
{
    entries.clear();
    for (int i = 0; i < maxSize; ++i) {
        const QString path = profile.GetProfileString(section, EntryName(i));
        // Empty and repeated stored entries are skipped, so the list can be shorter than maxSize
        // and later entries move up.
        if (!path.isEmpty() && !entries.contains(path))
            entries.append(path);
    }
}

void RecentFileList::WriteList(Profile& profile) const
{
    for (int i = 0; i < maxSize; ++i) {
        // Slots past the list's end are removed, so entries dropped since the last write do not
        // come back on the next ReadList.
        if (i < entries.size())
            profile.WriteProfileString(section, EntryName(i), entries.at(i));
        else
            profile.RemoveProfileEntry(section, EntryName(i));
    }
}

}  // namespace ostrel
