// The game in the player's language: the windows speak the language the
// system asks for, Qt's own buttons with them; numbers take each language's
// plural forms; and no text a window shows bypasses the translations.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTranslator>
#include <algorithm>

#include "GameRun.h"
#include "ModalDialog.h"
#include "app/CDesignerWindow.h"
#include "app/CGameSession.h"
#include "app/CNewGameDlg.h"
#include "app/CRandomPuzzleDlg.h"
#include "app/CRecordsDlg.h"
#include "app/CTranslations.h"
#include "app/PuzzleNames.h"
#include "app/Resource.h"
#include "platform/DialogPrompter.h"
#include "ui/CAboutDlg.h"
#include "ui/CGroupHeader.h"
#include "ui/CHelpWindow.h"

namespace ostrel::test {

namespace {

// What a few of the game's windows, and one of Qt's, say in each language.
struct Speech {
    // The two-letter code that AskedLanguage and CTranslations are compared against; SpeechOf
    // falls back to the first entry, English, for any code not listed here.
    QString language;
    // Top-level menu titles in menu-bar order, mnemonics included; the first and the fourth are
    // also used to open the File and Help menus by their translated titles.
    QStringList menus;
    QString newGameTitle;
    // Only needs to be the text of some push button in the New Game dialog, not of one particular
    // button.
    QString cancel;
    // Header of the first band, which PuzzleNames::BandName(0) must also return in the fallback
    // test below.
    QString noviceBand;
    // Compared with the last question the prompter received from the Records dialog's Reset, and
    // reused as the text of a real message box.
    QString resetQuestion;
    // Comes from Qt's own translations, not the game's, so it shows whether those were installed
    // too.
    QString qtYes;
};

// A function-local static, built once on the first call, so the references that SpeechOf hands out
// stay valid for the whole run.
const QList<Speech>& Speeches()
{
    static const QList<Speech> speeches = {
        {"en",
         {"&File", "&Edit", "&View", "&Help"},
         "New Game",
         "Cancel",
         "Novice",
         "Do you want to clear every best time and count of solved puzzles?",
         "&Yes"},
        {"de",
         {"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"},
         "Neues Spiel",
         "Abbrechen",
         "Einsteiger",
         "Möchtest du alle Bestzeiten und die Zähler gelöster Puzzles löschen?",
         "&Ja"},
        {"fr",
         {"&Fichier", "&Édition", "&Affichage", "A&ide"},
         "Nouvelle partie",
         "Annuler",
         "Débutant",
         "Voulez-vous effacer tous les meilleurs temps et le nombre de puzzles résolus\u00a0?",
         "&Oui"},
        {"es",
         {"&Archivo", "&Editar", "&Ver", "Ay&uda"},
         "Nueva partida",
         "Cancelar",
         "Principiante",
         "¿Quieres borrar todos los mejores tiempos y el recuento de puzles resueltos?",
         "&Sí"},
        {"ru",
         {"&Файл", "&Правка", "&Вид", "&Справка"},
         "Новая игра",
         "Отмена",
         "Новичок",
         "Стереть все лучшие времена и счётчики решённых головоломок?",
         "&Да"},
    };
    return speeches;
}

// The language this process's environment asks for, read as gettext reads
// it: the first of LANGUAGE's list that the game speaks, else the first of
// LC_ALL, LC_MESSAGES and LANG that is set; English for any other.
QString AskedLanguage()
{
    // Cuts a locale at the first dot and then at the first underscore, so "de_AT.UTF-8" gives
    // "de"; returns an empty string when no Speech has that code.
    auto spoken = [](const QString& locale) {
        const QString language = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('_'), 0, 0);
        for (const Speech& speech : Speeches())
            if (speech.language == language)
                return language;
        return QString();
    };
    // LANGUAGE is a colon-separated list, and entries the game does not speak are skipped, so
    // "it:fr" gives "fr".
    for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (const QString language = spoken(entry); !language.isEmpty())
            return language;
    // Only the first of these that is set decides: if it names a language the game does not speak,
    // the result is English and later variables are not read. Example: LC_ALL=it_IT with
    // LANG=de_DE gives "en".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const QString value = qEnvironmentVariable(variable); !value.isEmpty())
            return spoken(value).isEmpty() ? QStringLiteral("en") : spoken(value);
    return QStringLiteral("en");
}

// Unknown codes map to the first Speech, so a run under any other language expects English.
const Speech& SpeechOf(const QString& language)
{
    for (const Speech& speech : Speeches())
        if (speech.language == language)
            return speech;
    return Speeches().front();
}

}  // namespace

// What it expects depends on the environment the test process was started with, so it checks
// whichever language that environment asks for.
TEST(Language, TheWindowsSpeakTheLanguageTheSystemAsksFor)
{
    const Speech& speech = SpeechOf(AskedLanguage());
    ClearSettings();
    GameRun run;
    run.Start();

    QStringList menus;
    for (QAction* action : run.Frame().menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, speech.menus) << speech.language.toStdString();

    // Set by each WhenModalShows or WhenDialogShows handler once it has run, and checked after the
    // action that should have opened the window.
    bool shown = false;
    WhenModalShows(
        [&](QWidget* widget) {
            auto* dlg = dynamic_cast<CNewGameDlg*>(widget);
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(dlg->windowTitle(), speech.newGameTitle);
            const QList<QPushButton*> buttons = dlg->findChildren<QPushButton*>();
            EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(),
                                    [&](QPushButton* b) { return b->text() == speech.cancel; }));
            // The band headers have no meta-object of their own: found by their C++ type.
            const QList<QWidget*> children = dlg->findChildren<QWidget*>();
            EXPECT_TRUE(std::any_of(children.begin(), children.end(), [&](QWidget* w) {
                auto* header = dynamic_cast<CGroupHeader*>(w);
                return header && header->Text() == speech.noviceBand;
            }));
            // Rejected, as Cancel would, once every text has been checked.
            dlg->reject();
        },
        &shown);
    // The File menu is found by its expected translated title, so a wrong title fails here as
    // well.
    ChooseFromMenu(run.Frame(), speech.menus.at(0), ID_FILE_NEW_GAME);
    EXPECT_TRUE(shown);

    // The game's own question, as the Records dialog's Reset puts it.
    WhenDialogShows<CRecordsDlg>(
        [&](CRecordsDlg& dlg) {
            // Answering no leaves the records alone; the question asked is still kept in the
            // prompter's list.
            run.prompter.answers = {false};
            QTest::mouseClick(&dlg.ResetButton(), Qt::LeftButton);
            ASSERT_FALSE(run.prompter.questions.isEmpty());
            EXPECT_EQ(run.prompter.questions.back(), speech.resetQuestion);
        },
        &shown);
    ChooseFromMenu(run.Frame(), speech.menus.at(3), ID_HELP_RECORDS);
    EXPECT_TRUE(shown);

    // A real message box: its buttons come from Qt's own translations.
    WhenModalShows(
        [&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->button(QMessageBox::Yes)->text(), speech.qtYes);
            box->button(QMessageBox::No)->click();
        },
        &shown);
    // Unlike run.prompter, whose answers are set in advance, this prompter shows a real box;
    // pressing No there makes AskYesNo return false.
    DialogPrompter prompter;
    EXPECT_FALSE(prompter.AskYesNo(&run.Frame(), QStringLiteral("Ostrel"), speech.resetQuestion));
    EXPECT_TRUE(shown);

    // The help pages in the same language, their contents page titled as the window.
    {
        CHelpWindow help(&run.Frame());
        // English help sits at the root of qrc:/help/, every other language in a subfolder named
        // by its code, such as "de/index.html".
        const QString folder = speech.language == QLatin1String("en") ? QString() : speech.language + QLatin1Char('/');
        EXPECT_EQ(help.Browser().source(), QUrl(QStringLiteral("qrc:/help/%1index.html").arg(folder)));
        // tr is called when checking, so the expected title is in whatever language is installed
        // at that moment.
        EXPECT_EQ(help.Browser().documentTitle(), CHelpWindow::tr("Ostrel Help"));
        EXPECT_EQ(help.windowTitle(), CHelpWindow::tr("Ostrel Help"));
    }

    // Preset so that any question asked while quitting is answered no.
    run.prompter.answers = {false};
    run.Quit();
}

TEST(Language, ALanguageTheGameDoesNotSpeakFallsBackToEnglish)
{
    // The locale to install, the language it should resolve to, and whether Qt's own texts, such
    // as message box buttons, come with it.
    const struct {
        const char* locale;
        const char* language;
        bool qtTexts;
    } cases[] = {
        {"de_AT", "de", true},  {"fr_CA", "fr", true},  {"es_MX", "es", true},  {"ru_RU", "ru", true},
        {"en_GB", "en", false}, {"it_IT", "en", false}, {"pt_BR", "en", false}, {"C", "en", false},
    };
    for (const auto& c : cases) {
        CTranslations translations;
        translations.Install(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(translations.Language(), QLatin1String(c.language)) << c.locale;
        EXPECT_EQ(translations.HasQtTexts(), c.qtTexts) << c.locale;
        // English expects the untranslated source text.
        if (QLatin1String(c.language) == QLatin1String("en"))
            EXPECT_EQ(PuzzleNames::BandName(0), QLatin1String("Novice")) << c.locale;
        else
            EXPECT_EQ(PuzzleNames::BandName(0), SpeechOf(QLatin1String(c.language)).noviceBand) << c.locale;
    }
    // The codes sorted; English is listed although its cases above report no Qt texts.
    EXPECT_EQ(CTranslations::Available(), QStringList({"de", "en", "es", "fr", "ru"}));
}

TEST(Language, CountsTakeThePluralFormsOfEachLanguage)
{
    // Russian needs three forms: 1 and 21 take one, 3 and 24 another, 5 and 11 a third; 11 and 21
    // show that the last digit alone does not decide.
    const struct {
        const char* language;
        int pieces;
        const char* name;
    } cases[] = {
        {"en", 1, "Random 4×6, 1 piece"},       {"en", 2, "Random 4×6, 2 pieces"},
        {"de", 1, "Zufall 4×6, 1 Teil"},        {"de", 5, "Zufall 4×6, 5 Teile"},
        {"fr", 1, "Aléatoire 4×6, 1 pièce"},    {"fr", 7, "Aléatoire 4×6, 7 pièces"},
        {"es", 1, "Aleatorio 4×6, 1 pieza"},    {"es", 3, "Aleatorio 4×6, 3 piezas"},
        {"ru", 1, "Случайная 4×6, 1 фигура"},   {"ru", 3, "Случайная 4×6, 3 фигуры"},
        {"ru", 5, "Случайная 4×6, 5 фигур"},    {"ru", 11, "Случайная 4×6, 11 фигур"},
        {"ru", 21, "Случайная 4×6, 21 фигура"}, {"ru", 24, "Случайная 4×6, 24 фигуры"},
    };
    for (const auto& c : cases) {
        CTranslations translations;
        translations.Install(QLocale(QString::fromLatin1(c.language)));
        // With kAnyGrade the expected name holds only the board size and the piece count.
        EXPECT_EQ(PuzzleNames::RandomKindName({4, 6, c.pieces, PuzzleOnBoard::kAnyGrade}), QString::fromUtf8(c.name));
    }
}

// In Russian the word for ways changes with the count while the word for trias stays the same, so
// the two are checked separately; 112 ends in 12 and takes the same form as 11.
TEST(Language, TheDesignersCountsTakeThePluralFormsOfEachLanguage)
{
    const struct {
        const char* language;
        int count;
        const char* ways;
        const char* trias;
    } cases[] = {
        {"en", 1, "1 way", "1 tria"},
        {"en", 2, "2 ways", "2 trias"},
        {"de", 1, "1 Möglichkeit", "1 Tria"},
        {"de", 12, "12 Möglichkeiten", "12 Trias"},
        {"fr", 1, "1 façon", "1 tria"},
        {"fr", 4, "4 façons", "4 trias"},
        {"es", 1, "1 manera", "1 tria"},
        {"es", 40, "40 maneras", "40 trias"},
        {"ru", 1, "1 способ", "1 триа"},
        {"ru", 3, "3 способа", "3 триа"},
        {"ru", 11, "11 способов", "11 триа"},
        {"ru", 21, "21 способ", "21 триа"},
        {"ru", 112, "112 способов", "112 триа"},
    };
    for (const auto& c : cases) {
        CTranslations translations;
        translations.Install(QLocale(QString::fromLatin1(c.language)));
        EXPECT_EQ(CDesignerWindow::WaysText(std::uint64_t(c.count)), QString::fromUtf8(c.ways)) << c.language;
        EXPECT_EQ(CDesignerWindow::TriasText(c.count), QString::fromUtf8(c.trias)) << c.language;
    }
}

namespace {

// Marks every text that goes through the translations, so that a text a
// window shows without the mark has bypassed them.
class MarkingTranslator : public QTranslator {
public:
    // Wraps every text it is asked for between an opening and a closing mark; only the opening one
    // is searched for later.
    static constexpr QChar kOpen = QChar(0x27E6);
    // Returns the source text between the marks, whatever the context, disambiguation or count.
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return kOpen + QString::fromUtf8(sourceText) + QChar(0x27E7);
    }
    // Reports itself non-empty, since it has a text for every source.
    bool isEmpty() const override { return false; }
};

// The texts a player reads in a window and everything in it, each named by
// where it shows.
QList<QPair<QString, QString>> TextsOf(QWidget& top)
{
    QList<QPair<QString, QString>> texts;
    // Each text is named by its object's class and what the text is, for example "QLabel text";
    // empty texts are left out.
    auto add = [&](const QObject* where, const QString& what, const QString& text) {
        if (!text.isEmpty())
            texts.append({where->metaObject()->className() + QStringLiteral(" ") + what, text});
    };
    add(&top, QStringLiteral("title"), top.windowTitle());
    QList<QWidget*> widgets = top.findChildren<QWidget*>();
    // The window itself is put first so that its own tips and actions are read too.
    widgets.prepend(&top);
    for (QWidget* widget : widgets) {
        // Hidden children are skipped, except menus: a menu stays hidden until it opens, yet its
        // title and actions are what the player reads.
        if (widget != &top && !widget->isVisibleTo(&top) && !qobject_cast<QMenu*>(widget))
            continue;
        add(widget, QStringLiteral("tool tip"), widget->toolTip());
        add(widget, QStringLiteral("status tip"), widget->statusTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(widget, QStringLiteral("text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(widget, QStringLiteral("text"), button->text());
        if (auto* header = dynamic_cast<CGroupHeader*>(widget))
            add(widget, QStringLiteral("text"), header->Text());
        if (auto* box = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < box->count(); ++i)
                add(widget, QStringLiteral("item"), box->itemText(i));
        if (auto* table = qobject_cast<QTableWidget*>(widget))
            for (int column = 0; column < table->columnCount(); ++column)
                add(widget, QStringLiteral("header"), table->horizontalHeaderItem(column)->text());
        if (auto* menu = qobject_cast<QMenu*>(widget))
            add(widget, QStringLiteral("title"), menu->title());
        for (QAction* action : widget->actions()) {
            // Separators carry no text to check.
            if (action->isSeparator())
                continue;
            add(action, QStringLiteral("text"), action->text());
            add(action, QStringLiteral("status tip"), action->statusTip());
        }
    }
    return texts;
}

// Texts with no word in them (numbers, times, the level buttons' digits) and
// names that stay as they are need no translation.
QStringList Unmarked(QWidget& top)
{
    // Matches a letter in any script, so times and sizes such as "4×6" need no mark while any word
    // does.
    static const QRegularExpression word(QStringLiteral("\\p{L}"));
    // A name shown as it stands in every language, so it is exempt from the check.
    const QStringList names = {QStringLiteral("github.com/lumetra/ostrel")};
    QStringList unmarked;
    for (const auto& [where, text] : TextsOf(top))
        if (!text.contains(MarkingTranslator::kOpen) && text.contains(word) && !names.contains(text))
            unmarked << where + QStringLiteral(": ") + text;
    return unmarked;
}

// Labels whose text has a mnemonic (&) but no buddy: they show the "&"
// itself and their letter leads nowhere.
QStringList LabelsWithoutBuddy(QWidget& top)
{
    // An & followed by any other character; pairs of && are removed first because they show a
    // literal ampersand. Example: "Fish && &Chips" becomes "Fish  &Chips", which still matches.
    static const QRegularExpression mnemonic(QStringLiteral("&[^&]"));
    QStringList labels;
    for (QLabel* label : top.findChildren<QLabel*>())
        if (label->textFormat() != Qt::RichText &&
            QString(label->text()).remove(QStringLiteral("&&")).contains(mnemonic) && !label->buddy())
            labels << label->text();
    return labels;
}

}  // namespace

TEST(Language, EveryTextAWindowShowsGoesThroughTheTranslations)
{
    // Installed before any window exists so every tr call made while building them goes through
    // it; removed only after run's scope has closed, so it outlives every window it marked.
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    ClearSettings();
    {
        GameRun run;
        run.Start();
        CMainFrame& frame = run.Frame();
        // Compared with an empty string so that a failure prints each unmarked text together with
        // where it shows.
        EXPECT_EQ(Unmarked(frame).join(QLatin1Char('\n')).toStdString(), "") << "main window";

        {
            // Built directly rather than opened, so nothing is shown; isVisibleTo still judges
            // each child as it would appear once the dialog opens.
            CNewGameDlg newGame(Levels::kFirst, &run.View(), frame.font(), &frame);
            EXPECT_EQ(LabelsWithoutBuddy(newGame).join(QLatin1Char('\n')).toStdString(), "");
            EXPECT_EQ(Unmarked(newGame).join(QLatin1Char('\n')).toStdString(), "") << "New Game";
            CRandomPuzzleDlg random({}, 4711, &frame);
            EXPECT_EQ(LabelsWithoutBuddy(random).join(QLatin1Char('\n')).toStdString(), "");
            EXPECT_EQ(Unmarked(random).join(QLatin1Char('\n')).toStdString(), "") << "Random Puzzle";
            CRecordsDlg recordsDlg(frame.GetSession().GetRecords(), run.prompter, CGameSession::Today(), &frame);
            EXPECT_EQ(LabelsWithoutBuddy(recordsDlg).join(QLatin1Char('\n')).toStdString(), "");
            EXPECT_EQ(Unmarked(recordsDlg).join(QLatin1Char('\n')).toStdString(), "") << "Records";
            CAboutDlg about(&frame);
            EXPECT_EQ(LabelsWithoutBuddy(about).join(QLatin1Char('\n')).toStdString(), "");
            EXPECT_EQ(Unmarked(about).join(QLatin1Char('\n')).toStdString(), "") << "About";
            CHelpWindow help(&frame);
            EXPECT_EQ(LabelsWithoutBuddy(help).join(QLatin1Char('\n')).toStdString(), "");
            EXPECT_EQ(Unmarked(help).join(QLatin1Char('\n')).toStdString(), "") << "Help";
        }
        run.prompter.answers = {false};
        run.Quit();
    }
    QCoreApplication::removeTranslator(&marking);
}

}  // namespace ostrel::test
