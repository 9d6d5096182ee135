#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>

namespace ostrel {

namespace {

// Below this a window is of no use to the player.
constexpr int kMinWidth = 200;
constexpr int kMinHeight = 150;
// A window counts as visible when a screen shows at least this much of it
// (or all of it, if it is smaller): enough to see and grab it.
constexpr int kGrabWidth = 100;
constexpr int kGrabHeight = 50;

bool IsMinimisedState(int showCmd)
{
    return showCmd == ShowState::ShowMinimized || showCmd == ShowState::Minimize ||
           showCmd == ShowState::ShowMinNoActive || showCmd == ShowState::ForceMinimize;
}

// Saved values are any ints: positions and sizes are worked out in 64 bits
// and kept within what a window system can place.
constexpr std::int64_t kMaxCoordinate = 1 << 24;
constexpr std::int64_t kMaxSpan = 32767;

int ClampedCoordinate(int value)
{
    return int(std::clamp<std::int64_t>(value, -kMaxCoordinate, kMaxCoordinate));
}

int ClampedSpan(int from, int to)
{
    const std::int64_t span = std::int64_t(to) - std::int64_t(from);
    return int(std::clamp<std::int64_t>(span, 0, kMaxSpan));
}

// The screen that shows a rectangle given in device pixels: the one whose
// pixels hold its centre, else the nearest, else the primary screen.
const QScreen* ScreenOfDeviceRect(const QRect& rect)
{
    const QPoint centre = rect.center();
    const QScreen* nearest = QGuiApplication::primaryScreen();
    std::int64_t nearestDistance = INT64_MAX;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = ToDevicePixels(screen->geometry(), screen);
        if (area.contains(centre))
            return screen;
        const std::int64_t dx = std::int64_t(area.center().x()) - centre.x();
        const std::int64_t dy = std::int64_t(area.center().y()) - centre.y();
        if (dx * dx + dy * dy < nearestDistance) {
            nearestDistance = dx * dx + dy * dy;
            nearest = screen;
        }
    }
    return nearest;
}

// A rectangle no larger than area, moved as little as needed to lie within it.
QRect CutTo(QRect rect, const QRect& area)
{
    rect.setSize(rect.size().boundedTo(area.size()));
    rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() - rect.width() + 1));
    rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() - rect.height() + 1));
    return rect;
}

}  // namespace

WindowPlacement GetWindowPlacement(const QWidget& window)
{
    WindowPlacement wp;
    const Qt::WindowStates state = window.windowState();
    if (state & Qt::WindowMinimized)
        wp.showCmd = ShowState::ShowMinimized;
    else if (state & Qt::WindowMaximized)
        wp.showCmd = ShowState::ShowMaximized;
    else
        wp.showCmd = ShowState::ShowNormal;
    if ((state & Qt::WindowMinimized) && (state & Qt::WindowMaximized))
        wp.flags |= kRestoreToMaximized;
    const QRect logical = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    const QRect normal = ToDevicePixels(logical, window.screen());
    wp.left = normal.left();
    wp.top = normal.top();
    wp.right = normal.left() + normal.width();
    wp.bottom = normal.top() + normal.height();
    return wp;
}

QRect ToDevicePixels(const QRect& rect, const QScreen* screen)
{
    if (!screen)
        return rect;
    const double ratio = screen->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    const QPoint topLeft = origin + (rect.topLeft() - origin) * ratio;
    return QRect(topLeft, QSize(qRound(rect.width() * ratio), qRound(rect.height() * ratio)));
}

QRect FromDevicePixels(const QRect& rect)
{
    const QScreen* screen = ScreenOfDeviceRect(rect);
    if (!screen)
        return rect;
    const double ratio = screen->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    const QPoint topLeft = origin + (rect.topLeft() - origin) / ratio;
    return QRect(topLeft, QSize(qRound(rect.width() / ratio), qRound(rect.height() / ratio)));
}

QRect VisibleRect(int left, int top, int right, int bottom)
{
    const QRect device(ClampedCoordinate(left), ClampedCoordinate(top), ClampedSpan(left, right),
                       ClampedSpan(top, bottom));
    QRect rect = FromDevicePixels(device);
    if (rect.width() < kMinWidth || rect.height() < kMinHeight)
        rect.setSize(rect.size().expandedTo(QSize(kMinWidth, kMinHeight)));

    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return rect;
    QScreen* nearest = QGuiApplication::primaryScreen();
    std::int64_t nearestDistance = INT64_MAX;
    for (QScreen* screen : screens) {
        const QRect area = screen->availableGeometry();
        const QRect shown = area.intersected(rect);
        if (shown.width() >= std::min(kGrabWidth, rect.width()) &&
            shown.height() >= std::min(kGrabHeight, rect.height())) {
            // Larger than the screen that shows it (saved on a larger
            // screen, or at a smaller scale): cut to that screen.
            if (rect.width() > area.width() || rect.height() > area.height())
                return CutTo(rect, area);
            return rect;
        }
        const std::int64_t dx = std::int64_t(area.center().x()) - rect.center().x();
        const std::int64_t dy = std::int64_t(area.center().y()) - rect.center().y();
        const std::int64_t distance = dx * dx + dy * dy;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = screen;
        }
    }

    // Off every screen: centred on the nearest, no larger than it.
    const QRect area = nearest->availableGeometry();
    rect.setSize(rect.size().boundedTo(area.size()));
    rect.moveCenter(area.center());
    return rect;
}

bool WindowPositionsKnown()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

WindowPlacement PlacementToStore(const WindowPlacement& current, const WindowPlacement& stored, bool positionsKnown)
{
    if (positionsKnown)
        return current;
    WindowPlacement kept = current;
    kept.left = stored.left;
    kept.top = stored.top;
    kept.right = int(std::clamp<std::int64_t>(std::int64_t(stored.left) + ClampedSpan(current.left, current.right),
                                              INT32_MIN, INT32_MAX));
    kept.bottom = int(std::clamp<std::int64_t>(std::int64_t(stored.top) + ClampedSpan(current.top, current.bottom),
                                               INT32_MIN, INT32_MAX));
    return kept;
}

void SetWindowPlacement(QWidget& window, const WindowPlacement& wp)
{
    window.setGeometry(VisibleRect(wp.left, wp.top, wp.right, wp.bottom));
    Qt::WindowStates state = Qt::WindowNoState;
    if (IsMinimisedState(wp.showCmd)) {
        state = Qt::WindowMinimized;
        if (wp.flags & kRestoreToMaximized)
            state |= Qt::WindowMaximized;
    } else if (wp.showCmd == ShowState::ShowMaximized) {
        state = Qt::WindowMaximized;
    }
    window.setWindowState(state);
}

}  // namespace ostrel
