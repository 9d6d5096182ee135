// PuzzleProblems: why a document, read onto a board, is not a puzzle that
// can be played: no board, a HEIGHT no view can be fitted to, PART tags that
// name no free tria, pieces that were not read or hold no tria, trias that
// belong to no piece. The game tells the player after a file loads,
// ostrel-cli check prints the same words, and a puzzle code is refused for
// them.
#pragma once

#include <string>
#include <vector>

#include "document/PuzzleReader.h"

namespace ostrel {

class Board;

class PuzzleProblems {
public:
    // One sentence fragment a problem, in the order found; empty for a
    // puzzle that can be finished. board: what report's reading built.
    static std::vector<std::string> Find(const Board& board, const PuzzleReader::Report& report);
    // The problems joined with "; ".
    static std::string Join(const std::vector<std::string>& problems);
};

}  // namespace ostrel
