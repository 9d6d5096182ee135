// GradedGenerator: a random puzzle of a wanted grade, and if asked one whose
// only tilings are the pieces' homes and their mirror image. It draws seeds
// from the given one in a fixed order until a cut of the board qualifies, so
// the same size, pieces, grade, uniqueness and seed always give the same
// puzzle: the one the level generator makes from the seed drawn.
#pragma once

#include <cstdint>
#include <optional>

#include "solver/LevelGenerator.h"
#include "solver/PuzzleGrade.h"

namespace ostrel {

class GradedGenerator {
public:
    static constexpr int kMaxDraws = 400;
    // The work a search may do, as pieces placed while checking cuts for one
    // tiling (the grade's walk has bounds of its own): so much for one seed,
    // which proves all but the rarest unique cut of the game's sizes, and so
    // much for all seeds together, about half a minute on a desktop.
    static constexpr std::uint64_t kMaxNodesPerDraw = 20'000'000;
    static constexpr std::uint64_t kMaxNodes = 100'000'000;

    struct Options {
        LevelGenerator::Options level;            // its accept is not used
        std::optional<PuzzleGrade::Grade> grade;  // nothing: any grade
        bool unique = true;
        int maxDraws = kMaxDraws;
        std::uint64_t maxNodesPerDraw = kMaxNodesPerDraw;
        std::uint64_t maxNodes = kMaxNodes;
        // Off, a puzzle of any grade comes without its measure, and sooner.
        bool measure = true;
    };
    struct Result {
        LevelGenerator::Result made;
        std::uint64_t drawnSeed = 0;                  // the level generator's seed for it
        int draws = 0;                                // seeds tried
        std::uint64_t nodes = 0;                      // pieces placed checking for one tiling
        int undecided = 0;                            // seeds whose check ran out of its bound
        std::optional<PuzzleGrade::Measure> measure;  // unless not asked for
    };

    // The seed of draw n (from 0) for a player's seed: draw 0 is the seed
    // itself, so any grade without uniqueness gives the plain generator's
    // puzzle. Always below a billion, as the seeds a player types.
    static std::uint64_t DrawnSeed(std::uint64_t seed, int draw);

    // With neither a grade nor uniqueness asked for, the plain generator's
    // puzzle of the seed, graded. A seed whose cut cannot be proved unique
    // within maxNodesPerDraw is passed over; once the seeds have used
    // maxNodes between them, the search ends without a puzzle and says so.
    static Result Generate(const Options& options);
};

}  // namespace ostrel
