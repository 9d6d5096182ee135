#include "platform/DialogPlacement.h"

#include <wayland-client.h>

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstring>
#include <qpa/qplatformnativeinterface.h>

namespace ostrel {

namespace {

// The requests and events of GTK's shell protocol that this program sends
// or may be sent, in their protocol order (version 1): a surface made a
// modal dialog is placed, and kept, over the middle of its parent.
const wl_interface* kNoTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_message kGtkSurfaceRequests[] = {
    {"set_dbus_properties", "?s?s?s?s?s?s", kNoTypes},
    {"set_modal", "", kNoTypes},
    {"unset_modal", "", kNoTypes},
    {"present", "u", kNoTypes},
};
const wl_message kGtkSurfaceEvents[] = {{"configure", "a", kNoTypes}};
const wl_interface kGtkSurfaceInterface = {"gtk_surface1", 1, 4, kGtkSurfaceRequests, 1, kGtkSurfaceEvents};

const wl_interface* kGetGtkSurfaceTypes[] = {&kGtkSurfaceInterface, &wl_surface_interface};
const wl_interface* kSystemBellTypes[] = {&kGtkSurfaceInterface};
const wl_message kGtkShellRequests[] = {
    {"get_gtk_surface", "no", kGetGtkSurfaceTypes},
    {"set_startup_id", "?s", kNoTypes},
    {"system_bell", "?o", kSystemBellTypes},
};
const wl_message kGtkShellEvents[] = {{"capabilities", "u", kNoTypes}};
const wl_interface kGtkShellInterface = {"gtk_shell1", 1, 3, kGtkShellRequests, 1, kGtkShellEvents};

constexpr std::uint32_t kGetGtkSurface = 0;
constexpr std::uint32_t kSetModal = 1;

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t)
{
    auto* shell = static_cast<wl_proxy**>(data);
    if (!*shell && std::strcmp(interface, kGtkShellInterface.name) == 0)
        *shell = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kGtkShellInterface, 1));
}

void OnGlobalRemoved(void*, wl_registry*, std::uint32_t)
{
}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemoved};

}  // namespace

DialogPlacement::DialogPlacement()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native)
        return;
    m_pDisplay = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    if (!m_pDisplay)
        return;
    // A queue of our own, so that Qt's never sees the objects made here.
    m_pQueue = wl_display_create_queue(m_pDisplay);
    auto* display = static_cast<wl_display*>(wl_proxy_create_wrapper(m_pDisplay));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(display), m_pQueue);
    wl_registry* registry = wl_display_get_registry(display);
    wl_proxy_wrapper_destroy(display);
    wl_registry_add_listener(registry, &kRegistryListener, &m_pShell);
    wl_display_roundtrip_queue(m_pDisplay, m_pQueue);
    wl_registry_destroy(registry);
    if (m_pShell)
        qApp->installEventFilter(this);
}

DialogPlacement::~DialogPlacement()
{
    for (const Marked& marked : std::as_const(m_marked))
        wl_proxy_destroy(marked.gtkSurface);
    if (m_pShell)
        wl_proxy_destroy(m_pShell);
    if (m_pQueue)
        wl_event_queue_destroy(m_pQueue);
}

bool DialogPlacement::eventFilter(QObject* watched, QEvent* event)
{
    // A dialog's window is made as it is first shown; the compositor hears
    // of it once it is visible, and places it as it first draws, which
    // follows its first exposure: it is marked then, before that drawing.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        QWindow* window = widget->windowHandle();
        if (widget->isWindow() && widget->windowType() == Qt::Dialog && widget->isModal() && window &&
            window->transientParent() && !m_marked.contains(window)) {
            m_marked.insert(window, Marked{});
            connect(window, &QObject::destroyed, this, [this, window] { Forget(window); });
        }
    } else if (event->type() == QEvent::Expose && watched->isWindowType()) {
        auto* window = static_cast<QWindow*>(watched);
        if (m_marked.contains(window))
            MarkModal(window);
    }
    return QObject::eventFilter(watched, event);
}

void DialogPlacement::MarkModal(QWindow* window)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    void* surface = native ? native->nativeResourceForWindow("surface", window) : nullptr;
    if (!surface)
        return;
    Marked& marked = m_marked[window];
    if (marked.surface == surface)
        return;
    if (marked.gtkSurface)
        wl_proxy_destroy(marked.gtkSurface);
    marked.surface = surface;
    marked.gtkSurface = wl_proxy_marshal_constructor(m_pShell, kGetGtkSurface, &kGtkSurfaceInterface, nullptr,
                                                     static_cast<wl_surface*>(surface));
    if (marked.gtkSurface)
        wl_proxy_marshal(marked.gtkSurface, kSetModal);
    wl_display_flush(m_pDisplay);
    // What the compositor said back on our queue is of no use here.
    wl_display_dispatch_queue_pending(m_pDisplay, m_pQueue);
}

void DialogPlacement::Forget(QWindow* window)
{
    const auto found = m_marked.constFind(window);
    if (found == m_marked.constEnd())
        return;
    if (found->gtkSurface)
        wl_proxy_destroy(found->gtkSurface);
    m_marked.erase(found);
}

}  // namespace ostrel
