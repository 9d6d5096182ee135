// The Help menu: the program's own help window and the About box.
#include <gtest/gtest.h>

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

}  // namespace ostrel::test
