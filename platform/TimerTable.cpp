#include "platform/TimerTable.h"

#include <QTimer>

namespace ostrel {

TimerTable::TimerTable(TickHandler handler, QObject* parent) : QObject(parent), onTick(std::move(handler))
{
}

void TimerTable::Start(int id, int milliseconds)
{
    QTimer*& timer = timers[id];
    if (!timer) {
        timer = new QTimer(this);
        // Each tick looks the handler up again: a tick may stop or restart
        // any timer of the table, its own included.
        connect(timer, &QTimer::timeout, this, [this, id] {
            if (onTick)
                onTick(id);
        });
    }
    timer->start(milliseconds);
}

void TimerTable::Kill(int id)
{
    const auto it = timers.find(id);
    if (it != timers.end())
        it->second->stop();
}

bool TimerTable::IsRunning(int id) const
{
    const auto it = timers.find(id);
    return it != timers.end() && it->second->isActive();
}

int TimerTable::Interval(int id) const
{
    return IsRunning(id) ? timers.at(id)->interval() : -1;
}

}  // namespace ostrel
