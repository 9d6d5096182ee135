// DesignVerdict: what a puzzle design is worth as a puzzle. Every tria must
// be in a piece and every piece edge-connected; then the solver counts the
// ways the pieces tile the board, moved and turned over as a player can, up
// to a limit. Warnings for pieces larger than any of a built-in level and
// for pieces of one tria. Works on a copy of the design's trias, so it can
// run on any thread; progress and cancel come through atomics.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace ostrel {

class PuzzleDesign;

class DesignVerdict {
public:
    // What the count came to.
    enum class Count {
        NotCounted,  // a tria in no piece, or no piece at all: nothing to count
        Exact,       // every tiling counted
        AtLeast,     // the limit was reached
        Cancelled,   // stopped from outside; tilings holds those found so far
    };

    struct Input {
        int rows = 0;
        int cols = 0;
        std::vector<int> owners;  // by tria index - 1: the piece, 0 for none
    };
    static Input From(const PuzzleDesign& design);

    struct Options {
        std::uint64_t limit = 1000;
        const std::atomic<bool>* cancel = nullptr;
        // The share of the count done, 0 to 1, kept up to date while counting.
        std::atomic<double>* progress = nullptr;
    };

    // Findings, pieces by their numbers in the design, trias by index.
    std::vector<int> unpainted;
    std::vector<int> disconnected;
    std::vector<int> singleTria;  // warning
    std::vector<int> oversized;   // warning: more trias than any built-in piece
    int pieces = 0;
    Count count = Count::NotCounted;
    std::uint64_t tilings = 0;

    static DesignVerdict Judge(const Input& input, const Options& options);

    // Every tria in a piece and every piece connected: ready to play.
    bool Playable() const;
    // One line for the player, such as "exactly 2 ways", "at least 1000 ways",
    // "cannot be solved: 3 trias are in no piece".
    std::string Summary() const;
    // One sentence for each finding, errors first, then warnings.
    std::vector<std::string> Notes() const;

    // The most trias of any piece of the built-in levels.
    static int LargestBuiltInPiece();
};

}  // namespace ostrel
