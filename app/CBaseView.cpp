#include "app/CBaseView.h"

#include <QEvent>
#include <QOpenGLContext>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>

#include "app/CViewWindow.h"
#include "platform/ReticleCursor.h"

namespace ostrel {

CBaseView::CBaseView(QWidget* parent) : QWidget(parent)
{
    // RGBA with 8 bits a channel, no alpha, a depth and a stencil buffer,
    // double buffered; no profile asked for, so that the fixed-function
    // pipeline the game draws with is there.
    m_format = QSurfaceFormat::defaultFormat();
    m_format.setRedBufferSize(8);
    m_format.setGreenBufferSize(8);
    m_format.setBlueBufferSize(8);
    m_format.setAlphaBufferSize(0);
    m_format.setDepthBufferSize(24);
    m_format.setStencilBufferSize(8);
    m_format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);

    // A native window of its own: its frames are swapped straight to the
    // screen instead of being composed into the main window's picture on
    // every change.
    m_pWindow = new CViewWindow(m_format);
    m_pWindow->SetPaintHandler([this](bool exposed) { OnPaintRequest(exposed); });
    m_pContainer = QWidget::createWindowContainer(m_pWindow, this);
    // The pointer and the focus stay with the view; the container never
    // takes either.
    m_pContainer->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pContainer->setFocusPolicy(Qt::NoFocus);
    m_pContainer->setFocusProxy(this);
    m_pContainer->setGeometry(rect());

    // The window covers the whole view: nothing of the widget needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    SetPassive(false);
}

CBaseView::~CBaseView()
{
    if (m_pContext && QOpenGLContext::currentContext() == m_pContext.get())
        m_pContext->doneCurrent();
    // The context goes before its window.
    m_pContext.reset();
}

void CBaseView::SetPassive(bool passive)
{
    m_bPassive = passive;
    if (passive)
        unsetCursor();
    else
        setCursor(MakeReticleCursor());
}

bool CBaseView::HasGLContext() const
{
    return m_pContext && m_pContext->isValid();
}

QSize CBaseView::DeviceSize() const
{
    return size() * devicePixelRatio();
}

bool CBaseView::makeCurrent()
{
    if (!HasGLContext() || !m_pWindow->handle())
        return false;
    return m_pContext->makeCurrent(m_pWindow);
}

void CBaseView::doneCurrent()
{
    if (m_pContext)
        m_pContext->doneCurrent();
}

bool CBaseView::EnsureContext()
{
    if (m_pContext)
        return m_pContext->isValid();
    if (!m_pWindow->handle())
        return false;
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(m_format);
    // Display lists built in one view are there in every other.
    context->setShareContext(QOpenGLContext::globalShareContext());
    if (!context->create() || !context->makeCurrent(m_pWindow))
        return false;
    m_pContext = std::move(context);
    m_bImageCurrent = false;
    initializeGL();
    m_sizeGiven = QSize();
    FollowSize();
    m_pContext->doneCurrent();
    return true;
}

void CBaseView::FollowSize()
{
    const QSize size = DeviceSize();
    if (size == m_sizeGiven)
        return;
    m_sizeGiven = size;
    resizeGL(size.width(), size.height());
}

void CBaseView::DrawNow()
{
    // Drawn here and now, one pass per request: a window that cannot show a
    // frame yet is drawn as soon as it can.
    if (!m_pWindow->CanShowFrames() || !makeCurrent()) {
        m_bImageCurrent = false;
        m_pWindow->requestUpdate();
        return;
    }
    FollowSize();
    OnDraw();
    m_bImageCurrent = true;
    m_pContext->swapBuffers(m_pWindow);
    doneCurrent();
}

void CBaseView::OnPaintRequest(bool exposed)
{
    if (!EnsureContext())
        return;
    // The first frame, drawn as the view was shown, goes up as it is.
    if (m_bFrameUnshown && m_bImageCurrent && makeCurrent()) {
        m_bFrameUnshown = false;
        m_pContext->swapBuffers(m_pWindow);
        doneCurrent();
        return;
    }
    m_bFrameUnshown = false;
    // Nothing keeps a window's pixels while it is hidden or covered.
    if (exposed)
        m_bImageCurrent = false;
    if (m_bImageCurrent || !makeCurrent())
        return;
    FollowSize();
    Present();
    doneCurrent();
}

void CBaseView::Present()
{
    paintGL();
    m_pContext->swapBuffers(m_pWindow);
}

void CBaseView::paintGL()
{
    if (m_bImageCurrent)
        return;
    OnDraw();
    m_bImageCurrent = true;
}

void CBaseView::resizeGL(int w, int h)
{
    m_bImageCurrent = false;
    OnSize(w, h);
}

void CBaseView::initializeGL()
{
    m_bImageCurrent = false;
}

void CBaseView::OnSize(int, int)
{
}

void CBaseView::resizeEvent(QResizeEvent* event)
{
    m_pContainer->setGeometry(QRect(QPoint(0, 0), event->size()));
    if (makeCurrent()) {
        FollowSize();
        doneCurrent();
    }
    if (!m_bImageCurrent)
        m_pWindow->requestUpdate();
}

void CBaseView::paintEvent(QPaintEvent*)
{
    // The window above shows the frames; the widget has nothing of its own.
}

bool CBaseView::event(QEvent* event)
{
    // The pointer is over the view's window, which shows the cursor the
    // window system finds there: the view's.
    // The context comes up, and the first frame is drawn, while the view is
    // being shown, before the window system first shows it.
    if (event->type() == QEvent::Show && !m_pContext) {
        m_pWindow->create();
        if (EnsureContext() && makeCurrent()) {
            FollowSize();
            paintGL();
            m_bFrameUnshown = true;
            doneCurrent();
        }
        // Where no exposure comes before the first frame is shown, the
        // window's first update shows it.
        m_pWindow->requestUpdate();
    }
    if (event->type() == QEvent::CursorChange) {
        if (testAttribute(Qt::WA_SetCursor))
            m_pWindow->setCursor(cursor());
        else
            m_pWindow->unsetCursor();
    }
    return QWidget::event(event);
}

QImage CBaseView::grabFramebuffer()
{
    if (!HasGLContext() || !m_pWindow->CanShowFrames())
        return {};
    if (!m_bImageCurrent && makeCurrent()) {
        FollowSize();
        Present();
        doneCurrent();
    }
    // Read from the window itself: once swapped, a frame is the window
    // system's, and no buffer of the context is sure to hold it any more.
    QScreen* screen = m_pWindow->screen();
    if (!screen)
        return {};
    QImage image = screen->grabWindow(m_pWindow->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio());
    return image;
}

}  // namespace ostrel
