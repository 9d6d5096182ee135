// Small helpers for reading back what widgets put on the screen.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace ostrel::test {

// What the window shows, in logical pixels.
inline QImage Grab(QWidget& window)
{
    QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (image.devicePixelRatio() != 1.0) {
        image = image.scaled(window.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return image;
}

inline bool Near(QColor a, QColor b, int tolerance = 8)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Pixels in the box whose every channel is below the limit.
inline int CountDark(const QImage& image, const QRect& box, int limit = 110)
{
    int count = 0;
    const QRect clipped = box & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < limit && c.green() < limit && c.blue() < limit) {
                ++count;
            }
        }
    }
    return count;
}

template <typename Pred>
int CountWhere(const QImage& image, const QRect& box, Pred pred)
{
    int count = 0;
    const QRect clipped = box & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (pred(image.pixelColor(x, y))) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace ostrel::test
