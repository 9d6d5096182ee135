#include "app/CViewWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QRegion>

namespace ostrel {

namespace {

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

CViewWindow::CViewWindow(const QSurfaceFormat& format) : m_bInputByMask(OnWayland())
{
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(format);
    // Presses land on the widget beneath, which keeps the focus, the cursor
    // and the shortcuts of the window it sits in.
    setFlags(flags() | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
}

bool CViewWindow::CanShowFrames() const
{
    if (isExposed())
        return true;
    return m_bInputByMask && handle() && isVisible();
}

void CViewWindow::PassInputThrough()
{
    if (!m_bInputByMask || !handle())
        return;
    // A Wayland input region is clipped to the surface: one pixel outside it
    // leaves the surface none, so the pointer reaches the main window's
    // surface beneath, and through it the view. An empty mask would mean
    // the whole surface. The mask is set afresh, for a surface made anew
    // keeps no region of the one before.
    setMask(QRegion());
    setMask(QRegion(-2, -2, 1, 1));
}

void CViewWindow::exposeEvent(QExposeEvent*)
{
    if (isExposed() && m_paintHandler)
        m_paintHandler(true);
}

bool CViewWindow::event(QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest) {
        if (CanShowFrames() && m_paintHandler)
            m_paintHandler(false);
        return true;
    }
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated) {
        // The surface is made after this event is handled.
        const bool result = QWindow::event(event);
        PassInputThrough();
        return result;
    }
    return QWindow::event(event);
}

}  // namespace ostrel
