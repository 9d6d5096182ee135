/*
 * Reads and writes the window placement and last level through a table pairing each "window" key
 * with a WindowPlacement member and its allowed range. Read falls back field by field to the
 * current placement, then fixes swapped edges and matches the show state to the current one; Write
 * stores the fields as they stand, unchecked.
 */
#include "platform/StoredState.h"

#include <QString>
#include <algorithm>
#include <utility>

#include "platform/Profile.h"

namespace ostrel {

namespace {

const QString kWindowSection = QStringLiteral("window");
const QString kUserSection = QStringLiteral("user");
const QString kLastGame = QStringLiteral("last_game");

// Every bit a placement's flags may carry.
constexpr int kKnownFlags = 7;

struct Field {
    const char* key;
    int WindowPlacement::*member;
    int least;
    int most;
};

// length is not in the table: Read sets it to kLength and Write never stores it.
const Field kFields[] = {
    {"show", &WindowPlacement::showCmd, ShowState::Hide, ShowState::ForceMinimize},
    {"flags", &WindowPlacement::flags, 0, kKnownFlags},
    {"minx", &WindowPlacement::minX, -StoredState::kMaxCoordinate, StoredState::kMaxCoordinate},
    {"miny", &WindowPlacement::minY, -StoredState::kMaxCoordinate, StoredState::kMaxCoordinate},
    {"maxx", &WindowPlacement::maxX, -StoredState::kMaxCoordinate, StoredState::kMaxCoordinate},
    {"maxy", &WindowPlacement::maxY, -StoredState::kMaxCoordinate, StoredState::kMaxCoordinate},
    {"left", &WindowPlacement::left, -StoredState::kMaxCoordinate, StoredState::kMaxCoordinate},
    {"top", &WindowPlacement::top, -StoredState::kMaxCoordinate, StoredState::kMaxCoordinate},
    {"right", &WindowPlacement::right, -StoredState::kMaxCoordinate, StoredState::kMaxCoordinate},
    {"bottom", &WindowPlacement::bottom, -StoredState::kMaxCoordinate, StoredState::kMaxCoordinate},
};

}  // namespace

StoredState StoredState::Read(const Profile& profile, const WindowPlacement& current)
{
    StoredState state;
    WindowPlacement& wp = state.placement;
    wp.length = WindowPlacement::kLength;
    for (const Field& field : kFields) {
        const int fallback = current.*field.member;
        const int value = profile.GetProfileInt(kWindowSection, QLatin1String(field.key), fallback);
        // An out-of-range value is replaced by the window's own value, not clamped.
        wp.*field.member = value >= field.least && value <= field.most ? value : fallback;
    }
    // Ids past the last level come from solving it (the next id is stored);
    // either way only the levels there are can be started.
    state.lastLevel = std::clamp(profile.GetProfileInt(kUserSection, kLastGame, kFirstLevel), kFirstLevel, kLastLevel);

    // Swapping keeps a reversed pair's width or height instead of letting it collapse to zero
    // later.
    if (wp.left > wp.right)
        std::swap(wp.left, wp.right);
    if (wp.top > wp.bottom)
        std::swap(wp.top, wp.bottom);
    // A stored Minimize opens as Restore unless the window starts minimised, and a window made
    // maximised stays maximised whatever was stored.
    if (wp.showCmd == ShowState::Minimize && current.showCmd != ShowState::Minimize)
        wp.showCmd = ShowState::Restore;
    if (wp.showCmd != ShowState::ShowMaximized && current.showCmd == ShowState::ShowMaximized)
        wp.showCmd = ShowState::ShowMaximized;
    return state;
}

void StoredState::Write(Profile& profile) const
{
    for (const Field& field : kFields)
        profile.WriteProfileInt(kWindowSection, QLatin1String(field.key), placement.*field.member);
    profile.WriteProfileInt(kUserSection, kLastGame, lastLevel);
}

}  // namespace ostrel
