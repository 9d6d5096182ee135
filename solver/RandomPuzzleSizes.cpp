#include "solver/RandomPuzzleSizes.h"

#include <algorithm>

namespace ostrel {

const std::vector<RandomPuzzleSizes::Size>& RandomPuzzleSizes::All()
{
    // Fewest pieces: about sixteen trias a piece (two for the smallest
    // boards). Most: about five trias a piece, which the generator still cuts
    // for every seed tried; smaller pieces make a crowded, easy puzzle. The
    // counts offered first are those of the built-in levels of the size.
    static const std::vector<Size> sizes = {
        {6, 2, 3, 6, 4},   {2, 8, 3, 8, 5},    {6, 4, 4, 12, 8},    {6, 6, 5, 16, 9},
        {6, 8, 6, 20, 10}, {14, 4, 7, 24, 13}, {6, 18, 12, 40, 18}, {10, 12, 12, 44, 19},
    };
    return sizes;
}

const RandomPuzzleSizes::Size* RandomPuzzleSizes::Find(int rows, int cols)
{
    const auto& sizes = All();
    const auto it = std::find_if(sizes.begin(), sizes.end(),
                                 [&](const Size& s) { return s.rows == rows && s.cols == cols; });
    return it == sizes.end() ? nullptr : &*it;
}

const RandomPuzzleSizes::Size& RandomPuzzleSizes::Largest()
{
    return All().back();
}

}  // namespace ostrel
