// Profile: the per-user settings of the program, sections of integer and text
// values under a maker and a product name (on Linux an INI file in the user's
// configuration folder, on Windows the registry). A settings file
// that is not a regular file is never opened for reading in a way that could
// wait, and never written through; one that holds no text the settings can
// be read from is kept aside under a name of its own, never written over.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

class QSettings;

namespace ostrel {

class WorkingFolder;

class Profile {
public:
    Profile();
    // Flushes what is left.
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    // Chooses where the settings live (maker/product.conf in the user's
    // configuration folder); until then every read answers its default and
    // every write is dropped.
    void SetRegistryKey(const QString& maker, const QString& product);
    // The same with the file named outright. Only a regular file (or one not
    // there yet) is used, and a symbolic link only when it names a regular
    // file: anything else (a folder, a FIFO, a device, a link to one) is
    // neither read nor written, and Problem() says why. False then.
    bool UseFile(const QString& path);
    // Why the settings file could not be used; empty when it could.
    const QString& Problem() const { return problem; }
    // A settings file that could not be read (binary bytes, another
    // encoding) is renamed NAME.unreadable-DATE beside itself, and the run
    // starts on defaults that are written to NAME as usual: where it went,
    // and why it was not read. Empty when nothing was set aside.
    const QString& SetAside() const { return setAside; }
    const QString& SetAsideReason() const { return setAsideReason; }
    // Why the last Flush did not write the settings; empty after one that did.
    const QString& WriteProblem() const { return writeProblem; }

    // A value that is missing, or that is not a whole number, reads as fallback.
    int GetProfileInt(const QString& section, const QString& entry, int fallback) const;
    void WriteProfileInt(const QString& section, const QString& entry, int value);
    QString GetProfileString(const QString& section, const QString& entry, const QString& fallback = {}) const;
    void WriteProfileString(const QString& section, const QString& entry, const QString& value);
    void RemoveProfileEntry(const QString& section, const QString& entry);
    // The entries a section holds, in no particular order; and all of them gone.
    QStringList ProfileEntries(const QString& section) const;
    void RemoveProfileSection(const QString& section);

    // Writes what changed to disk now, over what another instance may have
    // written since, through the same writer as a saved game; false when
    // that failed, or when the file has since become something other than a
    // regular file (then it is left alone); WriteProblem() says why.
    bool Flush();
    // Where the settings are kept (a file path on Linux).
    QString Location() const;

    // The working folders' names start with this, in the settings' folder.
    static QString WorkingFolderPrefix(const QString& path);

private:
    QString WorkingCopyPath() const;
    bool PutWorkingCopy(const std::string& bytes);
    bool MakeWorkingCopy();
    // Renames an unreadable settings file aside; false when it cannot be.
    bool PutAside();
    // Whether text, the working copy as written, holds every value the
    // settings object holds.
    bool ReadsBackWhole(const QByteArray& text);
    // A Flush that wrote nothing, and why.
    bool Unwritten(const QString& why);

    // The settings object works on a private copy of the file, so that it
    // never opens, locks or replaces the file itself: the file is read here
    // without blocking and written by the program's safe file writer. The
    // copy lives beside the file, where no other user looks, and a run that
    // was killed leaves it only until the next start.
    std::unique_ptr<WorkingFolder> workingCopy;
    std::unique_ptr<QSettings> settings;
    QString path;
    QString problem;
    QString setAside;
    QString setAsideReason;
    QString writeProblem;
    std::string onDisk;  // the file as last read or written
    qint64 copies = 0;
    // The working copy was last written cut short.
    bool tornCopy = false;
};

}  // namespace ostrel
