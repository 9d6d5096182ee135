// CBaseView: a widget with its own OpenGL context, which the window system
// never erases, showing the game's reticle cursor. It draws nothing itself;
// the game view derives from it.
#pragma once

#include <QOpenGLWidget>

namespace ostrel {

class CBaseView : public QOpenGLWidget {
public:
    explicit CBaseView(QWidget* parent = nullptr);

    // A passive view only displays: it keeps the cursor it is given and, in
    // the derived view, ignores input.
    void SetPassive(bool passive);
    bool IsPassive() const { return m_bPassive; }
    // Whether the context exists and can be drawn with.
    bool HasGLContext() const { return isValid(); }

    // Draws the scene into the view's framebuffer now, once, with the
    // context made current for it; the window system shows the result at its
    // next composition of the window, which this asks for.
    void DrawNow();

protected:
    // Builds the scene once the context exists.
    virtual void InitScene() {}
    // One pass over the scene, with the context current.
    virtual void OnDraw() {}
    // The drawing area changed to cx by cy device pixels (context current).
    virtual void OnSize(int cx, int cy);

    // The window system's own requests to paint (first show, resize,
    // exposure) draw only when the framebuffer does not hold a drawing of
    // the scene as it is: every change draws at once through DrawNow.
    void paintGL() override;
    void resizeGL(int w, int h) override;
    // A (new) context: whatever the framebuffer held is gone.
    void initializeGL() override;
    // The size of the view's framebuffer in device pixels.
    QSize DeviceSize() const;

    bool m_bPassive = false;

private:
    bool m_bImageCurrent = false;
};

}  // namespace ostrel
