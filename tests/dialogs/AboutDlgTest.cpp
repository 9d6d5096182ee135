/*
 * Checks the About dialog end to end: its layout in dialog units derived from its own font, the
 * texts its labels show, the colours of the board picture as grabbed from the screen, and that its
 * controls behave. Each test gets a freshly built dialog, opened and active before the test body
 * runs. Clicks on the link go to a recording opener rather than a real browser, so a test can tell
 * exactly which addresses were opened.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "LinkRecorder.h"
#include "Pixels.h"
#include "ui/AboutInfo.h"
#include "ui/CAboutDlg.h"
#include "ui/DialogUnits.h"

namespace ostrel {
namespace {

class AboutBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        // open() shows the dialog window-modal and returns at once, so the test can go on driving
        // it.
        dialog.open();
        dialog.activateWindow();
        // Key and click tests need the dialog to be the active window; an ASSERT in SetUp stops
        // the test before its body runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Declared before the dialog, so the recorder is installed before the dialog is built and
    // removed only after the dialog is destroyed.
    test::LinkRecorder recorder;
    CAboutDlg dialog;
};

TEST_F(AboutBox, LaidOutFromDialogUnits)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Ostrel"));
    const DialogUnits du(dialog.font());
    EXPECT_EQ(dialog.size(), QSize(du.X(125), du.Y(157)));
    EXPECT_EQ(dialog.OkButton().geometry(), du.Rect(37, 136, 50, 14));
    // Only the positions of the link and the picture are fixed; their sizes follow their text and
    // pixmap.
    EXPECT_EQ(dialog.Link().pos(), du.Rect(23, 120, 89, 8).topLeft());
    EXPECT_EQ(dialog.Picture().pos(), du.Rect(10, 35, 105, 74).topLeft());

    // Top to bottom without overlaps, all inside the dialog: version, notice,
    // picture, link, OK.
    const QRect notice = dialog.Notice().geometry();
    const QRect picture = dialog.Picture().geometry();
    const QRect link = dialog.Link().geometry();
    const QRect ok = dialog.OkButton().geometry();
    // QRect::bottom() is the last row a rect covers (top + height - 1).
    EXPECT_LE(notice.bottom(), picture.top());
    EXPECT_LE(picture.bottom(), link.top());
    EXPECT_LE(link.bottom(), ok.top());
    for (const QRect& r : {notice, picture, link, ok}) {
        EXPECT_TRUE(dialog.rect().contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
    // The whole notice shows: its wrapped lines fit the label.
    EXPECT_LE(dialog.Notice().heightForWidth(notice.width()), notice.height());
}

TEST_F(AboutBox, ShowsVersionNoticeAndHomePage)
{
    // findChildren searches recursively, so labels nested inside layouts or containers are
    // collected too.
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    QStringList texts;
    for (const QLabel* label : labels) {
        texts << label->text();
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Ostrel Version 1.2")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8(about::kRightsNotice)));
    EXPECT_TRUE(texts.contains(QStringLiteral("github.com/lumetra/ostrel")));
    EXPECT_TRUE(QString::fromUtf8(about::kRightsNotice).contains(QStringLiteral("2001")));
    // Target() holds the raw home page string; the https address the click test expects comes from
    // converting that string into a URL.
    EXPECT_EQ(dialog.Link().Target(), QString::fromUtf8(about::kHomePage));
    EXPECT_TRUE(dialog.Link().font().underline());
}

TEST_F(AboutBox, PictureIsTheBoardAtItsOwnSize)
{
    const QPixmap picture = dialog.Picture().pixmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(155, 118));
    const int frame = dialog.Picture().frameWidth();
    EXPECT_GE(frame, 1);
    // The frame is drawn on all four sides, so each dimension grows by twice its width.
    EXPECT_EQ(dialog.Picture().size(), QSize(155 + 2 * frame, 118 + 2 * frame));

    // On screen: pale cyan ground, green tiles, dark blue spheres.
    const QImage image = test::Grab(dialog);
    // Shrinking by the frame on every side leaves only pixmap pixels to classify.
    const QRect inside = dialog.Picture().geometry().adjusted(frame, frame, -frame, -frame);
    const int pixels = inside.width() * inside.height();
    const int ground = test::CountWhere(image, inside,
                                        [](QColor c) { return c.red() > 170 && c.green() > 215 && c.blue() > 215; });
    const int green = test::CountWhere(image, inside,
                                       [](QColor c) { return c.green() > 120 && c.red() < 90 && c.blue() < 90; });
    const int blue = test::CountWhere(image, inside,
                                      [](QColor c) { return c.blue() > 80 && c.red() < 60 && c.green() < 70; });
    // More than half the inside must be ground, with a few hundred tile and sphere pixels on top
    // of it.
    EXPECT_GT(ground, pixels / 2);
    EXPECT_GT(green, 400);
    EXPECT_GT(blue, 300);
}

TEST_F(AboutBox, LinkOpensTheHomePage)
{
    QTest::mouseClick(&dialog.Link(), Qt::LeftButton, {}, dialog.Link().rect().center());
    ASSERT_EQ(recorder.opened.size(), 1u);
    EXPECT_EQ(recorder.opened[0], QUrl(QStringLiteral("https://github.com/lumetra/ostrel")));
    // Opening the link leaves the dialog open.
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(AboutBox, OkAndEnterAcceptEscapeCloses)
{
    QTest::mouseClick(&dialog.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // Accepting hid the dialog, so it has to be reopened and made active before the next key is
    // sent.
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // None of the three ways of closing opened an address.
    EXPECT_TRUE(recorder.opened.empty());
}

}  // namespace
}  // namespace ostrel
