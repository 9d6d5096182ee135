#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "ui/DialogUnits.h"

namespace ostrel {
namespace {

struct Conversion {
    int baseX, baseY;
    int x, y, width, height;
    QRect pixels;
};

class DialogUnitsConversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(DialogUnitsConversion, CornersRoundToNearestPixel)
{
    const Conversion& c = GetParam();
    EXPECT_EQ(DialogUnits(c.baseX, c.baseY).Rect(c.x, c.y, c.width, c.height), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Table, DialogUnitsConversion,
                         ::testing::Values(
                             // The classic 6 x 13 base: the New Game dialog is 431 x 205 pixels.
                             Conversion{6, 13, 0, 0, 287, 126, QRect(0, 0, 431, 205)},
                             // 5 * 6 / 4 = 7.5 rounds up; the right edge is rounded, not the width.
                             Conversion{6, 13, 5, 25, 20, 8, QRect(8, 41, 30, 13)},
                             Conversion{6, 13, 35, 25, 20, 8, QRect(53, 41, 30, 13)},
                             Conversion{7, 16, 25, 5, 75, 8, QRect(44, 10, 131, 16)},
                             Conversion{8, 16, 10, 35, 105, 74, QRect(20, 70, 210, 148)},
                             // Negative units round away from zero, like positive ones.
                             Conversion{6, 13, -5, -4, 5, 4, QRect(-8, -7, 8, 7)}));

TEST(DialogUnits, BaseUnitsComeFromTheFont)
{
    const QFont font = DialogUnits::DialogFont();
    const DialogUnits units(font);
    const QFontMetrics metrics(font);
    EXPECT_EQ(units.BaseY(), metrics.height());
    // Four horizontal units are one average letter, eight vertical ones a line.
    EXPECT_EQ(units.X(4), units.BaseX());
    EXPECT_EQ(units.Y(8), units.BaseY());
    const int average = metrics.horizontalAdvance(
        QStringLiteral("abcdefghijklmnopqrstuvwxyz"
                       "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_NEAR(units.BaseX(), average / 52.0, 0.5 + 1e-9);
}

TEST(DialogUnits, DialogFontIsAnInstalledSmallSansFace)
{
    const QFontInfo info(DialogUnits::DialogFont());
    EXPECT_EQ(info.pixelSize(), 11);
    EXPECT_FALSE(info.family().isEmpty());
    // The New Game dialog puts a 200-pixel preview at x 210 inside its 287
    // horizontal units; the dialog font must leave room for it.
    const DialogUnits units(DialogUnits::DialogFont());
    EXPECT_GE(units.X(287), 410) << info.family().toStdString();
    EXPECT_GE(units.Y(126), 160) << info.family().toStdString();
}

}  // namespace
}  // namespace ostrel
