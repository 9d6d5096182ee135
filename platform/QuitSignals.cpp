#include "platform/QuitSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace ostrel {

namespace {

// Where the handler writes; -1 while no QuitSignals exists.
volatile sig_atomic_t g_pipeWrite = -1;
// Set once a signal has asked the program to end.
volatile sig_atomic_t g_received = 0;

void OnQuitSignal(int number)
{
    // Only what is safe inside a signal handler: one write, errno kept.
    const int saved = errno;
    g_received = 1;
    const unsigned char byte = static_cast<unsigned char>(number);
    if (g_pipeWrite >= 0 && ::write(g_pipeWrite, &byte, 1) < 0) {
        // A full pipe already holds a request to quit.
    }
    errno = saved;
}

// What a quit signal does once the program is already ending.
void AbsorbQuitSignal(int)
{
}

}  // namespace

QuitSignals::QuitSignals(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), onSignal(std::move(onSignal))
{
    g_received = 0;
    int fds[2];
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    pipeRead = fds[0];
    pipeWrite = fds[1];
    g_pipeWrite = pipeWrite;
    notifier = std::make_unique<QSocketNotifier>(pipeRead, QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, [this] { OnReadable(); });

    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        if (::sigaction(kSignals[i], nullptr, &previous[i]) != 0 || previous[i].sa_handler == SIG_IGN)
            continue;
        installed[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

QuitSignals::~QuitSignals()
{
    // A program that is ending because it was asked to ignores any further
    // asking: the default action would end it half-way through its exit.
    // (Not SIG_IGN: a QuitSignals made later takes an ignored signal for
    // one the user asked to ignore, and leaves it so.)
    struct sigaction absorb = {};
    absorb.sa_handler = AbsorbQuitSignal;
    sigemptyset(&absorb.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        if (installed[i])
            ::sigaction(kSignals[i], g_received ? &absorb : &previous[i], nullptr);
    g_pipeWrite = -1;
    notifier.reset();
    if (pipeRead >= 0)
        ::close(pipeRead);
    if (pipeWrite >= 0)
        ::close(pipeWrite);
}

void QuitSignals::OnReadable()
{
    unsigned char bytes[16];
    ssize_t n;
    while ((n = ::read(pipeRead, bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < n; ++i)
            if (onSignal)
                onSignal(bytes[i]);
    }
}

}  // namespace ostrel
