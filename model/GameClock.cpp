/*
 * Adds up time played in m_counted; each running stretch is added when the clock stops, and
 * Elapsed adds the open stretch from m_runningSince while it runs.
 */
#include "model/GameClock.h"

namespace ostrel {

void GameClock::Reset()
{
    m_counted = Time{0};
    m_bRunning = false;
}

void GameClock::SetRunning(bool running, Time now)
{
    if (running == m_bRunning)
        return;
    if (running)
        m_runningSince = now;
    else if (now > m_runningSince)
        m_counted += now - m_runningSince;
    m_bRunning = running;
}

void GameClock::ResetTo(Time already)
{
    // A negative saved time is taken as zero.
    m_counted = already > Time{0} ? already : Time{0};
    m_bRunning = false;
}

GameClock::Time GameClock::Elapsed(Time now) const
{
    // A time source that steps back (it should not) adds nothing.
    if (m_bRunning && now > m_runningSince)
        return m_counted + (now - m_runningSince);
    return m_counted;
}

}  // namespace ostrel
