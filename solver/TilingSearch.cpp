/*
 * Searches tilings as bitboards: each placement is a mask of cells, and the search always fills
 * the lowest empty cell, trying only placements whose first cell is that cell. AddPlacement and
 * AddNeighbours fill the tables and clear prepared. Search calls Prepare, which sorts placements
 * into runs by first cell and piece, then resets the board and the unused-piece mask. It then
 * recurses at a width fixed at compile time when the board needs 1 to 4 words. Limits, visitor and
 * result are held only for the length of one Search call.
 */
#include "solver/TilingSearch.h"

#include <algorithm>
#include <bit>

namespace ostrel {

namespace {

constexpr int kWordBits = 64;
// How many levels of the search tree the progress is worked out from.
constexpr std::size_t kProgressLevels = 3;

// Rounds up: 64 cells need 1 word, 65 need 2.
int WordsFor(int bits)
{
    return (bits + kWordBits - 1) / kWordBits;
}

}  // namespace

TilingSearch::TilingSearch(int cells, int pieces)
    : cellCount(std::max(cells, 0)), pieceCount(std::max(pieces, 0)), wordCount(WordsFor(cellCount))
{
}

void TilingSearch::Reserve(int placementCount)
{
    placements.reserve(std::size_t(std::max(placementCount, 0)));
    addedMasks.reserve(std::size_t(std::max(placementCount, 0)) * std::size_t(wordCount));
}

int TilingSearch::AddPlacement(int piece, const std::vector<int>& cells)
{
    return AddPlacement(piece, cells.data(), int(cells.size()));
}

int TilingSearch::AddPlacement(int piece, const int* cells, int count)
{
    if (count <= 0 || piece < 0 || piece >= pieceCount)
        return -1;
    // Placement i's mask is the wordCount words starting at i * wordCount, so a rejected placement
    // must leave no words behind.
    const std::size_t first = addedMasks.size();
    for (int w = 0; w < wordCount; ++w)
        addedMasks.push_back(0);
    std::uint64_t* mask = addedMasks.data() + first;
    int least = cellCount;
    for (int k = 0; k < count; ++k) {
        const int cell = cells[k];
        // An out-of-range cell gets bit 0, and the short-circuit below returns before the mask is
        // indexed with it.
        const std::uint64_t bit = cell >= 0 && cell < cellCount ? std::uint64_t(1) << (cell % kWordBits) : 0;
        if (!bit || (mask[cell / kWordBits] & bit)) {
            addedMasks.resize(first);  // out of range, or named twice
            return -1;
        }
        mask[cell / kWordBits] |= bit;
        // Recurse relies on this least cell: a placement is tried only when the lowest empty cell
        // is its least cell.
        least = std::min(least, cell);
    }
    placements.push_back(Placement{piece, least});
    prepared = false;
    return int(placements.size()) - 1;
}

void TilingSearch::AddNeighbours(int a, int b)
{
    if (a < 0 || b < 0 || a >= cellCount || b >= cellCount || a == b)
        return;
    // The table is sized on first use; it stays empty, and the isolated-cell check stays off, when
    // no pair is ever added.
    neighbourMasks.resize(std::size_t(cellCount) * std::size_t(wordCount), 0);
    const std::size_t words = std::size_t(wordCount);
    neighbourMasks[std::size_t(a) * words + std::size_t(b / kWordBits)] |= std::uint64_t(1) << (b % kWordBits);
    neighbourMasks[std::size_t(b) * words + std::size_t(a / kWordBits)] |= std::uint64_t(1) << (a % kWordBits);
}

void TilingSearch::Prepare()
{
    // Runs by first cell and piece, each in the order the placements came.
    auto run = [&](const Placement& p) {
        return std::size_t(p.firstCell) * std::size_t(pieceCount) + std::size_t(p.piece);
    };
    // This is a counting sort. Among 3 pieces, a placement of piece 2 with first cell 4 goes in
    // run 4 * 3 + 2 = 14. After the prefix sums, run r occupies numbers[runStarts[r]] up to
    // numbers[runStarts[r + 1] - 1], and the extra entry closes the last run.
    runStarts.assign(std::size_t(cellCount) * std::size_t(pieceCount) + 1, 0);
    for (const Placement& p : placements)
        ++runStarts[run(p) + 1];
    for (std::size_t r = 1; r < runStarts.size(); ++r)
        runStarts[r] += runStarts[r - 1];
    std::vector<int> next(runStarts.begin(), runStarts.end() - 1);
    numbers.resize(placements.size());
    for (std::size_t p = 0; p < placements.size(); ++p) {
        const std::size_t k = std::size_t(next[run(placements[p])]++);
        numbers[k] = int(p);
    }
    prepared = true;
}

int TilingSearch::FirstEmpty(int from) const
{
    for (int w = from / kWordBits; w < int(filled.size()); ++w) {
        std::uint64_t empty = ~filled[std::size_t(w)];
        if (w == from / kWordBits)
            empty &= ~std::uint64_t(0) << (from % kWordBits);
        if (empty)
            return std::min(w * kWordBits + std::countr_zero(empty), cellCount);
    }
    return cellCount;
}

template <int kWords>
bool TilingSearch::Fits(const std::uint64_t* mask) const
{
    const int words = kWords ? kWords : wordCount;
    std::uint64_t overlap = 0;
    for (int w = 0; w < words; ++w)
        overlap |= filled[std::size_t(w)] & mask[w];
    return !overlap;
}

template <int kWords>
void TilingSearch::Flip(const std::uint64_t* mask)
{
    const int words = kWords ? kWords : wordCount;
    // Fits has already ruled out overlap, so XOR sets the cells, and the same call with the same
    // mask clears them again.
    for (int w = 0; w < words; ++w)
        filled[std::size_t(w)] ^= mask[w];
}

// With the placement made (its cells filled), is a cell beside it left
// empty with every neighbour filled?
template <int kWords>
bool TilingSearch::LeavesAnIsolatedCell(const std::uint64_t* mask) const
{
    // With kWords 0 the loops do not run and the answer is false. At fixed widths kWords equals
    // wordCount and serves as the neighbour table's row stride.
    std::uint64_t rim[kWords ? kWords : 1] = {};
    for (int w = 0; w < kWords; ++w) {
        for (std::uint64_t bits = mask[w]; bits; bits &= bits - 1) {
            const std::uint64_t* around = neighbourMasks.data() +
                                          std::size_t(w * kWordBits + std::countr_zero(bits)) * kWords;
            for (int v = 0; v < kWords; ++v)
                rim[v] |= around[v];
        }
    }
    for (int w = 0; w < kWords; ++w) {
        for (std::uint64_t bits = rim[w] & ~filled[std::size_t(w)]; bits; bits &= bits - 1) {
            const std::uint64_t* around = neighbourMasks.data() +
                                          std::size_t(w * kWordBits + std::countr_zero(bits)) * kWords;
            std::uint64_t open = 0;
            for (int v = 0; v < kWords; ++v)
                open |= around[v] & ~filled[std::size_t(v)];
            // A connected piece of more than one tria can never cover this empty cell, so the
            // branch is cut.
            if (!open)
                return true;
        }
    }
    return false;
}

bool TilingSearch::ShouldStop()
{
    // Cancellation is checked first, so when both conditions hold the outcome is Cancelled.
    if (limits->cancel && limits->cancel->load(std::memory_order_relaxed)) {
        result.outcome = ExactCover::Outcome::Cancelled;
        stopped = true;
    } else if (limits->maxNodes && result.total.nodes >= limits->maxNodes) {
        result.outcome = ExactCover::Outcome::NodeLimit;
        stopped = true;
    }
    return stopped;
}

template <int kWords>
void TilingSearch::Recurse(int from)
{
    const int cell = FirstEmpty(from);
    if (cell == cellCount) {
        if (usedCount != pieceCount)
            return;  // every cell covered, yet a piece left over
        if (++result.solutions == 1) {
            result.toFirst = result.total;
            result.first = partial;
        }
        const bool more = !*visitor || (*visitor)(partial);
        // A visitor returning false stops the search just as the solution limit does; maxSolutions
        // 0 means no limit.
        if (!more || (limits->maxSolutions && result.solutions >= limits->maxSolutions)) {
            result.outcome = ExactCover::Outcome::SolutionLimit;
            stopped = true;
        }
        return;
    }

    // Every cell before this one is filled: a placement that covers it has it
    // as its first cell.
    const std::size_t words = std::size_t(kWords ? kWords : wordCount);
    const std::size_t runs = std::size_t(cell) * std::size_t(pieceCount);
    const std::size_t depth = partial.size();
    const bool reports = progress && depth < kProgressLevels;
    // Only the searches of a fixed width look for isolated cells.
    const bool isolating = kWords && piecesConnected && !neighbourMasks.empty();
    if (reports)
        choices[depth] = Choice{0, std::max(1, CountFitting<kWords>(cell))};
    for (std::size_t w = 0; w < unusedPieces.size(); ++w) {
        // The pieces unused here; a piece placed below is unused again on return.
        for (std::uint64_t bits = unusedPieces[w]; bits; bits &= bits - 1) {
            const std::size_t piece = w * kWordBits + std::size_t(std::countr_zero(bits));
            // Isolates the lowest set bit, the bit of this piece.
            const std::uint64_t pieceBit = bits & (~bits + 1);
            const int end = runStarts[runs + piece + 1];
            for (int k = runStarts[runs + piece]; k < end; ++k) {
                const std::uint64_t* mask = addedMasks.data() + std::size_t(numbers[std::size_t(k)]) * words;
                ++result.total.updates;
                if (!Fits<kWords>(mask))
                    continue;
                Flip<kWords>(mask);
                if (isolating && LeavesAnIsolatedCell<kWords>(mask)) {
                    Flip<kWords>(mask);
                    continue;
                }
                // The check comes before the node is counted, and the placement is undone so the
                // board stays consistent.
                if (ShouldStop()) {
                    Flip<kWords>(mask);
                    return;
                }
                ++result.total.nodes;
                if (reports) {
                    ReportProgress();
                    ++choices[depth].at;
                }
                unusedPieces[w] ^= pieceBit;
                ++usedCount;
                partial.push_back(numbers[std::size_t(k)]);
                // The cell just covered is filled, and every cell before it already was.
                Recurse<kWords>(cell + 1);
                partial.pop_back();
                --usedCount;
                unusedPieces[w] ^= pieceBit;
                Flip<kWords>(mask);
                if (stopped)
                    return;
            }
        }
    }
}

template <int kWords>
int TilingSearch::CountFitting(int cell) const
{
    int count = 0;
    const std::size_t words = std::size_t(kWords ? kWords : wordCount);
    const std::size_t runs = std::size_t(cell) * std::size_t(pieceCount);
    for (std::size_t w = 0; w < unusedPieces.size(); ++w) {
        for (std::uint64_t bits = unusedPieces[w]; bits; bits &= bits - 1) {
            const std::size_t piece = w * kWordBits + std::size_t(std::countr_zero(bits));
            for (int k = runStarts[runs + piece]; k < runStarts[runs + piece + 1]; ++k)
                count += Fits<kWords>(addedMasks.data() + std::size_t(numbers[std::size_t(k)]) * words) ? 1 : 0;
        }
    }
    return count;
}

void TilingSearch::ReportProgress()
{
    // Choice a of b at the first level, then c of d within it, and so on.
    double share = 0.0, width = 1.0;
    // At report time partial.size() equals the reporting depth. With at 1 of 4 at level 0 and at 2
    // of 3 at level 1, share is 1/4 + 2 * (1/12), about 0.42.
    for (std::size_t level = 0; level <= std::min(partial.size(), choices.size() - 1); ++level) {
        width /= choices[level].of;
        share += width * choices[level].at;
    }
    progress->store(std::min(share, 1.0), std::memory_order_relaxed);
}

template <int kWords>
void TilingSearch::Run()
{
    Recurse<kWords>(0);
}

ExactCover::Result TilingSearch::Search(const ExactCover::Limits& searchLimits, const ExactCover::Visitor& visit)
{
    if (!prepared)
        Prepare();
    limits = &searchLimits;
    visitor = &visit;
    // Every call starts from an empty board with all pieces unused, so Search can run again on the
    // same tables.
    result = ExactCover::Result{};
    partial.clear();
    partial.reserve(std::size_t(pieceCount));
    stopped = false;
    filled.assign(std::size_t(wordCount), 0);
    unusedPieces.assign(std::size_t(WordsFor(pieceCount)), 0);
    for (int piece = 0; piece < pieceCount; ++piece)
        unusedPieces[std::size_t(piece / kWordBits)] |= std::uint64_t(1) << (piece % kWordBits);
    usedCount = 0;
    choices.assign(kProgressLevels, Choice{});
    if (progress)
        progress->store(0.0, std::memory_order_relaxed);
    // nodes start at 0, so only a cancel that is already set stops the search here.
    if (!ShouldStop()) {
        // Bit boards of up to four words (256 cells, every built-in level)
        // get a search of their own width.
        switch (wordCount) {
        case 1:
            Run<1>();
            break;
        case 2:
            Run<2>();
            break;
        case 3:
            Run<3>();
            break;
        case 4:
            Run<4>();
            break;
        default:
            Run<0>();
            break;
        }
    }
    // Any stop, including the solution limit, leaves the last reported share in place.
    if (progress && !stopped)
        progress->store(1.0, std::memory_order_relaxed);
    // These point at the caller's objects, which are valid only during this call.
    limits = nullptr;
    visitor = nullptr;
    return std::move(result);
}

}  // namespace ostrel
