// RecentFileList: the files opened or saved last, most recent first, kept in
// the settings. Its first entry is the program's current game file.
#pragma once

#include <QString>
#include <QStringList>

namespace ostrel {

class Profile;

class RecentFileList {
public:
    RecentFileList(const QString& section, const QString& entryFormat, int size);

    // Puts path (made absolute) at the front; an entry naming the same file
    // moves up rather than appearing twice, and the oldest falls off the end.
    void Add(const QString& path);
    void Remove(int index);
    int GetSize() const { return maxSize; }
    int Count() const { return int(entries.size()); }
    QString operator[](int index) const;
    const QStringList& Entries() const { return entries; }

    // The text of a menu item for entry index: "&1 " and the path, with the
    // home folder shortened to "~" and ampersands doubled.
    QString MenuText(int index) const;

    void ReadList(const Profile& profile);
    void WriteList(Profile& profile) const;

private:
    QString EntryName(int index) const;

    QString section;
    QString entryFormat;  // "File%1"
    int maxSize;
    QStringList entries;
};

}  // namespace ostrel
