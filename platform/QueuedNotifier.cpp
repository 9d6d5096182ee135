/*
 * Defers each notification through the event loop, so the handler runs after Post returns, on this
 * object's thread.
 */
#include "platform/QueuedNotifier.h"

namespace ostrel {

QueuedNotifier::QueuedNotifier(Handler h, QObject* parent) : QObject(parent), handler(std::move(h))
{
}

void QueuedNotifier::Post(const Notification& notification)
{
    QMetaObject::invokeMethod(
        this,
        [this, notification] {
            if (handler)
                handler(notification);
        },
        Qt::QueuedConnection);
}

}  // namespace ostrel
