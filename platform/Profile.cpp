#include "platform/Profile.h"

#include <QSettings>

namespace ostrel {

namespace {

QString Key(const QString& section, const QString& entry)
{
    return section + QLatin1Char('/') + entry;
}

}  // namespace

Profile::Profile() = default;
Profile::~Profile() = default;

void Profile::SetRegistryKey(const QString& maker, const QString& product)
{
    settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, maker, product);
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
    settings->sync();
    return settings->status() == QSettings::NoError;
}

QString Profile::Location() const
{
    return settings ? settings->fileName() : QString();
}

}  // namespace ostrel
