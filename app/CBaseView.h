// CBaseView: a widget with its own OpenGL context, showing the game's reticle
// cursor. Its frames are drawn into a native window that fills it, and are
// swapped to the screen as soon as they are drawn. It draws nothing itself;
// the game view derives from it.
#pragma once

#include <QImage>
#include <QSurfaceFormat>
#include <QWidget>
#include <memory>

class QOpenGLContext;

namespace ostrel {

class CViewWindow;

class CBaseView : public QWidget {
public:
    explicit CBaseView(QWidget* parent = nullptr);
    ~CBaseView() override;

    // A passive view only displays: it keeps the cursor it is given and, in
    // the derived view, ignores input.
    void SetPassive(bool passive);
    bool IsPassive() const { return m_bPassive; }
    // Whether the context exists and can be drawn with.
    bool HasGLContext() const;

    // Draws the scene now, once, with the context made current for it, and
    // puts the frame on the screen.
    void DrawNow();

    // The view's context: null until the view is first shown.
    QOpenGLContext* context() const { return m_pContext.get(); }
    // Makes the context current on the view's window (false when there is
    // neither yet), or no longer current.
    bool makeCurrent();
    void doneCurrent();
    // The picture the view shows, read back from its window in device
    // pixels (drawn first if it is not up to date); a null image while the
    // view cannot be drawn (no context yet, or not on the screen).
    QImage grabFramebuffer();
    // The native window the frames go to.
    CViewWindow* FrameWindow() const { return m_pWindow; }

protected:
    // Builds the scene once the context exists.
    virtual void InitScene() {}
    // One pass over the scene, with the context current.
    virtual void OnDraw() {}
    // The drawing area changed to cx by cy device pixels (context current).
    virtual void OnSize(int cx, int cy);

    // The window system's own requests to paint (first show, resize,
    // exposure) draw only when the window does not show the scene as it
    // is: every change draws at once through DrawNow. Context current.
    virtual void paintGL();
    virtual void resizeGL(int w, int h);
    // A new context, current: nothing drawn in any before is there.
    virtual void initializeGL();
    // The size of the view's framebuffer in device pixels.
    QSize DeviceSize() const;

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

    bool m_bPassive = false;

private:
    // The window asks to be drawn; exposed: what it showed is gone.
    void OnPaintRequest(bool exposed);
    // Creates the context the first time the window can be drawn in.
    bool EnsureContext();
    // The drawing area follows the view's device size.
    void FollowSize();
    void Present();

    QSurfaceFormat m_format;
    CViewWindow* m_pWindow = nullptr;  // owned by m_pContainer
    QWidget* m_pContainer = nullptr;   // a child of this view
    std::unique_ptr<QOpenGLContext> m_pContext;
    QSize m_sizeGiven;
    bool m_bImageCurrent = false;
    // The back buffer holds a frame drawn before the window was first shown.
    bool m_bFrameUnshown = false;
};

}  // namespace ostrel
