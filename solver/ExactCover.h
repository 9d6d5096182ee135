// ExactCover: Knuth's dancing links over a 0/1 matrix whose columns must each
// be covered by exactly one chosen row. Counts solutions up to a limit, keeps
// the first, reports the work done, and can be stopped from another thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace ostrel {

class ExactCover {
public:
    explicit ExactCover(int columns);
    ExactCover(const ExactCover&) = delete;
    ExactCover& operator=(const ExactCover&) = delete;

    // How a search picks the column to branch on. Both take the first column
    // with the fewest rows left; the older rule stops looking at the first
    // column with at most one row, so it can pass over an empty column further
    // on and walk a dead branch. Kept to measure against.
    enum class ColumnRule {
        FewestRows,
        FewestRowsStopAtOne,
    };
    void SetColumnRule(ColumnRule rule) { columnRule = rule; }

    int Columns() const { return columnCount; }
    int Rows() const { return rowCount; }

    // Adds a row covering the given columns and returns its number (rows count
    // from 0). A row without columns, or naming a column twice or out of
    // range, is not added: -1.
    int AddRow(const std::vector<int>& columns);

    struct Limits {
        std::uint64_t maxSolutions = 1;             // stop once this many are found; 0 for all
        std::uint64_t maxNodes = 0;                 // stop after this many nodes; 0 for no limit
        const std::atomic<bool>* cancel = nullptr;  // polled at every node
    };
    // A node is one row tried at one depth of the search; an update is one
    // element taken out of the matrix while covering a column (the column's
    // header counts as one).
    struct Work {
        std::uint64_t nodes = 0;
        std::uint64_t updates = 0;
    };
    // The walk as a player reasoning about the matrix would see it: a column
    // with one row left is a forced choice, a column with more a guess.
    struct Reasoning {
        int forcedAtStart = 0;       // forced choices before the first guess
        std::uint64_t forced = 0;    // rows tried at columns with one row
        std::uint64_t guesses = 0;   // rows tried at columns with more
        std::uint64_t deadEnds = 0;  // guessed rows below which no solution lies
        int deepest = 0;             // the most guesses on one path
    };
    enum class Outcome {
        Exhausted,      // the whole search tree was walked: solutions is exact
        SolutionLimit,  // maxSolutions reached (or the visitor asked to stop)
        NodeLimit,
        Cancelled,
    };
    struct Result {
        std::uint64_t solutions = 0;
        Outcome outcome = Outcome::Exhausted;
        Work total;
        Work toFirst;            // up to and including the first solution
        std::vector<int> first;  // its rows, in the order they were chosen
        Reasoning reasoning;     // exact only when Exhausted
    };
    // Called with each solution's rows; returning false stops the search.
    using Visitor = std::function<bool(const std::vector<int>& rows)>;

    // The matrix is whole again when Search returns, however it stopped, so
    // it may be searched again.
    Result Search(const Limits& limits, const Visitor& visit = nullptr);

private:
    struct Node {
        int left, right, up, down;
        int column;  // header node of the node's column
        int row;     // -1 for headers
    };

    void Cover(int column);
    void Uncover(int column);
    void Recurse();
    bool ShouldStop();

    std::vector<Node> nodes;  // 0 is the root, 1..columnCount the headers
    std::vector<int> sizes;   // by header node
    int columnCount = 0;
    int rowCount = 0;
    ColumnRule columnRule = ColumnRule::FewestRows;

    // State of one Search.
    const Limits* limits = nullptr;
    const Visitor* visitor = nullptr;
    Result result;
    std::vector<int> partial;
    bool stopped = false;
    int guessDepth = 0;
};

}  // namespace ostrel
