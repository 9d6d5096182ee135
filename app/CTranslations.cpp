#include "app/CTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace ostrel {

namespace {

// Where the build puts the compiled translations, named ostrel_<language>.qm.
const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("ostrel");
// English has a translation of its own only for its plural forms ("1 piece").
const QString kEnglish = QStringLiteral("en");

}  // namespace

CTranslations::~CTranslations()
{
    Remove();
}

void CTranslations::Install(const QLocale& locale)
{
    Remove();
    // The first of the player's languages that the game speaks; English is
    // one of them, so "en:de" stays English.
    const bool found = m_game.load(locale, kPrefix, QStringLiteral("_"), kFolder) ||
                       m_game.load(kPrefix + QLatin1Char('_') + kEnglish, kFolder);
    if (found)
        m_bGameInstalled = QCoreApplication::installTranslator(&m_game);

    // Qt's own texts in the same language, when Debian's translations of
    // Qt are installed; without them Qt's buttons stay English.
    const QString language = Language();
    if (!language.isEmpty() && language != kEnglish &&
        m_qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_bQtInstalled = QCoreApplication::installTranslator(&m_qt);
}

void CTranslations::Remove()
{
    if (m_bQtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_bGameInstalled)
        QCoreApplication::removeTranslator(&m_game);
    m_bQtInstalled = false;
    m_bGameInstalled = false;
}

QString CTranslations::Language() const
{
    if (m_game.isEmpty())
        return {};
    // The language the translation names for itself, "de" or "de_DE".
    return m_game.language().section(QLatin1Char('_'), 0, 0);
}

QStringList CTranslations::Available()
{
    QStringList languages;
    const QStringList files = QDir(kFolder).entryList({kPrefix + QStringLiteral("_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages.append(file.mid(kPrefix.size() + 1).chopped(3));
    return languages;
}

}  // namespace ostrel
