// A position of a built-in level that cannot be completed, made from two of
// its solutions, for the solver and hint tests.
#pragma once

#include <set>
#include <vector>

#include "Levels.h"
#include "solver/BoardSnapshot.h"
#include "solver/PositionSolver.h"
#include "solver/SolutionPlayer.h"

namespace ostrel::test {

// Two pieces put where two different solutions have them, in a combination no
// solution has: the rest cannot be completed.
struct SpoiltPosition {
    Board board;
    int first = 0, second = 0;
};

inline bool Spoil(SpoiltPosition& out, int id)
{
    Board board;
    LoadLevel(board, id);
    const BoardSnapshot snapshot = BoardSnapshot::Take(board);
    std::vector<std::vector<Move>> solutions;
    PositionSolver(snapshot).Solve(ExactCover::Limits{0, 0, nullptr}, [&](const std::vector<Move>& moves) {
        solutions.push_back(moves);
        return true;
    });
    auto sameTrias = [](const Move& a, const Move& b) {
        return std::set<int>(a.trias.begin(), a.trias.end()) == std::set<int>(b.trias.begin(), b.trias.end());
    };
    for (std::size_t p = 0; p < snapshot.pieces.size(); ++p) {
        for (std::size_t q = p + 1; q < snapshot.pieces.size(); ++q) {
            for (const auto& s1 : solutions) {
                for (const auto& s2 : solutions) {
                    const Move &a = s1[p], &b = s2[q];
                    std::set<int> both(a.trias.begin(), a.trias.end());
                    both.insert(b.trias.begin(), b.trias.end());
                    if (both.size() != a.trias.size() + b.trias.size())
                        continue;  // they overlap
                    bool together = false;
                    for (const auto& s : solutions)
                        together = together || (sameTrias(s[p], a) && sameTrias(s[q], b));
                    if (together)
                        continue;
                    LoadLevel(out.board, id);
                    if (!SolutionPlayer::Play(out.board, a) || !SolutionPlayer::Play(out.board, b))
                        return false;
                    out.first = a.piece;
                    out.second = b.piece;
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace ostrel::test
