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

protected:
    void exposeEvent(QExposeEvent* event) override;
    bool event(QEvent* event) override;

private:
    PaintHandler m_paintHandler;
};

}  // namespace ostrel
