/*
 * Grades a puzzle by running a ReasoningSearch over the whole board with every piece, whatever its
 * start, then comparing dead ends per solution against fixed thresholds. It also maps grades to
 * and from their names. Of builds the region from all trias and the shapes from the pieces' parts,
 * runs the search within the class limits, and passes the figures to FromFigures. Name and Parse
 * share one names table indexed by the enum value.
 */
#include "solver/PuzzleGrade.h"

#include <algorithm>
#include <cctype>

namespace ostrel {

namespace {

constexpr const char* kNames[PuzzleGrade::kGrades] = {"Easy", "Medium", "Hard", "Expert"};

}  // namespace

std::optional<PuzzleGrade::Measure> PuzzleGrade::Of(const BoardSnapshot& snapshot, const std::atomic<bool>* cancel)
{
    std::vector<Cell> region;
    // Occupied trias are included too, so where pieces lie at the start has no effect on the
    // grade.
    for (const BoardSnapshot::TriaInfo& t : snapshot.trias)
        region.push_back(t.cell);
    std::vector<Shape> pieces;
    for (const BoardSnapshot::PieceInfo& p : snapshot.pieces) {
        std::vector<Cell> cells;
        for (int index : p.parts) {
            const BoardSnapshot::TriaInfo* t = snapshot.FindTria(index);
            // A part that names no tria leaves the puzzle unmeasurable.
            if (!t)
                return std::nullopt;
            cells.push_back(t->cell);
        }
        // Pieces without parts are dropped, so they count neither as pieces nor as kinds.
        if (!cells.empty())
            pieces.emplace_back(std::move(cells));
    }
    ReasoningSearch search(region, pieces);
    Measure m;
    m.figures = search.Run(ReasoningSearch::Limits{kTilingLimit, kStepLimit, cancel});
    // A cancelled walk, or a complete walk with no tiling, gives nothing; a walk stopped by a
    // limit is still graded on what it saw.
    if (m.figures.cancelled || (m.figures.complete && m.figures.tilings == 0))
        return std::nullopt;
    m.pieces = int(pieces.size());
    m.kinds = search.Kinds();
    // The max with 1 avoids dividing by zero, so with no solution the value is the raw dead-end
    // count.
    m.deadEndsPerTiling = double(m.figures.reasoning.deadEnds) /
                          double(std::max<std::uint64_t>(m.figures.solutions, 1));
    m.grade = FromFigures(m.figures);
    return m;
}

PuzzleGrade::Grade PuzzleGrade::FromFigures(const ReasoningSearch::Figures& f)
{
    // Nothing found before the walk was cut short: beyond any player's patience.
    if (f.solutions == 0)
        return Grade::Expert;
    // For example, 250 dead ends over 5 solutions gives 50, which is at least 10 and below 100, so
    // the grade is Medium.
    const double deadEnds = double(f.reasoning.deadEnds) / double(f.solutions);
    if (deadEnds < kMediumFrom)
        return Grade::Easy;
    if (deadEnds < kHardFrom)
        return Grade::Medium;
    if (deadEnds < kExpertFrom)
        return Grade::Hard;
    return Grade::Expert;
}

const char* PuzzleGrade::Name(Grade grade)
{
    // The clamp keeps an out-of-range value inside the table: a value below 0 names "Easy" and one
    // above 3 names "Expert".
    return kNames[std::clamp(int(grade), 0, kGrades - 1)];
}

std::optional<PuzzleGrade::Grade> PuzzleGrade::Parse(std::string_view name)
{
    for (int g = 0; g < kGrades; ++g) {
        const std::string_view known = kNames[g];
        // Sizes are compared first so that std::equal never reads past the end of name; casting to
        // unsigned char keeps tolower defined for any byte, so "hARD" parses as Hard.
        if (known.size() == name.size() && std::equal(known.begin(), known.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return Grade(g);
    }
    return std::nullopt;
}

}  // namespace ostrel
