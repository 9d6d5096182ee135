/*
 * Solves a tiling as an exact cover by plain depth-first search over bitsets. AddPlacement stores
 * each placement's cells as 64-bit words, and Prepare groups placement numbers into runs by first
 * cell and piece. Search resets the per-search state, and Recurse then always fills the lowest
 * empty cell, trying only the placements that start there and belong to unused pieces. The limits
 * and visitor are borrowed only for the length of one Search, and progress, when set, gets an
 * estimate built from the first three levels of the tree.
 */
#include "BaselineTilingSearch.h"

#include <algorithm>
#include <bit>

namespace ostrel {

namespace {

constexpr int kWordBits = 64;
// How many levels of the search tree the progress is worked out from.
constexpr std::size_t kProgressLevels = 3;

// Rounds up: 65 bits need 2 words, and 0 bits need 0.
int WordsFor(int bits)
{
    return (bits + kWordBits - 1) / kWordBits;
}

}  // namespace

BaselineTilingSearch::BaselineTilingSearch(int cells, int pieces)
    : cellCount(std::max(cells, 0)), pieceCount(std::max(pieces, 0))
{
}

int BaselineTilingSearch::AddPlacement(int piece, const std::vector<int>& cells)
{
    // Empty cell lists, bad pieces, cells out of range and duplicate cells are rejected with −1,
    // and nothing is stored.
    if (cells.empty() || piece < 0 || piece >= pieceCount)
        return -1;
    std::vector<int> sorted = cells;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.front() < 0 || sorted.back() >= cellCount ||
        std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return -1;

    // Holds the piece, the placement's first entry in words, its word count (filled in below) and
    // its lowest cell.
    Placement p{piece, int(words.size()), 0, sorted.front()};
    for (int cell : sorted) {
        const int index = cell / kWordBits;
        const std::uint64_t bit = std::uint64_t(1) << (cell % kWordBits);
        // Sorted cells keep cells of the same word next to each other; cells 3, 70 and 71 give
        // word 0 with bit 3, then word 1 with bits 6 and 7.
        if (p.wordCount > 0 && words.back().index == index) {
            words.back().bits |= bit;
        } else {
            words.push_back(Word{index, bit});
            ++p.wordCount;
        }
    }
    placements.push_back(p);
    // The run index no longer matches, so the next Search rebuilds it.
    prepared = false;
    return int(placements.size()) - 1;
}

void BaselineTilingSearch::Prepare()
{
    // Runs by first cell and piece, each in the order the placements came.
    auto run = [&](const Placement& p) {
        return std::size_t(p.firstCell) * std::size_t(pieceCount) + std::size_t(p.piece);
    };
    // A counting sort: counts stored one slot late, then prefix sums, give each run its start;
    // counts 2, 0, 1 give starts 0, 2, 2, 3.
    runStarts.assign(std::size_t(cellCount) * std::size_t(pieceCount) + 1, 0);
    for (const Placement& p : placements)
        ++runStarts[run(p) + 1];
    for (std::size_t r = 1; r < runStarts.size(); ++r)
        runStarts[r] += runStarts[r - 1];
    // next is each run's write cursor; walking the placements in order keeps each run in the order
    // the placements were added.
    std::vector<int> next(runStarts.begin(), runStarts.end() - 1);
    byRun.resize(placements.size());
    for (std::size_t p = 0; p < placements.size(); ++p)
        byRun[std::size_t(next[run(placements[p])]++)] = int(p);

    prepared = true;
}

int BaselineTilingSearch::FirstEmpty(int from) const
{
    for (int w = from / kWordBits; w < int(filled.size()); ++w) {
        std::uint64_t empty = ~filled[std::size_t(w)];
        // Only the first word has its bits below from masked off.
        if (w == from / kWordBits)
            empty &= ~std::uint64_t(0) << (from % kWordBits);
        if (empty)
            return std::min(w * kWordBits + std::countr_zero(empty), cellCount);
    }
    return cellCount;
}

bool BaselineTilingSearch::Fits(const Placement& p) const
{
    const Word* w = words.data() + p.firstWord;
    for (int k = 0; k < p.wordCount; ++k)
        if (filled[std::size_t(w[k].index)] & w[k].bits)
            return false;
    return true;
}

void BaselineTilingSearch::Flip(const Placement& p)
{
    const Word* w = words.data() + p.firstWord;
    // The XOR places an unplaced placement and removes a placed one, which relies on Fits having
    // passed before the placing.
    for (int k = 0; k < p.wordCount; ++k)
        filled[std::size_t(w[k].index)] ^= w[k].bits;
}

bool BaselineTilingSearch::ShouldStop()
{
    // Cancellation is checked before the node limit, and once stopped is set it stays set for the
    // rest of the search.
    if (limits->cancel && limits->cancel->load(std::memory_order_relaxed)) {
        result.outcome = ExactCover::Outcome::Cancelled;
        stopped = true;
    } else if (limits->maxNodes && result.total.nodes >= limits->maxNodes) {
        result.outcome = ExactCover::Outcome::NodeLimit;
        stopped = true;
    }
    return stopped;
}

void BaselineTilingSearch::Recurse(int from)
{
    const int cell = FirstEmpty(from);
    if (cell == cellCount) {
        if (usedCount != pieceCount)
            return;  // every cell covered, yet a piece left over
        // Only the first solution records the counts up to that point and the placement numbers
        // chosen.
        if (++result.solutions == 1) {
            result.toFirst = result.total;
            result.first = partial;
        }
        // An empty visitor means keep searching; a visitor that returns false ends the search,
        // reported as SolutionLimit like the count limit.
        const bool more = !*visitor || (*visitor)(partial);
        if (!more || (limits->maxSolutions && result.solutions >= limits->maxSolutions)) {
            result.outcome = ExactCover::Outcome::SolutionLimit;
            stopped = true;
        }
        return;
    }

    // Every cell before this one is filled: a placement that covers it has it
    // as its first cell.
    const std::size_t runs = std::size_t(cell) * std::size_t(pieceCount);
    const std::size_t depth = partial.size();
    const bool reports = progress && depth < kProgressLevels;
    // The denominator for this level is the number of placements that fit here, at least 1 so that
    // ReportProgress never divides by zero.
    if (reports)
        choices[depth] = Choice{0, std::max(1, CountFitting(cell))};
    for (std::size_t w = 0; w < unusedPieces.size(); ++w) {
        // The pieces unused here; a piece placed below is unused again on return.
        for (std::uint64_t bits = unusedPieces[w]; bits; bits &= bits - 1) {
            const std::size_t piece = w * kWordBits + std::size_t(std::countr_zero(bits));
            // Isolates the lowest set bit, which is this piece's bit.
            const std::uint64_t pieceBit = bits & (~bits + 1);
            for (int k = runStarts[runs + piece]; k < runStarts[runs + piece + 1]; ++k) {
                const int number = byRun[std::size_t(k)];
                const Placement& p = placements[std::size_t(number)];
                ++result.total.updates;
                // Updates counts every placement looked at, whether it fits or not; nodes counts
                // only the ones that fit.
                if (!Fits(p))
                    continue;
                // The limits are checked before each node is counted, so the node count never goes
                // past maxNodes.
                if (ShouldStop())
                    return;
                ++result.total.nodes;
                if (reports) {
                    ReportProgress();
                    ++choices[depth].at;
                }
                Flip(p);
                unusedPieces[w] ^= pieceBit;
                ++usedCount;
                partial.push_back(number);
                // The cell just covered is filled, so the next empty cell lies after it.
                Recurse(cell + 1);
                partial.pop_back();
                --usedCount;
                unusedPieces[w] ^= pieceBit;
                // The changes are undone in reverse order, which restores the state exactly before
                // the next placement is tried.
                Flip(p);
                if (stopped)
                    return;
            }
        }
    }
}

int BaselineTilingSearch::CountFitting(int cell) const
{
    int count = 0;
    const std::size_t runs = std::size_t(cell) * std::size_t(pieceCount);
    for (std::size_t w = 0; w < unusedPieces.size(); ++w) {
        for (std::uint64_t bits = unusedPieces[w]; bits; bits &= bits - 1) {
            const std::size_t piece = w * kWordBits + std::size_t(std::countr_zero(bits));
            for (int k = runStarts[runs + piece]; k < runStarts[runs + piece + 1]; ++k)
                count += Fits(placements[std::size_t(byRun[std::size_t(k)])]) ? 1 : 0;
        }
    }
    return count;
}

void BaselineTilingSearch::ReportProgress()
{
    // Choice a of b at the first level, then c of d within it, and so on.
    double share = 0.0, width = 1.0;
    // For example, choice 1 of 4 at level 0 and choice 2 of 5 at level 1 give 1/4 + 2/20 = 0.35.
    for (std::size_t level = 0; level <= std::min(partial.size(), choices.size() - 1); ++level) {
        width /= choices[level].of;
        share += width * choices[level].at;
    }
    // Capped at 1, so rounding can never report more than the whole.
    progress->store(std::min(share, 1.0), std::memory_order_relaxed);
}

ExactCover::Result BaselineTilingSearch::Search(const ExactCover::Limits& searchLimits,
                                                const ExactCover::Visitor& visit)
{
    if (!prepared)
        Prepare();
    limits = &searchLimits;
    visitor = &visit;
    result = ExactCover::Result{};
    partial.clear();
    stopped = false;
    // Each search starts with every cell empty and, from the loop below, every piece unused.
    filled.assign(std::size_t(WordsFor(cellCount)), 0);
    unusedPieces.assign(std::size_t(WordsFor(pieceCount)), 0);
    for (int piece = 0; piece < pieceCount; ++piece)
        unusedPieces[std::size_t(piece / kWordBits)] |= std::uint64_t(1) << (piece % kWordBits);
    usedCount = 0;
    choices.assign(kProgressLevels, Choice{});
    if (progress)
        progress->store(0.0, std::memory_order_relaxed);
    // A cancel or limit already in force stops the search before the first node.
    if (!ShouldStop())
        Recurse(0);
    if (progress && !stopped)
        progress->store(1.0, std::memory_order_relaxed);
    limits = nullptr;
    visitor = nullptr;
    // result is moved out, and the next Search resets it before using it.
    return std::move(result);
}

}  // namespace ostrel
