#include "app/CBaseView.h"

#include <QSurfaceFormat>

#include "platform/ReticleCursor.h"

namespace ostrel {

CBaseView::CBaseView(QWidget* parent) : QOpenGLWidget(parent)
{
    // RGBA with 8 bits a channel, no alpha, a depth and a stencil buffer,
    // double buffered; no profile asked for, so that the fixed-function
    // pipeline the game draws with is there.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    setFormat(format);
    // The framebuffer keeps its drawing between compositions, so a drawing
    // made outside a paint event is what the window shows.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    // Every draw covers the whole view: nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    SetPassive(false);
}

void CBaseView::SetPassive(bool passive)
{
    m_bPassive = passive;
    if (passive)
        unsetCursor();
    else
        setCursor(MakeReticleCursor());
}

QSize CBaseView::DeviceSize() const
{
    return size() * devicePixelRatio();
}

void CBaseView::DrawNow()
{
    // Qt turns a synchronous repaint into a deferred one when the window was
    // composed less than a frame ago, so the view draws for itself: one pass
    // per request, whatever the screen's refresh.
    if (!HasGLContext()) {
        update();
        return;
    }
    makeCurrent();
    OnDraw();
    doneCurrent();
    m_bImageCurrent = true;
    update();
}

void CBaseView::paintGL()
{
    if (m_bImageCurrent)
        return;
    OnDraw();
    m_bImageCurrent = true;
}

void CBaseView::resizeGL(int, int)
{
    m_bImageCurrent = false;
    const QSize size = DeviceSize();
    OnSize(size.width(), size.height());
}

void CBaseView::initializeGL()
{
    m_bImageCurrent = false;
}

void CBaseView::OnSize(int, int)
{
}

}  // namespace ostrel
