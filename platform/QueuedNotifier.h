// QueuedNotifier: delivers a board's notifications to the main window after
// the event that caused them has been handled, never inside it, as posted
// window messages would be. Notifications still queued when the notifier goes
// away are dropped.
#pragma once

#include <QObject>
#include <functional>

#include "model/Notifier.h"

namespace ostrel {

class QueuedNotifier : public QObject, public Notifier {
public:
    using Handler = std::function<void(const Notification&)>;

    explicit QueuedNotifier(Handler handler, QObject* parent = nullptr);

    void Post(const Notification& notification) override;

private:
    Handler handler;
};

}  // namespace ostrel
