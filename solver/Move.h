// Move: what a player does to put one piece where a solution has it.
#pragma once

#include <vector>

namespace ostrel {

struct Move {
    int piece = 0;       // the piece's number, from 1
    float x = 0, y = 0;  // its location: where its home centre goes
    bool flipX = false;  // its turn-overs there
    bool flipY = false;
    std::vector<int> trias;  // the board trias its parts land on, in part order
};

}  // namespace ostrel
