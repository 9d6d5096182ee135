// The Help menu: the program's own help window and the About box.
#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "GameRun.h"
#include "ModalDialog.h"
#include "app/Resource.h"
#include "ui/CAboutDlg.h"
#include "ui/CHelpWindow.h"

namespace ostrel::test {

namespace {

class HelpAbout : public testing::Test {
protected:
    void SetUp() override
    {
        ClearSettings();
        run.Start();
    }

    GameRun run;
};

}  // namespace

TEST_F(HelpAbout, HelpTopicsShowsTheHelpAtItsContentsInOneWindow)
{
    EXPECT_EQ(run.Frame().findChild<CHelpWindow*>(), nullptr);
    // The help key, as a player presses it.
    run.Key(Qt::Key_F1);
    CHelpWindow* help = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        help = run.Frame().findChild<CHelpWindow*>();
        return help && help->isVisible();
    }));
    EXPECT_EQ(help->Browser().source(), CHelpWindow::ContentsUrl());
    EXPECT_TRUE(help->Browser().toPlainText().contains(QLatin1String("Ostrel")));
    // The help stays open beside the game.
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Wherever the reader went, the command brings the same window back at
    // its contents.
    help->Browser().setSource(QUrl(QStringLiteral("qrc:/help/menus.html")));
    ASSERT_NE(help->Browser().source(), CHelpWindow::ContentsUrl());
    help->hide();
    ChooseFromMenu(run.Frame(), QStringLiteral("&Help"), ID_HELP_FINDER);
    ASSERT_TRUE(WaitUntil([&] { return help->isVisible(); }));
    EXPECT_EQ(help->Browser().source(), CHelpWindow::ContentsUrl());
    EXPECT_EQ(run.Frame().findChildren<CHelpWindow*>().size(), 1);
}

TEST_F(HelpAbout, AboutShowsTheAboutBoxModallyOverTheMainWindow)
{
    bool shown = false;
    bool wasAbout = false;
    bool overFrame = false;
    bool modal = false;
    WhenModalShows(
        [&](QWidget* dialog) {
            auto* about = dynamic_cast<CAboutDlg*>(dialog);
            wasAbout = about != nullptr;
            if (!about) {
                dialog->close();
                return;
            }
            overFrame = about->parentWidget() == &run.Frame();
            modal = about->isModal();
            QTest::mouseClick(&about->OkButton(), Qt::LeftButton);
        },
        &shown);
    ChooseFromMenu(run.Frame(), QStringLiteral("&Help"), ID_APP_ABOUT);
    // The command returns once the box has been closed.
    EXPECT_TRUE(shown);
    EXPECT_TRUE(wasAbout);
    EXPECT_TRUE(overFrame);
    EXPECT_TRUE(modal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(run.Frame().findChildren<CAboutDlg*>().isEmpty());
    // The game goes on as before.
    EXPECT_TRUE(run.WaitSettled());
}

TEST_F(HelpAbout, TheHelpNamesEveryKeyTheMenusShow)
{
    auto page = [](const char* name) {
        QFile file(QStringLiteral(":/help/") + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return QString::fromUtf8(file.readAll());
    };
    // The help pages come with the help window.
    run.Key(Qt::Key_F1);
    ASSERT_TRUE(WaitUntil([&] { return run.Frame().findChild<CHelpWindow*>() != nullptr; }));
    const QString keys = page("controls.html");
    const QString menus = page("menus.html");

    int shortcuts = 0;
    for (QAction* menu : run.Frame().menuBar()->actions()) {
        if (!menu->menu())
            continue;
        for (QAction* item : menu->menu()->actions()) {
            const QString command = QString(item->text()).remove(QLatin1Char('&')).remove(QStringLiteral("..."));
            for (const QKeySequence& shortcut : item->shortcuts()) {
                ++shortcuts;
                const QString key = shortcut.toString(QKeySequence::PortableText);
                // In the keys table, beside the command it runs...
                EXPECT_TRUE(keys.contains(QStringLiteral("<td>") + key + QStringLiteral("</td>")) ||
                            keys.contains(QStringLiteral("<td>") + key + QStringLiteral(" or ")) ||
                            keys.contains(QStringLiteral(" or ") + key + QStringLiteral("</td>")))
                    << key.toStdString() << " is not in the keys table";
                EXPECT_TRUE(keys.contains(QStringLiteral("&gt; ") + command + QStringLiteral("</td>")))
                    << command.toStdString() << " is not in the keys table";
                // ...and with the command on the menus page.
                EXPECT_TRUE(menus.contains(QStringLiteral("<b>") + command + QStringLiteral("</b> (")))
                    << command.toStdString() << " is not on the menus page with its key";
                EXPECT_TRUE(menus.contains(key)) << key.toStdString() << " is not on the menus page";
            }
        }
    }
    // New Game, Open, Save, Save As, Exit, Hint and Help Topics at least.
    EXPECT_GE(shortcuts, 7);
}

}  // namespace ostrel::test
