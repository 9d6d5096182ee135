/*
 * Solves exact cover with dancing links: each element is a node in two circular doubly linked
 * lists, one along its row and one down its column, all held in one vector and linked by index.
 * Cover unlinks a column header and every row that meets it; Uncover relinks them in exactly the
 * reverse order, so Recurse can pick a column, try each of its rows and restore the matrix on the
 * way back. Search resets the per-search state, runs Recurse and returns counts of solutions, work
 * and the forced-versus-guessed shape of the walk.
 */
#include "solver/ExactCover.h"

#include <algorithm>
#include <climits>

namespace ostrel {

// Node 0 is the root and nodes 1 to columnCount the headers, linked in a ring: with 3 columns the
// root's left is 3 and its right is 1.
ExactCover::ExactCover(int columns) : columnCount(columns < 0 ? 0 : columns)
{
    nodes.resize(std::size_t(columnCount) + 1);
    sizes.assign(std::size_t(columnCount) + 1, 0);
    for (int i = 0; i <= columnCount; ++i) {
        Node& n = nodes[std::size_t(i)];
        n.left = i == 0 ? columnCount : i - 1;
        n.right = i == columnCount ? 0 : i + 1;
        n.up = n.down = i;
        n.column = i;
        n.row = -1;
    }
}

int ExactCover::AddRow(const std::vector<int>& columns)
{
    if (columns.empty())
        return -1;
    // Checks run on a sorted copy so duplicates sit side by side; the nodes are still linked in
    // the caller's order.
    std::vector<int> sorted = columns;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.front() < 0 || sorted.back() >= columnCount ||
        std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return -1;

    // rowCount advances only for accepted rows, so row numbers stay contiguous from 0.
    const int row = rowCount++;
    const int first = int(nodes.size());
    for (std::size_t k = 0; k < columns.size(); ++k) {
        // Column k lives in header node k + 1, since node 0 is the root.
        const int header = columns[k] + 1;
        const int self = int(nodes.size());
        Node n;
        n.column = header;
        n.row = row;
        // Each new node joins the row ring at its tail, just before first, and the bottom of its
        // column, just above the header; the first node starts as its own left and right.
        n.left = k == 0 ? self : self - 1;
        n.right = first;
        n.down = header;
        n.up = nodes[std::size_t(header)].up;
        nodes.push_back(n);
        nodes[std::size_t(n.up)].down = self;
        nodes[std::size_t(header)].up = self;
        nodes[std::size_t(n.left)].right = self;
        nodes[std::size_t(first)].left = self;
        ++sizes[std::size_t(header)];
    }
    return row;
}

void ExactCover::Cover(int c)
{
    Node* const n = nodes.data();
    // Unlinks the header from the header ring, then takes every other node of each row in the
    // column out of its own column, leaving row links intact so Uncover can walk them back.
    n[n[c].right].left = n[c].left;
    n[n[c].left].right = n[c].right;
    // Starts at 1 for the header itself.
    std::uint64_t updates = 1;
    for (int i = n[c].down; i != c; i = n[i].down) {
        for (int j = n[i].right; j != i; j = n[j].right) {
            n[n[j].down].up = n[j].up;
            n[n[j].up].down = n[j].down;
            --sizes[std::size_t(n[j].column)];
            ++updates;
        }
    }
    result.total.updates += updates;
}

void ExactCover::Uncover(int c)
{
    Node* const n = nodes.data();
    // Walks up and left, the reverse of Cover's down and right, so nodes are relinked in the
    // opposite order they were removed; that is what restores the lists exactly.
    for (int i = n[c].up; i != c; i = n[i].up) {
        for (int j = n[i].left; j != i; j = n[j].left) {
            ++sizes[std::size_t(n[j].column)];
            n[n[j].down].up = j;
            n[n[j].up].down = j;
        }
    }
    n[n[c].right].left = c;
    n[n[c].left].right = c;
}

bool ExactCover::ShouldStop()
{
    // A cancel is checked before the node limit, so it wins when both hold.
    if (limits->cancel && limits->cancel->load(std::memory_order_relaxed)) {
        result.outcome = Outcome::Cancelled;
        stopped = true;
    } else if (limits->maxNodes && result.total.nodes >= limits->maxNodes) {
        result.outcome = Outcome::NodeLimit;
        stopped = true;
    }
    return stopped;
}

void ExactCover::Recurse()
{
    const Node* const n = nodes.data();
    // An empty header ring means every column is covered and partial is a solution.
    if (n[0].right == 0) {
        if (++result.solutions == 1) {
            result.toFirst = result.total;
            result.first = partial;
        }
        // A visitor returning false, or reaching maxSolutions, ends the search; maxSolutions 0
        // sets no limit.
        const bool more = !*visitor || (*visitor)(partial);
        if (!more || (limits->maxSolutions && result.solutions >= limits->maxSolutions)) {
            result.outcome = Outcome::SolutionLimit;
            stopped = true;
        }
        return;
    }

    // The column with the fewest rows left: the fewest branches.
    const int enough = columnRule == ColumnRule::FewestRowsStopAtOne ? 1 : 0;
    int best = 0;
    int bestSize = INT_MAX;
    for (int c = n[0].right; c != 0; c = n[c].right) {
        if (sizes[std::size_t(c)] < bestSize) {
            best = c;
            bestSize = sizes[std::size_t(c)];
            if (bestSize <= enough)
                break;
        }
    }
    // A remaining column with no rows can never be covered, so this branch holds no solution.
    if (bestSize == 0)
        return;

    Reasoning& reasoning = result.reasoning;
    const bool guess = bestSize > 1;
    if (guess)
        reasoning.deepest = std::max(reasoning.deepest, ++guessDepth);
    Cover(best);
    // Covering the tried row's other columns removes every row that clashes with it.
    for (int r = n[best].down; r != best; r = n[r].down) {
        if (ShouldStop())
            break;
        ++result.total.nodes;
        if (guess) {
            ++reasoning.guesses;
        } else {
            ++reasoning.forced;
            if (reasoning.guesses == 0)
                ++reasoning.forcedAtStart;
        }
        const std::uint64_t solutionsBefore = result.solutions;
        partial.push_back(n[r].row);
        for (int j = n[r].right; j != r; j = n[j].right)
            Cover(n[j].column);
        Recurse();
        // Uncovers going left from r, the reverse of the covers above, so links come back in
        // order.
        for (int j = n[r].left; j != r; j = n[j].left)
            Uncover(n[j].column);
        partial.pop_back();
        // A guessed row that added no solution, and was not cut short by a stop, is a dead end.
        if (guess && !stopped && result.solutions == solutionsBefore)
            ++reasoning.deadEnds;
        // Breaking only after the row's columns are uncovered, and uncovering best below, keeps
        // the matrix whole after any stop.
        if (stopped)
            break;
    }
    Uncover(best);
    if (guess)
        --guessDepth;
}

ExactCover::Result ExactCover::Search(const Limits& searchLimits, const Visitor& visit)
{
    limits = &searchLimits;
    visitor = &visit;
    result = Result{};
    partial.clear();
    stopped = false;
    guessDepth = 0;
    // No nodes have been counted yet, so only a cancel already set can stop the search here.
    if (!ShouldStop())
        Recurse();
    limits = nullptr;
    visitor = nullptr;
    // limits and visitor point at the caller's arguments, so they are cleared before returning.
    return std::move(result);
}

}  // namespace ostrel
