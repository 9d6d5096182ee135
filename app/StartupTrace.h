// StartupTrace: the moments of the program's start, noted to find where its
// time goes. With the environment variable OSTREL_STARTUP_TRACE naming a
// file, the program notes when it enters main ("main"), has its application
// object ("application"), has built its window ("frame"), has its OpenGL
// context ("gl-ready"), has drawn the view ("first-draw"), has shown the
// window ("shown"), has asked for the first puzzle ("puzzle-asked"), has it
// on the board ("puzzle-loaded") and has turned it into view ("turned-in").
// At that last moment it writes them to the file, one line each, "moment
// NANOSECONDS" in wall-clock time since the epoch (the clock bench/startup.sh
// starts its programs by). Without the variable nothing is noted, and a mark
// costs one test.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace ostrel {

class StartupTrace {
public:
    // The program's own trace, to the file OSTREL_STARTUP_TRACE names when
    // the program starts; off without it.
    static StartupTrace& Program();

    // A trace written to path by Finish; an empty path is a trace that is off.
    explicit StartupTrace(std::string path);

    bool IsOn() const { return !m_path.empty(); }
    // Notes the moment now, the first time it is reached; later marks of the
    // same moment, and every mark once the trace is finished, are ignored.
    void Mark(const char* moment);
    // Notes the last moment and writes the trace, whole or not at all (the
    // start must go on whatever happens to it). Only the first call writes;
    // false when the trace is off, already written, or the file could not be
    // written.
    bool Finish(const char* moment);

    using Clock = std::chrono::system_clock;
    const std::vector<std::pair<std::string, Clock::time_point>>& Marks() const { return m_marks; }

private:
    std::string m_path;
    bool m_bFinished = false;
    std::vector<std::pair<std::string, Clock::time_point>> m_marks;
};

}  // namespace ostrel
