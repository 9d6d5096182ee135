#include "model/TriaLocator.h"

#include <algorithm>
#include <cmath>

#include "model/Tria.h"

namespace ostrel {

namespace {

// One board unit, the side of a tria: a query of the fit tolerance touches at
// most two by two buckets, each holding two or three trias.
constexpr double kBucketSide = 1.0;
// Widens every query, in board units, far beyond any rounding of the centroids.
constexpr double kSlack = 1.0e-3;

}  // namespace

void TriaLocator::Clear()
{
    columns = rows = 0;
    starts.clear();
    entries.clear();
}

void TriaLocator::Build(const PtrList<Tria>& trias)
{
    Clear();
    if (trias.Count() == 0)
        return;
    double right = 0.0, top = 0.0;
    bool first = true;
    for (Tria* t : trias) {
        left = first ? t->x : std::min(left, double(t->x));
        bottom = first ? t->y : std::min(bottom, double(t->y));
        right = first ? t->x : std::max(right, double(t->x));
        top = first ? t->y : std::max(top, double(t->y));
        first = false;
    }
    columns = int((right - left) / kBucketSide) + 1;
    rows = int((top - bottom) / kBucketSide) + 1;

    auto bucketOf = [&](const Tria* t) {
        const int column = std::min(int((t->x - left) / kBucketSide), columns - 1);
        const int row = std::min(int((t->y - bottom) / kBucketSide), rows - 1);
        return row * columns + column;
    };
    // Count, then place: each bucket keeps its trias in list order.
    starts.assign(std::size_t(columns) * std::size_t(rows) + 1, 0);
    for (Tria* t : trias)
        ++starts[std::size_t(bucketOf(t)) + 1];
    for (std::size_t b = 1; b < starts.size(); ++b)
        starts[b] += starts[b - 1];
    std::vector<int> filled(starts.begin(), starts.end() - 1);
    entries.resize(std::size_t(trias.Count()));
    int order = 0;
    for (Tria* t : trias)
        entries[std::size_t(filled[std::size_t(bucketOf(t))]++)] = Entry{t, order++};
}

bool TriaLocator::BucketRange(float x, float y, float radius, int& firstColumn, int& lastColumn, int& firstRow,
                              int& lastRow) const
{
    if (entries.empty())
        return false;
    const double reach = double(radius) + kSlack;
    const double fromX = (double(x) - reach - left) / kBucketSide, toX = (double(x) + reach - left) / kBucketSide;
    const double fromY = (double(y) - reach - bottom) / kBucketSide, toY = (double(y) + reach - bottom) / kBucketSide;
    // Written so that a coordinate that is not a number fails every test.
    if (!(toX >= 0.0 && fromX < double(columns) && toY >= 0.0 && fromY < double(rows)))
        return false;
    firstColumn = fromX <= 0.0 ? 0 : int(fromX);
    lastColumn = toX >= double(columns - 1) ? columns - 1 : int(toX);
    firstRow = fromY <= 0.0 ? 0 : int(fromY);
    lastRow = toY >= double(rows - 1) ? rows - 1 : int(toY);
    return true;
}

}  // namespace ostrel
