// LevelCheck: whether a level document is one the game can ship. Its
// structure: it loads, its PART indices name every tria exactly once, every
// piece is edge-connected, and writing it back gives the same text. Its start:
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
        // Writing the loaded board gives the text byte for byte, or only after
        // line ends at the end of the text are set aside.
        bool writtenExactly = false;
        bool writtenAlike = false;
        bool crlf = false;  // every line ends with CR LF
    };

    static Findings Check(std::string_view text, float aspect = kAspect);
};

}  // namespace ostrel
