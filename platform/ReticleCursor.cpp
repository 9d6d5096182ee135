#include "platform/ReticleCursor.h"

#include <QPixmap>
#include <cmath>

namespace ostrel {

namespace {

constexpr int kCursorSize = 32;
constexpr double kCircleRadius = 4.0;

// The white strokes: the circle, and the two lines through its centre that
// stop one pixel short of the reticle's edge so that their outline fits.
bool IsStroke(int x, int y)
{
    const int c = kReticleHotSpot;
    if (x < 1 || y < 1 || x > kReticleSize - 2 || y > kReticleSize - 2)
        return false;
    if (x == c || y == c)
        return true;
    const double d = std::hypot(double(x - c), double(y - c));
    return std::fabs(d - kCircleRadius) < 0.5;
}

bool IsOutline(int x, int y)
{
    if (x < 0 || y < 0 || x >= kReticleSize || y >= kReticleSize || IsStroke(x, y))
        return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (IsStroke(x + dx, y + dy))
                return true;
    return false;
}

}  // namespace

QImage ReticleImage()
{
    QImage image(kCursorSize, kCursorSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < kReticleSize; ++y)
        for (int x = 0; x < kReticleSize; ++x) {
            if (IsStroke(x, y))
                image.setPixel(x, y, qRgba(255, 255, 255, 255));
            else if (IsOutline(x, y))
                image.setPixel(x, y, qRgba(0, 0, 0, 255));
        }
    return image;
}

QCursor MakeReticleCursor()
{
    return QCursor(QPixmap::fromImage(ReticleImage()), kReticleHotSpot, kReticleHotSpot);
}

}  // namespace ostrel
