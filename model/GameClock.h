// GameClock: the time a puzzle has been played, which runs only while the
// player can play (the caller says when) and adds up the running stretches.
// The caller gives the time of each change, so the clock reads the same in a
// test as in the game.
#pragma once

#include <chrono>

namespace ostrel {

class GameClock {
public:
    using Time = std::chrono::milliseconds;

    // Back to zero, stopped.
    void Reset();
    // Stopped, having counted already (a saved game's time played).
    void ResetTo(Time already);
    // Runs from now on, or stops now and keeps what it counted; the same
    // state again changes nothing.
    void SetRunning(bool running, Time now);
    bool IsRunning() const { return m_bRunning; }
    // What the clock has counted until now.
    Time Elapsed(Time now) const;

private:
    Time m_counted{0};
    Time m_runningSince{0};
    bool m_bRunning = false;
};

}  // namespace ostrel
