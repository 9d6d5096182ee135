// WindowPlacement: a top-level window's show state and normal rectangle, as
// the program stores them in its settings, and how they map onto a Qt window.
#pragma once

class QRect;
class QScreen;
class QWidget;

namespace ostrel {

// The show states the settings hold (the Windows SW_ numbers).
namespace ShowState {
inline constexpr int Hide = 0;
inline constexpr int ShowNormal = 1;
inline constexpr int ShowMinimized = 2;
inline constexpr int ShowMaximized = 3;
inline constexpr int Minimize = 6;
inline constexpr int ShowMinNoActive = 7;
inline constexpr int Restore = 9;
inline constexpr int ForceMinimize = 11;
}  // namespace ShowState

// Placement flag: a minimised window comes back maximised.
inline constexpr int kRestoreToMaximized = 2;

struct WindowPlacement {
    static constexpr int kLength = 44;

    int length = kLength;
    int flags = 0;
    int showCmd = ShowState::ShowNormal;
    int minX = -1, minY = -1;
    int maxX = -1, maxY = -1;
    // The normal (not maximised, not minimised) rectangle of the window's
    // client area, in the screen's own pixels, so that a placement keeps its
    // place whatever scale factor the next run has; right and bottom lie one
    // past the last pixel.
    int left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const WindowPlacement&) const = default;
};

// The window's current placement; a window never shown reports its geometry
// with the normal show state.
WindowPlacement GetWindowPlacement(const QWidget& window);

// Whether the window system tells the program where its windows are. A
// Wayland compositor does not: to Qt every window lies at 0, 0.
bool WindowPositionsKnown();

// The placement to store for a window whose current placement is current:
// where positions are not known, the position stored before (from an X11
// session, say) is kept, with the window's own size and show state.
WindowPlacement PlacementToStore(const WindowPlacement& current, const WindowPlacement& stored, bool positionsKnown);

// Gives the window the placement's normal rectangle and show state; it takes
// effect when the window is shown. A rectangle that no screen shows enough of
// to grab comes back on the screen nearest to it, a rectangle larger than the
// screen that shows it is cut to that screen, and one too small to use gets a
// usable size.
void SetWindowPlacement(QWidget& window, const WindowPlacement& placement);

// The rectangle, in Qt's geometry units, that SetWindowPlacement gives a
// window for a saved one (in the screen's pixels).
QRect VisibleRect(int left, int top, int right, int bottom);

// A rectangle in Qt's geometry units on screen, in that screen's own pixels
// (Qt's units are larger by the screen's scale factor); and back, on the
// screen whose pixels show the rectangle.
QRect ToDevicePixels(const QRect& rect, const QScreen* screen);
QRect FromDevicePixels(const QRect& rect);

}  // namespace ostrel
