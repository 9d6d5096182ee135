// TimerTable: the numbered timers of one window. Each id has at most one
// running timer; starting an id that runs restarts it with the new interval.
// Ticks arrive through the event loop, one at a time, like any other event.
#pragma once

#include <QObject>
#include <functional>
#include <map>

class QTimer;

namespace ostrel {

class TimerTable : public QObject {
public:
    using TickHandler = std::function<void(int id)>;

    // The timers are children of this object and end with it, and so with
    // the window that owns it.
    explicit TimerTable(TickHandler onTick, QObject* parent = nullptr);

    void Start(int id, int milliseconds);
    // Stops the id's timer; a tick already under way finishes normally.
    void Kill(int id);
    bool IsRunning(int id) const;
    // The interval of a running id, or -1.
    int Interval(int id) const;

private:
    TickHandler onTick;
    std::map<int, QTimer*> timers;
};

}  // namespace ostrel
