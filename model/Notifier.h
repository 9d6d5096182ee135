// How a board tells the main window what changed. Notifications are posted:
// the receiver handles them after the operation that caused them has returned.
#pragma once

#include <vector>

namespace ostrel {

enum class NotificationKind : int {
    Progress = 0x0400,   // wParam: covered percentage, 0 to 100
    BoardSize = 0x0401,  // wParam: rows, lParam: columns
};

struct Notification {
    NotificationKind kind;
    int wParam;
    int lParam;

    bool operator==(const Notification&) const = default;
};

class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void Post(const Notification& notification) = 0;
};

// Keeps what was posted, in order; for tests and the command-line tool.
class RecordingNotifier : public Notifier {
public:
    void Post(const Notification& notification) override { posted.push_back(notification); }
    std::vector<Notification> posted;
};

}  // namespace ostrel
