// TriaLocator: the board's trias sorted into square buckets by centroid, so
// that the trias near a point are found without walking the whole board. The
// fit test asks it for every part of a dragged piece at every mouse move.
#pragma once

#include <vector>

#include "render/PtrList.h"

namespace ostrel {

class Tria;

class TriaLocator {
public:
    // Forgets any earlier trias. Each tria's order is its position in the list.
    void Build(const PtrList<Tria>& trias);
    void Clear();

    // Calls visit(tria, order) for every tria whose centroid lies within
    // radius of (x, y) in the board plane, and possibly for a few more: the
    // caller measures the distance itself. Nothing for a point that is not a
    // number.
    template <typename Visit>
    void ForEachNear(float x, float y, float radius, Visit&& visit) const
    {
        int firstColumn, lastColumn, firstRow, lastRow;
        if (!BucketRange(x, y, radius, firstColumn, lastColumn, firstRow, lastRow))
            return;
        for (int row = firstRow; row <= lastRow; ++row) {
            const int bucket = row * columns;
            const int end = starts[std::size_t(bucket + lastColumn + 1)];
            for (int k = starts[std::size_t(bucket + firstColumn)]; k < end; ++k)
                visit(entries[std::size_t(k)].tria, entries[std::size_t(k)].order);
        }
    }

private:
    // The buckets that a square of half side radius (and a little more, so
    // that rounding never leaves a tria out) around (x, y) touches; false
    // when it touches none.
    bool BucketRange(float x, float y, float radius, int& firstColumn, int& lastColumn, int& firstRow,
                     int& lastRow) const;

    struct Entry {
        Tria* tria;
        int order;
    };
    double left = 0.0, bottom = 0.0;
    int columns = 0, rows = 0;
    // Bucket b holds entries[starts[b]] up to entries[starts[b + 1]], in list
    // order; buckets go row by row from the lower left.
    std::vector<int> starts;
    std::vector<Entry> entries;
};

}  // namespace ostrel
