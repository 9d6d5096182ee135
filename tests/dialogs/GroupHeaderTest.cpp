/*
 * Paints a CGroupHeader over a window with a known palette and reads the pixels back. The header
 * draws a two-row etched line from the palette's Dark and Light colours, with a white tab below it
 * that ends in a round cap and carries the caption. The tests check those pixels, clipping at the
 * control's width, an empty caption, and a palette change that may alter only the etched rows. One
 * test also checks the family and size of the caption font.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include "Pixels.h"
#include "ui/CGroupHeader.h"
#include "ui/CaptionFont.h"

namespace ostrel {
namespace {

using test::CountDark;
using test::Grab;
using test::Near;

// The four colours are far apart, so every pixel can be traced to the line, the tab or the ground
// even within Near's tolerance of 8 per channel.
const QColor kGround(90, 110, 170);
const QColor kShadow(120, 40, 30);
const QColor kHighlight(40, 200, 60);
const QColor kWhite(255, 255, 255);
constexpr QPoint kAt(10, 10);

// Only Dark and Light change between palettes; the Window ground stays fixed, so a change can show
// only in the etched rows.
QPalette Colours(QColor shadow, QColor highlight)
{
    QPalette colours;
    colours.setColor(QPalette::Window, kGround);
    colours.setColor(QPalette::Dark, shadow);
    colours.setColor(QPalette::Light, highlight);
    return colours;
}

// A header on a window of a known ground colour, read back as the window
// shows it.
class GroupHeaderPixels : public ::testing::Test {
protected:
    // Each call builds a new header; assigning through make_unique destroys any previous one
    // first.
    QImage Paint(const QString& text, int width, int height, QPalette colours = Colours(kShadow, kHighlight))
    {
        window.setPalette(colours);
        window.setAutoFillBackground(true);
        window.resize(260, 40);
        // The header is both a child of the window and owned by the unique_ptr. It is declared
        // after the window, so it is destroyed first and takes itself out of the window's children
        // before the window deletes them.
        header = std::make_unique<CGroupHeader>(text, MakeCaptionFont(), &window);
        header->setGeometry(QRect(kAt, QSize(width, height)));
        window.show();
        // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
        // void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return Grab(window);
    }
    // Colour at a point of the header.
    static QColor At(const QImage& image, int x, int y) { return image.pixelColor(kAt + QPoint(x, y)); }

    QWidget window;
    std::unique_ptr<CGroupHeader> header;
};

TEST_F(GroupHeaderPixels, TabWithRoundEndCaptionAndEtchedLine)
{
    const QImage image = Paint(QStringLiteral("Novice"), 200, 20);
    struct Expect {
        int x, y;
        QColor colour;
        const char* what;
    };
    // Coordinates are relative to kAt. For a 200 x 20 control the tab fills rows 2 to 14 and
    // columns up to 173, and the cap reaches x 181 at mid-height while its upper and lower corners
    // stay ground.
    const Expect table[] = {
        {0, 0, kShadow, "etched line, shadow row, left end"},
        {120, 0, kShadow, "shadow row over the tab"},
        {199, 0, kShadow, "shadow row, right end beyond the tab"},
        {0, 1, kHighlight, "highlight row, left end"},
        {199, 1, kHighlight, "highlight row, right end"},
        {0, 14, kWhite, "tab body, bottom-left"},
        {3, 8, kWhite, "tab body left of the caption"},
        {173, 14, kWhite, "tab body, last column"},
        {175, 14, kWhite, "round cap below its centre"},
        {181, 7, kWhite, "round cap, rightmost pixel at mid-height"},
        {182, 7, kGround, "right of the round cap"},
        {181, 3, kGround, "outside the cap's upper right curve"},
        {180, 14, kGround, "outside the cap's lower right curve"},
        {0, 15, kGround, "below the tab"},
        {100, 17, kGround, "below the tab"},
        {195, 8, kGround, "right of the tab"},
    };
    for (const Expect& e : table) {
        EXPECT_TRUE(Near(At(image, e.x, e.y), e.colour))
            << e.what << " at " << e.x << "," << e.y << ": " << At(image, e.x, e.y).name().toStdString();
    }
    // The caption: black text from x 7 on, nothing dark left of it or beyond
    // the end of the word.
    const int textWidth = QFontMetrics(MakeCaptionFont()).horizontalAdvance(QStringLiteral("Novice"));
    // The caption band is 13 rows from y 2, starting at x 7 and as wide as the word measured in
    // the caption font.
    EXPECT_GT(CountDark(image, QRect(kAt + QPoint(7, 2), QSize(textWidth, 13))), 20);
    EXPECT_EQ(CountDark(image, QRect(kAt + QPoint(0, 2), QSize(7, 13))), 0);
    // Two pixels of slack past the word's advance allow for glyphs that spill a little beyond it.
    EXPECT_EQ(CountDark(image, QRect(kAt + QPoint(7 + textWidth + 2, 2), QSize(150, 13))), 0);
}

TEST_F(GroupHeaderPixels, NarrowControlCutsTheTabButNotTheLine)
{
    const QImage image = Paint(QStringLiteral("Challenge"), 100, 14);
    EXPECT_TRUE(Near(At(image, 99, 0), kShadow));
    EXPECT_TRUE(Near(At(image, 99, 1), kHighlight));
    EXPECT_TRUE(Near(At(image, 99, 8), kWhite));
    EXPECT_TRUE(Near(At(image, 0, 13), kWhite));
    // Beyond the control the tab is gone, and so is the line.
    for (int y : {0, 1, 8, 13}) {
        // x 100 is the first column past a 100-pixel control.
        EXPECT_TRUE(Near(At(image, 100, y), kGround)) << y;
    }
    EXPECT_GT(CountDark(image, QRect(kAt + QPoint(7, 2), QSize(80, 12))), 20);
}

TEST_F(GroupHeaderPixels, EmptyTextStillDrawsTabAndLine)
{
    const QImage image = Paint(QString(), 200, 20);
    // With no caption, not a single pixel of the tab body is dark.
    EXPECT_EQ(CountDark(image, QRect(kAt + QPoint(0, 2), QSize(200, 13))), 0);
    EXPECT_TRUE(Near(At(image, 50, 8), kWhite));
    EXPECT_TRUE(Near(At(image, 181, 7), kWhite));
    EXPECT_TRUE(Near(At(image, 150, 0), kShadow));
    EXPECT_TRUE(Near(At(image, 150, 1), kHighlight));
}

TEST_F(GroupHeaderPixels, ColourSchemeChangesOnlyTheEtchedRows)
{
    const QImage before = Paint(QStringLiteral("Cryptic"), 200, 20);
    const QPalette other = Colours(QColor(10, 10, 120), QColor(230, 230, 0));
    window.setPalette(other);
    header->setPalette(other);
    // Lets the palette change events run before the window is grabbed again.
    QApplication::processEvents();
    const QImage after = Grab(window);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 200; ++x) {
            const QPoint p = kAt + QPoint(x, y);
            if (y < 2) {
                EXPECT_TRUE(Near(after.pixelColor(p), y == 0 ? QColor(10, 10, 120) : QColor(230, 230, 0)))
                    << x << "," << y;
            } else {
                // Exact equality, and ASSERT, so the first changed pixel stops the loop instead of
                // reporting thousands of failures.
                ASSERT_EQ(after.pixelColor(p), before.pixelColor(p)) << x << "," << y;
            }
        }
    }
}

TEST(CaptionFont, ArialOrItsMetricTwinAtElevenPixels)
{
    const QFontInfo info(MakeCaptionFont());
    EXPECT_EQ(info.pixelSize(), 11);
    // Either of the two families is accepted, since which one is installed depends on the machine.
    EXPECT_TRUE(info.family() == QStringLiteral("Arial") || info.family() == QStringLiteral("Liberation Sans"))
        << info.family().toStdString();
}

}  // namespace
}  // namespace ostrel
