// CTranslations: the texts of the game and of Qt's own dialogs in the
// player's language. The language follows the system (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as QLocale reads them); a language the game does not
// speak falls back to English.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QCoreApplication;

namespace ostrel {

class CTranslations {
public:
    CTranslations() = default;
    ~CTranslations();
    CTranslations(const CTranslations&) = delete;
    CTranslations& operator=(const CTranslations&) = delete;

    // Installs the game's translation for the first of the locale's
    // languages it has (English if none) and Qt's own for the same language.
    void Install(const QLocale& locale = QLocale());
    // Takes both out of the application again.
    void Remove();

    // The language installed: "de", "fr", "es", "ru" or "en"; empty before Install.
    QString Language() const;
    // Whether Qt's own texts (standard buttons, file dialogs) were found for it.
    bool HasQtTexts() const { return m_bQtInstalled; }

    // The languages the game speaks, from the translations built into it.
    static QStringList Available();

private:
    QTranslator m_game;
    QTranslator m_qt;
    bool m_bGameInstalled = false;
    bool m_bQtInstalled = false;
};

}  // namespace ostrel
