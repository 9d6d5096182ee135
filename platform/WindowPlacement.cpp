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
    const QRect normal = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    wp.left = normal.left();
    wp.top = normal.top();
    wp.right = normal.left() + normal.width();
    wp.bottom = normal.top() + normal.height();
    return wp;
}

QRect VisibleRect(int left, int top, int right, int bottom)
{
    int width = ClampedSpan(left, right);
    int height = ClampedSpan(top, bottom);
    if (width < kMinWidth || height < kMinHeight) {
        width = std::max(width, kMinWidth);
        height = std::max(height, kMinHeight);
    }
    QRect rect(ClampedCoordinate(left), ClampedCoordinate(top), width, height);

    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return rect;
    QScreen* nearest = QGuiApplication::primaryScreen();
    std::int64_t nearestDistance = INT64_MAX;
    for (QScreen* screen : screens) {
        const QRect area = screen->availableGeometry();
        const QRect shown = area.intersected(rect);
        if (shown.width() >= std::min(kGrabWidth, rect.width()) &&
            shown.height() >= std::min(kGrabHeight, rect.height()))
            return rect;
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
    rect.setSize(QSize(std::min(rect.width(), area.width()), std::min(rect.height(), area.height())));
    rect.moveCenter(area.center());
    return rect;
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
