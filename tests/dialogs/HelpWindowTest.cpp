/*
 * Checks the help pages compiled into the resource tree and the window that shows them. A static
 * test reads each page under ":/help/", follows every href to make sure its target exists, and
 * checks that each page is linked from the contents and links back to it. The fixture then opens a
 * CHelpWindow at its contents and follows links with the keyboard. Later tests press back, forward
 * and contents, and reopen the window after it has been closed.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "ui/CHelpWindow.h"

namespace ostrel {
namespace {

// Returns an empty string when the page cannot be opened, so callers treat an empty result as a
// missing page.
QString ReadPage(const QString& name)
{
    QFile page(QStringLiteral(":/help/") + name);
    if (!page.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return QString::fromUtf8(page.readAll());
}

// index.html must come first in the list, because the other pages are checked against the links
// collected while reading it.
TEST(HelpPages, EveryTopicIsThereAndEveryLinkLeadsToAPage)
{
    // Contents, how to play, controls, menus, levels, saving and opening,
    // designing and codes.
    const QStringList pages = {QStringLiteral("index.html"),    QStringLiteral("play.html"),
                               QStringLiteral("controls.html"), QStringLiteral("menus.html"),
                               QStringLiteral("levels.html"),   QStringLiteral("files.html"),
                               QStringLiteral("design.html")};
    // Captures up to the first quote or '#', so href="play.html#top" yields play.html; a link that
    // is only "#anchor" does not match at all.
    const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)"));
    QSet<QString> linkedFromContents;
    for (const QString& name : pages) {
        const QString text = ReadPage(name);
        ASSERT_FALSE(text.isEmpty()) << name.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("<title>"))) << name.toStdString();
        auto links = href.globalMatch(text);
        while (links.hasNext()) {
            const QString target = links.next().captured(1);
            // Targets are looked up directly under ":/help/", so the pages may link to each other
            // only by bare file name.
            EXPECT_FALSE(ReadPage(target).isEmpty()) << name.toStdString() << " -> " << target.toStdString();
            if (name == QStringLiteral("index.html")) {
                linkedFromContents.insert(target);
            }
        }
        if (name != QStringLiteral("index.html")) {
            EXPECT_TRUE(linkedFromContents.contains(name)) << name.toStdString() << " not in the contents";
            EXPECT_TRUE(text.contains(QStringLiteral("href=\"index.html\""))) << name.toStdString();
        }
    }
}

class HelpWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        help.ShowContents();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    }
    // Follows the first link of the page with the keyboard, as a reader would.
    void FollowFirstLink()
    {
        // The browser needs the focus, or Tab and Return would go to another widget.
        help.Browser().setFocus();
        QTest::keyClick(&help.Browser(), Qt::Key_Tab);
        QTest::keyClick(&help.Browser(), Qt::Key_Return);
    }
    // Compares file names only, so the resource scheme and directory play no part.
    QString Page() { return help.Browser().source().fileName(); }

    CHelpWindow help;
};

TEST_F(HelpWindow, OpensAtTheContents)
{
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.Browser().source(), CHelpWindow::ContentsUrl());
    EXPECT_TRUE(help.Browser().toPlainText().contains(QStringLiteral("How to play")));
    EXPECT_TRUE(help.windowTitle().startsWith(QStringLiteral("Ostrel Help")));
    // At the contents the history is empty, so both buttons start disabled.
    EXPECT_FALSE(help.BackButton().isEnabled());
    EXPECT_FALSE(help.ForwardButton().isEnabled());
}

TEST_F(HelpWindow, BackForwardAndContents)
{
    FollowFirstLink();
    // The first link on the contents page leads to play.html.
    ASSERT_EQ(Page(), QStringLiteral("play.html"));
    EXPECT_TRUE(help.Browser().toPlainText().contains(QStringLiteral("Turning a piece over")));
    // The title carries the page's own title after "Ostrel Help - ".
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Ostrel Help - How to play"));
    ASSERT_TRUE(help.BackButton().isEnabled());

    QTest::mouseClick(&help.BackButton(), Qt::LeftButton);
    EXPECT_EQ(Page(), QStringLiteral("index.html"));
    ASSERT_TRUE(help.ForwardButton().isEnabled());
    QTest::mouseClick(&help.ForwardButton(), Qt::LeftButton);
    EXPECT_EQ(Page(), QStringLiteral("play.html"));

    QTest::mouseClick(&help.ContentsButton(), Qt::LeftButton);
    EXPECT_EQ(Page(), QStringLiteral("index.html"));
}

TEST_F(HelpWindow, ShowContentsComesBackToTheContents)
{
    FollowFirstLink();
    ASSERT_EQ(Page(), QStringLiteral("play.html"));
    // Even after navigating away, ShowContents on a closed window brings it back at the contents.
    help.close();
    help.ShowContents();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.Browser().source(), CHelpWindow::ContentsUrl());
}

}  // namespace
}  // namespace ostrel
