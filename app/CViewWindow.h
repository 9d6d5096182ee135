// CViewWindow: the native window a view's frames are swapped into, so that
// they reach the screen as they are drawn, without the window system first
// composing them with the widgets around. It takes no input and no focus:
// the pointer and the keys go to the widgets under it as if it were not
// there, and it only tells its view when it must be drawn.
#pragma once

#include <QWindow>
#include <functional>

namespace ostrel {

class CViewWindow : public QWindow {
public:
    // exposed: the window was (re)shown and its pixels are gone;
    // otherwise a draw asked for through requestUpdate is due.
    using PaintHandler = std::function<void(bool exposed)>;

    explicit CViewWindow(const QSurfaceFormat& format);

    void SetPaintHandler(PaintHandler handler) { m_paintHandler = std::move(handler); }

    // Whether a frame swapped now reaches the screen. A Wayland compositor
    // may never tell a child surface that it is shown until the surface has
    // shown a frame, so there a shown window is drawn without waiting.
    bool CanShowFrames() const;
    // Lets the pointer through to the widgets beneath once more, for a
    // window system that forgot it with the window's surface.
    void PassInputThrough();

protected:
    void exposeEvent(QExposeEvent* event) override;
    bool event(QEvent* event) override;

private:
    PaintHandler m_paintHandler;
    // Wayland gives a surface no input region of its own choosing but
    // through the window's mask, and ignores the input flag.
    const bool m_bInputByMask;
};

}  // namespace ostrel
