// Profile: the per-user settings of the program, sections of integer and text
// values under a maker and a product name (on Linux an INI file in the user's
// configuration folder, on Windows the registry).
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

namespace ostrel {

class Profile {
public:
    Profile();
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    // Chooses where the settings live; until then every read answers its
    // default and every write is dropped.
    void SetRegistryKey(const QString& maker, const QString& product);

    // A value that is missing, or that is not a whole number, reads as fallback.
    int GetProfileInt(const QString& section, const QString& entry, int fallback) const;
    void WriteProfileInt(const QString& section, const QString& entry, int value);
    QString GetProfileString(const QString& section, const QString& entry, const QString& fallback = {}) const;
    void WriteProfileString(const QString& section, const QString& entry, const QString& value);
    void RemoveProfileEntry(const QString& section, const QString& entry);
    // The entries a section holds, in no particular order; and all of them gone.
    QStringList ProfileEntries(const QString& section) const;
    void RemoveProfileSection(const QString& section);

    // Writes what changed to disk now; false when that failed.
    bool Flush();
    // Where the settings are kept (a file path on Linux).
    QString Location() const;

private:
    std::unique_ptr<QSettings> settings;
};

}  // namespace ostrel
