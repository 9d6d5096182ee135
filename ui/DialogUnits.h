// Dialog units: the font-relative coordinates in which the program's dialogs
// are laid out, and their conversion to pixels of a given dialog font.
#pragma once

#include <QFont>
#include <QRect>

namespace ostrel {

class DialogUnits {
public:
    // The font every dialog of the program uses and lays itself out with: a
    // small sans face of 11 pixels, which gives dialog base units of about 6 x 13
    // pixels, so a layout looks the same on every desktop.
    static QFont DialogFont();

    explicit DialogUnits(const QFont& font);
    // Base units known beforehand, in pixels.
    DialogUnits(int baseX, int baseY);

    // Base units: the average width of the letters A-Z and a-z, rounded, and
    // the font's line height.
    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }

    // A horizontal unit is a quarter of the average letter width, a vertical
    // unit an eighth of the line height; results are rounded to the nearest
    // pixel, halves away from zero.
    int X(int dlu) const;
    int Y(int dlu) const;
    QRect Rect(int x, int y, int width, int height) const;

private:
    int m_baseX;
    int m_baseY;
};

}  // namespace ostrel
