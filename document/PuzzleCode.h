// PuzzleCode: a puzzle (board size and HEIGHT, every piece's trias, start
// location and turn-overs; never the moves made) as a short text to pass on
// in a chat message or an address: "OS1", then letters and figures only.
// The last six characters check the rest, so a code with a character typed
// wrong is refused with a reason, never read in part; a code that reads but
// holds a puzzle a file could not be played with is refused for the same
// problems (PuzzleProblems).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "document/PuzzleDescription.h"

namespace ostrel {

class Board;

class PuzzleCode {
public:
    // Every code starts with the mark and the version of its layout.
    static constexpr const char* kMark = "OS";
    static constexpr char kVersion = '1';
    static constexpr int kCheckDigits = 6;
    // Longer than any code of a puzzle the game reads.
    static constexpr std::size_t kMaxLength = 8192;

    struct Encoded {
        bool ok = false;
        std::string code;
        std::string error;
    };
    struct Decoded {
        bool ok = false;
        // What the code holds; also when it reads but cannot be played.
        PuzzleDescription puzzle;
        std::string document;  // in the writer's format, for the reader; empty unless ok
        std::string error;     // why the code was refused, for the player
        // Why the puzzle the code holds cannot be played, as PuzzleProblems
        // says it of a file; empty unless that is why it was refused.
        std::vector<std::string> problems;
    };

    static Encoded Encode(const Board& board);
    static Encoded Encode(const PuzzleDescription& puzzle);
    // Spaces and line breaks anywhere in text are passed over: a code may
    // come wrapped over lines.
    static Decoded Decode(std::string_view text);

    // The check digits a code ends with, for the text before them.
    static std::string CheckDigits(std::string_view text);
};

}  // namespace ostrel
