// LevelGenerator: makes a level document from a size, a number of pieces and
// a seed, the same document for the same seed. The board is cut into
// edge-connected pieces that grow from random seeds, the smallest first; the
// pieces are then scattered around the board, some turned over, and HEIGHT is
// the least whole number at which board and pieces all fit on screen at 4:3.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace ostrel {

class BoardSnapshot;

class LevelGenerator {
public:
    static constexpr int kMinPieceSize = 3;

    struct Options {
        int rows = 6;
        int cols = 8;
        int pieces = 10;
        std::uint64_t seed = 1;
        // Set from another thread to stop the generator early; it then
        // answers no level and the error kStopped.
        const std::atomic<bool>* stop = nullptr;
        // Asked about the cut board (pieces at their homes) before the
        // pieces are scattered; false drops it with the error kRejected.
        std::function<bool(const BoardSnapshot& cut)> accept = nullptr;
    };
    struct Result {
        bool ok = false;
        std::string document;  // in the writer's format, CR LF line ends
        std::string error;
        float height = 0;
    };

    static constexpr const char* kStopped = "stopped";
    static constexpr const char* kRejected = "rejected";

    static Result Generate(const Options& options);
};

}  // namespace ostrel
