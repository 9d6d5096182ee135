// Shape: a set of lattice trias in a given order (a piece's parts, a board
// region), with its images under the lattice's symmetries and a canonical form
// that is the same for any two translates.
#pragma once

#include <vector>

#include "solver/Lattice.h"

namespace ostrel {

class Shape {
public:
    Shape() = default;
    explicit Shape(std::vector<Cell> cells) : cells(std::move(cells)) {}

    const std::vector<Cell>& Cells() const { return cells; }
    int Size() const { return int(cells.size()); }

    // Both keep the order of the cells.
    Shape Transformed(int symmetry) const;
    Shape Translated(Cell by) const;

    // The lattice translation that moves the least cell into the cell nearest
    // the origin of its orientation; the canonical form is the sorted cells
    // after it. Two shapes are translates of each other exactly when their
    // canonical forms are equal.
    Cell CanonicalShift() const;
    std::vector<Cell> Canonical() const;
    // The least canonical form over the first symmetryCount symmetries:
    // 1 for translation only, 6 for turns, 12 for turns and mirrors.
    std::vector<Cell> CanonicalUnder(int symmetryCount) const;

    // Edge-connected; true for the empty shape.
    bool IsConnected() const;

    // Every polyiamond of n trias, one per class under the first
    // symmetryCount symmetries, each in its canonical form.
    static std::vector<Shape> Polyiamonds(int n, int symmetryCount);

private:
    std::vector<Cell> cells;
};

}  // namespace ostrel
