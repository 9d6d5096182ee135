// QuitSignals: the signals that ask the program to end (SIGTERM from a system
// shutting down or a desktop logging out, SIGHUP from a terminal closing,
// SIGINT from Ctrl+C) turned into a call on the user-interface thread, so
// that the program can close as it does when the player chooses Exit. The
// signal handler only writes the signal's number into a pipe, which the
// event loop watches.
#pragma once

#include <QObject>
#include <csignal>
#include <functional>
#include <iterator>
#include <memory>

class QSocketNotifier;

namespace ostrel {

class QuitSignals : public QObject {
public:
    // One at a time: the handlers write into this object's pipe. A signal
    // that was ignored when the program started (nohup) stays ignored.
    explicit QuitSignals(std::function<void(int)> onSignal, QObject* parent = nullptr);
    // Puts back the handlers that were there before; once a signal has
    // arrived, the signals are absorbed instead, so that one more during the
    // rest of the exit does not end the program half-way.
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

private:
    void OnReadable();

    std::function<void(int)> onSignal;
    int pipeRead = -1;
    int pipeWrite = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    struct sigaction previous[std::size(kSignals)] = {};
    bool installed[std::size(kSignals)] = {};
};

}  // namespace ostrel
