// How a search stops: at a solution or node limit, when cancelled, or when
// its visitor asks to; the same contract for the exact cover and for the
// tiling search, checked by one table each.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <ostream>
#include <vector>

#include "solver/ExactCover.h"

namespace ostrel::test {

struct StopCase {
    const char* name;
    std::uint64_t maxSolutions, maxNodes;
    bool cancelled;
    bool visitorStops;
    ExactCover::Outcome outcome;
    std::uint64_t solutions;
};

inline void PrintTo(const StopCase& c, std::ostream* os)
{
    *os << c.name;
}

// Searches under the case's limits, then once more without any: however the
// first search stopped, the second finds all allSolutions.
template <class Search>
void ExpectStopsAsLimited(Search& search, const StopCase& c, std::uint64_t allSolutions)
{
    std::atomic<bool> cancel{c.cancelled};
    const auto result = search.Search(ExactCover::Limits{c.maxSolutions, c.maxNodes, &cancel},
                                      [&](const std::vector<int>&) { return !c.visitorStops; });
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.solutions, c.solutions);
    if (c.maxNodes) {
        EXPECT_EQ(result.total.nodes, c.maxNodes);
    }
    if (c.cancelled) {
        EXPECT_EQ(result.total.nodes, 0u);
    }
    EXPECT_EQ(search.Search(ExactCover::Limits{0, 0, nullptr}).solutions, allSolutions);
}

}  // namespace ostrel::test
