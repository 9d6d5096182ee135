/*
 * Drives CHyperLink with real mouse, keyboard and focus events while a LinkRecorder collects every
 * address the link asks to open. A press or a gain of focus arms the link, a release on an armed
 * link opens its target, and a loss of focus disarms it again. Hovering grabs the pointer until it
 * leaves. Further tests check that the link is blue and underlined, how Attach shrinks it to its
 * text for each alignment, the rules that tie text, target and tooltip together, and how TargetUrl
 * turns a target string into a URL.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTest>

#include "LinkRecorder.h"
#include "Pixels.h"
#include "ui/CHyperLink.h"

namespace ostrel {
namespace {

using test::LinkRecorder;

// A link and a button in an active window, the link's opener replaced.
class HyperLinkInput : public ::testing::Test {
protected:
    // Text, alignment and geometry are set before Attach, because Attach shrinks the control to
    // its text inside the box it was given.
    void SetUp() override
    {
        window.resize(320, 120);
        link.setParent(&window);
        link.setText(QStringLiteral("example.org/ostrel"));
        link.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        link.setGeometry(10, 10, 250, 30);
        link.Attach();
        other.setParent(&window);
        other.setText(QStringLiteral("Other"));
        other.setGeometry(10, 70, 80, 30);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The hover test leaves the pointer grabbed while hovering; releasing it here stops one test's
    // grab from reaching the next.
    void TearDown() override
    {
        if (QWidget::mouseGrabber()) {
            QWidget::mouseGrabber()->releaseMouse();
        }
    }
    QPoint Inside() const { return link.rect().center(); }
    // Converts the vector's unsigned size so it compares cleanly with int literals.
    int Opened() const { return static_cast<int>(recorder.opened.size()); }

    // Member order matters. The recorder is installed before the link exists. The link and the
    // button are destroyed before the window, so they leave it before it deletes its children.
    LinkRecorder recorder;
    QWidget window;
    CHyperLink link;
    QPushButton other;
};

TEST_F(HyperLinkInput, EachPressAndReleaseOpensTheTargetOnce)
{
    QTest::mouseClick(&link, Qt::LeftButton, {}, Inside());
    ASSERT_EQ(Opened(), 1);
    // The target is the link's text, with https added because the text has no scheme.
    EXPECT_EQ(recorder.opened[0], QUrl(QStringLiteral("https://example.org/ostrel")));
    // The press took the focus and armed the link.
    EXPECT_TRUE(link.hasFocus());
    EXPECT_TRUE(link.IsArmed());

    QTest::mouseClick(&link, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(Opened(), 2);
}

TEST_F(HyperLinkInput, AfterFocusLossAReleaseOpensNothing)
{
    QTest::mouseClick(&link, Qt::LeftButton, {}, Inside());
    ASSERT_EQ(Opened(), 1);
    // Clicking the other button moves the focus away, which must disarm the link and clear its
    // hover state.
    QTest::mouseClick(&other, Qt::LeftButton, {}, other.rect().center());
    ASSERT_TRUE(other.hasFocus());
    EXPECT_FALSE(link.IsArmed());
    EXPECT_FALSE(link.IsHovering());

    // A release without a press after the focus loss opens nothing.
    QTest::mouseRelease(&link, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(Opened(), 1);
    // A new press arms it again.
    QTest::mouseClick(&link, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(Opened(), 2);
}

TEST_F(HyperLinkInput, SpaceOpensOtherKeysDoNot)
{
    QTest::mouseClick(&link, Qt::LeftButton, {}, Inside());
    ASSERT_EQ(QApplication::focusWidget(), &link);
    // Space opens the target; the click before it already opened it once, hence 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Opened(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Opened(), 2);
}

// No click here: focus alone arms the link, so the bare release afterwards opens it.
TEST_F(HyperLinkInput, GainingTheFocusArmsWithoutAPress)
{
    EXPECT_FALSE(link.IsArmed());
    link.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(link.hasFocus());
    EXPECT_TRUE(link.IsArmed());
    QTest::mouseRelease(&link, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(Opened(), 1);
}

TEST_F(HyperLinkInput, HoverGrabsThePointerUntilItLeaves)
{
    // The pointer really moves: the X server sends the motion.
    QTest::mouseMove(&link, Inside());
    // Real pointer motion arrives asynchronously, so the test polls for up to 2000 ms rather than
    // checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.IsHovering(); }, 2000));
    EXPECT_EQ(QWidget::mouseGrabber(), &link);
    // Moving within the link changes nothing; the grab brings the move that
    // leaves it to the link, which lets go.
    QTest::mouseMove(&link, Inside() + QPoint(5, 0));
    // Gives the second motion event time to be delivered before checking that nothing changed.
    QTest::qWait(50);
    EXPECT_TRUE(link.IsHovering());
    EXPECT_EQ(QWidget::mouseGrabber(), &link);
    // (300, 100) in window coordinates lies below and to the right of the link, which sits inside
    // the 250 x 30 box at (10, 10).
    QTest::mouseMove(&window, QPoint(300, 100));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !link.IsHovering(); }, 2000));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(Opened(), 0);
}

TEST_F(HyperLinkInput, LooksLikeALink)
{
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(link.toolTip(), QStringLiteral("example.org/ostrel"));
    // A distinctive ground colour makes the gaps between letters countable.
    window.setAutoFillBackground(true);
    QPalette ground = window.palette();
    ground.setColor(QPalette::Window, QColor(250, 240, 200));
    window.setPalette(ground);
    const QImage image = test::Grab(window);
    const QRect box = link.geometry();
    // Blue text; the window's ground shows between the letters.
    const int blue = test::CountWhere(image, box,
                                      [](QColor c) { return c.blue() > 180 && c.red() < 90 && c.green() < 90; });
    const int groundPixels = test::CountWhere(image, box,
                                              [](QColor c) { return test::Near(c, QColor(250, 240, 200)); });
    EXPECT_GT(blue, 30);
    EXPECT_GT(groundPixels, box.width() * box.height() / 2);
    // The underline: one row of the link that is blue for most of its width.
    int longest = 0;
    // Every row of the link is scanned; the underline is the row that is blue for more than 80
    // percent of its width.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        longest = std::max(longest, test::CountWhere(image, QRect(box.left(), y, box.width(), 1),
                                                     [](QColor c) { return c.blue() > 150 && c.red() < 120; }));
    }
    EXPECT_GT(longest, box.width() * 8 / 10);
}

struct Fit {
    Qt::Alignment align;
    const char* name;
};

class HyperLinkFit : public ::testing::TestWithParam<Fit> {};

// The control shrinks to its text inside the box it was given, on the side its
// alignment says; centring takes half the difference from each side.
TEST_P(HyperLinkFit, ShrinksToItsText)
{
    QWidget window;
    CHyperLink link(QStringLiteral("github.com/lumetra/ostrel"), &window);
    link.setAlignment(GetParam().align);
    // Odd sizes make the halving uneven: with text 180 wide, d = (251 - 180) / 2 = 35 and the
    // width becomes 251 - 70 = 181, so the extra pixel stays in the width.
    const QRect box(10, 10, 251, 31);
    link.setGeometry(box);
    link.Attach();

    QFont underlined = link.font();
    const QSize text = QFontMetrics(underlined).size(Qt::TextSingleLine, link.text());
    QRect expected = box;
    if (GetParam().align & Qt::AlignHCenter) {
        const int d = (box.width() - text.width()) / 2;
        expected.setLeft(box.left() + d);
        expected.setWidth(box.width() - 2 * d);
    } else if (GetParam().align & Qt::AlignRight) {
        // box.right() is 260, the last column of the box, so the right edge of the text lands on
        // 260 and the left edge is 261 minus the text width.
        expected.setLeft(box.right() + 1 - text.width());
    } else {
        // Left alignment keeps the box's left edge and cuts only the width.
        expected.setWidth(text.width());
    }
    if (GetParam().align & Qt::AlignVCenter) {
        const int d = (box.height() - text.height()) / 2;
        expected.setTop(box.top() + d);
        expected.setHeight(box.height() - 2 * d);
    } else {
        // Any vertical alignment other than centre keeps the top and cuts the height to one line
        // of text.
        expected.setHeight(text.height());
    }
    EXPECT_EQ(link.geometry(), expected) << GetParam().name;
    EXPECT_LT(link.width(), box.width());
}

INSTANTIATE_TEST_SUITE_P(Alignments, HyperLinkFit,
                         ::testing::Values(Fit{Qt::AlignLeft | Qt::AlignTop, "left"},
                                           Fit{Qt::AlignHCenter | Qt::AlignTop, "centre"},
                                           Fit{Qt::AlignRight | Qt::AlignTop, "right"},
                                           Fit{Qt::AlignLeft | Qt::AlignVCenter, "middle"},
                                           Fit{Qt::AlignCenter, "centre and middle"}));

TEST(HyperLink, EmptyTextShowsTheTargetWithoutTooltip)
{
    LinkRecorder recorder;
    CHyperLink link;
    link.SetTarget(QStringLiteral("example.org/a"));
    link.Attach();
    // With no text, the target is shown as the text, and no tooltip is set.
    EXPECT_EQ(link.text(), QStringLiteral("example.org/a"));
    EXPECT_EQ(link.Target(), QStringLiteral("example.org/a"));
    EXPECT_TRUE(link.toolTip().isEmpty());
}

TEST(HyperLink, TargetDiffersFromText)
{
    LinkRecorder recorder;
    CHyperLink link(QStringLiteral("Home page"));
    link.SetTarget(QStringLiteral("https://example.org/home"));
    link.Attach();
    EXPECT_EQ(link.text(), QStringLiteral("Home page"));
    EXPECT_EQ(link.toolTip(), QStringLiteral("Home page"));
    // OpenTarget reports the opener's result; the recorder always answers true.
    EXPECT_TRUE(link.OpenTarget());
    ASSERT_EQ(recorder.opened.size(), 1u);
    EXPECT_EQ(recorder.opened[0], QUrl(QStringLiteral("https://example.org/home")));
}

TEST(HyperLink, NothingToOpenOpensNothing)
{
    LinkRecorder recorder;
    CHyperLink link;
    link.Attach();
    // With neither text nor target there is nothing to open, and the opener is never called.
    EXPECT_FALSE(link.OpenTarget());
    EXPECT_TRUE(recorder.opened.empty());
}

TEST(HyperLink, TargetUrls)
{
    struct Case {
        const char* target;
        const char* url;
    };
    // Targets are trimmed, https is added only when there is no scheme, existing schemes are kept,
    // host:port is not mistaken for a scheme, and an empty target gives an empty URL.
    const Case table[] = {
        {"github.com/lumetra/ostrel", "https://github.com/lumetra/ostrel"},
        {"  example.org  ", "https://example.org"},
        {"http://example.org/a?b=c", "http://example.org/a?b=c"},
        {"mailto:someone@example.org", "mailto:someone@example.org"},
        {"example.org:8080/path", "https://example.org:8080/path"},
        {"", ""},
    };
    for (const Case& c : table) {
        EXPECT_EQ(CHyperLink::TargetUrl(QString::fromUtf8(c.target)).toString(), QString::fromUtf8(c.url)) << c.target;
    }
    // Characters that a shell would act on stay inside the address.
    const QUrl hostile = CHyperLink::TargetUrl(QStringLiteral("example.org/a\"; rm -rf ~; echo \"b"));
    EXPECT_EQ(hostile.scheme(), QStringLiteral("https"));
    EXPECT_EQ(hostile.host(), QStringLiteral("example.org"));

    QTemporaryFile file;
    // QTemporaryFile creates the file on open, so the name refers to an existing file, and an
    // existing local path becomes a file URL.
    ASSERT_TRUE(file.open());
    EXPECT_EQ(CHyperLink::TargetUrl(file.fileName()), QUrl::fromLocalFile(file.fileName()));
}

}  // namespace
}  // namespace ostrel
