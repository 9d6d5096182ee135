// DialogPlacement: dialogs that open over the middle of the window they
// belong to, on a desktop whose compositor places a window with a parent as
// any other unless it is told the window is a modal dialog.
#pragma once

#include <QHash>
#include <QObject>

class QWindow;
struct wl_display;
struct wl_event_queue;
struct wl_proxy;

namespace ostrel {

class DialogPlacement : public QObject {
public:
    // Watches every modal dialog of the application from now on; does
    // nothing where the window system places dialogs by their parent alone.
    DialogPlacement();
    ~DialogPlacement() override;

    DialogPlacement(const DialogPlacement&) = delete;
    DialogPlacement& operator=(const DialogPlacement&) = delete;

    // Whether the compositor can be told about modal dialogs.
    bool IsActive() const { return m_pShell != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MarkModal(QWindow* window);
    void Forget(QWindow* window);

    wl_display* m_pDisplay = nullptr;
    wl_event_queue* m_pQueue = nullptr;
    wl_proxy* m_pShell = nullptr;
    // The compositor's object for each marked window, with the surface it
    // was made for: a surface takes one of them only.
    struct Marked {
        void* surface = nullptr;
        wl_proxy* gtkSurface = nullptr;
    };
    QHash<QWindow*, Marked> m_marked;
};

}  // namespace ostrel
