/*
 * Keeps a list of named moments, each with the wall-clock time it was first reached, and writes
 * them all to one file in Finish. Program holds the process-wide trace, whose path is read from
 * the environment on its first call only.
 */
#include "app/StartupTrace.h"

#include <cstdlib>

#include "document/GameFile.h"

namespace ostrel {

StartupTrace& StartupTrace::Program()
{
    // The variable is read on the first call only; if it is unset the path is empty and the trace
    // stays off.
    static StartupTrace trace([] {
        const char* path = std::getenv("OSTREL_STARTUP_TRACE");
        return std::string(path ? path : "");
    }());
    return trace;
}

StartupTrace::StartupTrace(std::string path) : m_path(std::move(path))
{
}

void StartupTrace::Mark(const char* moment)
{
    if (!IsOn() || m_bFinished)
        return;
    // The time is taken before the duplicate scan, so the scan's own cost is not part of the mark.
    const Clock::time_point now = Clock::now();
    // A linear scan by name: the first mark of a moment wins.
    for (const auto& mark : m_marks)
        if (mark.first == moment)
            return;
    m_marks.emplace_back(moment, now);
}

bool StartupTrace::Finish(const char* moment)
{
    if (!IsOn() || m_bFinished)
        return false;
    Mark(moment);
    // Set before writing, so a failed write is not tried again and later marks are ignored.
    m_bFinished = true;
    std::string text;
    for (const auto& [name, when] : m_marks) {
        // Nanoseconds since the system_clock epoch, one "name number" line per moment, in the
        // order they were marked.
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch()).count();
        text += name + ' ' + std::to_string(ns) + '\n';
    }
    // The file goes on the disk as a saved game does, written whole.
    GameFile file;
    return file.Write(m_path, text);
}

}  // namespace ostrel
