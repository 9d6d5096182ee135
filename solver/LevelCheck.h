// LevelCheck: whether a level document is one the game can ship. Its
// structure: it loads, its PART indices name every tria exactly once, every
// piece is edge-connected, and a saved game of it loads back to the same
// board. Its start:
// no piece fits where it starts or lies on its home, every piece and the board
// are in the visible region at the given aspect, off the board and the
// turn-over arrows and clear of each other, and some piece is turned over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

class LevelCheck {
public:
    static constexpr float kAspect = 4.0f / 3.0f;

    struct Findings {
        std::vector<std::string> structure;  // problems, one sentence each
        std::vector<std::string> start;
        // Writing the loaded board gives the text byte for byte. (Not so for
        // a level whose piece starts placed a little off its home: it is
        // written where it snapped to.)
        bool writtenExactly = false;
        bool crlf = false;  // every line ends with CR LF
    };

    static Findings Check(std::string_view text, float aspect = kAspect);
};

}  // namespace ostrel
