#include "app/CViewWindow.h"

#include <QEvent>

namespace ostrel {

CViewWindow::CViewWindow(const QSurfaceFormat& format)
{
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(format);
    // Presses land on the widget beneath, which keeps the focus, the cursor
    // and the shortcuts of the window it sits in.
    setFlags(flags() | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
}

void CViewWindow::exposeEvent(QExposeEvent*)
{
    if (isExposed() && m_paintHandler)
        m_paintHandler(true);
}

bool CViewWindow::event(QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest) {
        if (isExposed() && m_paintHandler)
            m_paintHandler(false);
        return true;
    }
    return QWindow::event(event);
}

}  // namespace ostrel
