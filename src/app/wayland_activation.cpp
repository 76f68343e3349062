#include "app/wayland_activation.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstring>

#if MARBLIX_WAYLAND_ACTIVATION
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include "xdg-activation-v1-client-protocol.h"
#endif

namespace {

#if MARBLIX_WAYLAND_ACTIVATION

// Binds the compositor's activation global on a queue of our own, so none of Qt's events are
// dispatched here, sends the one request and lets the global go again.
bool activateNow(QWindow* window, const QByteArray& token) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native) return false;
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
    if (!display || !surface) return false;

    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    xdg_activation_v1* activation = nullptr;
    static const wl_registry_listener listener = {
        [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
            auto* found = static_cast<xdg_activation_v1**>(data);
            if (!*found && std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
                *found = static_cast<xdg_activation_v1*>(
                    wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry_add_listener(registry, &listener, &activation);
    wl_display_roundtrip_queue(display, queue);
    if (activation) {
        xdg_activation_v1_activate(activation, token.constData(), surface);
        xdg_activation_v1_destroy(activation);
        wl_display_flush(display);
    }
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapper);
    wl_event_queue_destroy(queue);
    return activation != nullptr;
}

#endif

} // namespace

bool activateWithToken(QWidget* window, const QString& token) {
    if (!window || token.isEmpty() ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
#if !MARBLIX_WAYLAND_ACTIVATION
    return false;
#else
    // A window shown anew has a surface only once Qt made it, and the compositor activates
    // only a window it shows: wait for the window to be exposed, for at most two seconds.
    const QByteArray bytes = token.toLatin1();
    auto* poll = new QTimer(window);
    poll->setInterval(20);
    int left = 100;
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, w = QPointer<QWidget>(window), bytes, left]() mutable {
                         QWindow* handle = w ? w->windowHandle() : nullptr;
                         if (handle && handle->isExposed()) {
                             activateNow(handle, bytes);
                             poll->deleteLater();
                         } else if (--left <= 0) {
                             poll->deleteLater();
                         }
                     });
    poll->start();
    return true;
#endif
}
