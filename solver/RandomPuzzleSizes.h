// RandomPuzzleSizes: the board sizes a random puzzle can have (the sizes the
// game reads), and for each the range of piece counts the generator fills
// for every seed, with the count a player is offered first.
#pragma once

#include <vector>

namespace ostrel {

class RandomPuzzleSizes {
public:
    struct Size {
        int rows = 0;
        int cols = 0;
        int minPieces = 0;
        int maxPieces = 0;
        int defaultPieces = 0;
        int Trias() const { return 2 * rows * cols; }
    };

    // Smallest board first.
    static const std::vector<Size>& All();
    // The entry of a size, or null for a size that is not offered.
    static const Size* Find(int rows, int cols);
    // The largest board, which takes longest to make.
    static const Size& Largest();
};

}  // namespace ostrel
