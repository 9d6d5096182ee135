// StoredState: what the settings keep of the last run besides records and
// recent files (the main window's placement and the level started last),
// read with every number checked against the range it can sensibly have, so
// that a hand-edited or damaged settings file starts an ordinary game.
#pragma once

#include "platform/WindowPlacement.h"

namespace ostrel {

class Profile;

class StoredState {
public:
    static constexpr int kFirstLevel = 137;
    static constexpr int kLastLevel = 148;
    // Window coordinates beyond this many pixels from the origin are no
    // screen's, whatever the layout of the monitors.
    static constexpr int kMaxCoordinate = 100000;

    // Reads the state; a value that is missing, no number, or out of range
    // reads as its value in current (the placement of the window as made),
    // and the level is brought into the levels there are.
    static StoredState Read(const Profile& profile, const WindowPlacement& current);
    void Write(Profile& profile) const;

    WindowPlacement placement;
    int lastLevel = kFirstLevel;
};

}  // namespace ostrel
