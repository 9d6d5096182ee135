// The solver's lattice coordinates against the game's own board: every tria
// has a cell of its orientation, trias sharing an edge are neighbours, and a
// piece turned over in the game lies where the lattice symmetry puts it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/Board.h"
#include "solver/Lattice.h"
#include "solver/Shape.h"

namespace ostrel::test {
namespace {

struct Size {
    int rows, cols;
};
const Size kAdmitted[] = {{2, 8}, {6, 2}, {6, 4}, {6, 6}, {6, 8}, {6, 18}, {10, 12}, {14, 4}};

int SharedCorners(const Tria& a, const Tria& b)
{
    int shared = 0;
    for (Vertex* v : a.corners)
        shared += b.corners.Contains(v) ? 1 : 0;
    return shared;
}

TEST(Lattice, BoardTriasHaveDistinctCellsAndTheirNeighbours)
{
    for (const Size& size : kAdmitted) {
        SCOPED_TRACE(std::to_string(size.rows) + "x" + std::to_string(size.cols));
        Board board;
        board.Build(size.rows, size.cols, 10.0f);
        std::map<Cell, const Tria*> byCell;
        for (const Tria* t : board.trias) {
            const Cell c = Lattice::FromBoard(t->x, t->y);
            ASSERT_TRUE(Lattice::IsValid(c)) << t->index;
            EXPECT_EQ(Lattice::IsUp(c), t->orientation == 1) << t->index;
            EXPECT_TRUE(byCell.emplace(c, t).second) << "two trias in one cell";
        }
        for (const auto& [cell, tria] : byCell) {
            std::set<const Tria*> neighbours;
            for (Cell n : Lattice::Neighbours(cell))
                if (auto it = byCell.find(n); it != byCell.end())
                    neighbours.insert(it->second);
            std::set<const Tria*> sharingAnEdge;
            for (const Tria* other : board.trias)
                if (other != tria && SharedCorners(*tria, *other) == 2)
                    sharingAnEdge.insert(other);
            EXPECT_EQ(neighbours, sharingAnEdge) << tria->index;
        }
    }
}

TEST(Lattice, TwelveDistinctSymmetriesThatKeepTheLattice)
{
    // A shape without symmetry of its own: one image per symmetry.
    const Shape chiral({Cell{1, 1}, Cell{2, 2}, Cell{4, 1}, Cell{5, 2}, Cell{5, -1}});
    ASSERT_TRUE(chiral.IsConnected());
    std::set<std::vector<Cell>> images;
    for (int s = 0; s < Lattice::kSymmetries; ++s) {
        const Shape image = chiral.Transformed(s);
        for (Cell c : image.Cells())
            EXPECT_TRUE(Lattice::IsValid(c));
        EXPECT_TRUE(image.IsConnected());
        images.insert(image.Canonical());
    }
    EXPECT_EQ(images.size(), 12u);

    // Six turns by 60 degrees come back; the half turn is both mirrors.
    const Cell c{4, 1};
    Cell turned = c;
    for (int k = 0; k < 6; ++k)
        turned = Lattice::Transform(turned, 1);
    EXPECT_EQ(turned, c);
    EXPECT_EQ(Lattice::Transform(Lattice::Transform(c, Lattice::kMirrorX), Lattice::kMirrorY),
              Lattice::Transform(c, Lattice::kHalfTurn));
    // Left to right keeps a tria's orientation, top to bottom swaps it.
    EXPECT_EQ(Lattice::IsUp(Lattice::Transform(c, Lattice::kMirrorX)), Lattice::IsUp(c));
    EXPECT_NE(Lattice::IsUp(Lattice::Transform(c, Lattice::kMirrorY)), Lattice::IsUp(c));
}

TEST(Lattice, TurnOversNameTheirSymmetries)
{
    std::set<int> seen;
    for (bool fx : {false, true}) {
        for (bool fy : {false, true}) {
            const int s = Lattice::TurnOverSymmetry(fx, fy);
            seen.insert(s);
            bool backX = !fx, backY = !fy;
            EXPECT_TRUE(Lattice::TurnOvers(s, backX, backY));
            EXPECT_EQ(backX, fx);
            EXPECT_EQ(backY, fy);
        }
    }
    EXPECT_EQ(seen, (std::set<int>{0, 3, 6, 9}));
    bool fx = false, fy = false;
    EXPECT_FALSE(Lattice::TurnOvers(1, fx, fy));
}

// The mirror images the game makes of a piece about its home centre (the
// parts' offsets negated in x, in y, or both) are the lattice's turn-over
// symmetries followed by a lattice translation.
TEST(Lattice, GameTurnOversAreTheLatticeSymmetries)
{
    Board board;
    board.Build(6, 8, 14.0f);
    const std::vector<int> parts = {1, 49, 2, 57, 9, 58, 17, 65, 18, 25};  // level 140's first piece
    board.ClearPending();
    for (int index : parts)
        board.ClaimTria(index);
    board.AddPiece(0.0f, 0.0f, 0, 0);
    const Piece& piece = *board.PieceAt(1);

    std::vector<Cell> home;
    for (const Tria* t : piece.parts)
        home.push_back(Lattice::FromBoard(t->x, t->y));
    for (bool fx : {false, true}) {
        for (bool fy : {false, true}) {
            // Where the game draws the parts, moved as a whole so that the
            // first lies on a board tria of the orientation it now has.
            const Tria& first = *piece.parts.At(0);
            const int orientation = first.orientation * (fy ? -1 : 1);
            const Tria& anchor = *board.TriaAt(orientation == 1 ? 49 : 1);
            std::vector<Cell> mirrored;
            for (const Tria* t : piece.parts) {
                const float x = anchor.x + (t->offset.x - first.offset.x) * (fx ? -1.0f : 1.0f);
                const float y = anchor.y + (t->offset.y - first.offset.y) * (fy ? -1.0f : 1.0f);
                mirrored.push_back(Lattice::FromBoard(x, y));
            }
            const Shape expected = Shape(home).Transformed(Lattice::TurnOverSymmetry(fx, fy));
            // Same shape, same part order: the cells differ by one translation.
            const Cell shift{mirrored[0].x - expected.Cells()[0].x, mirrored[0].y - expected.Cells()[0].y};
            EXPECT_EQ(Lattice::Mod3(shift.x), 0);
            EXPECT_EQ(Lattice::Mod3(shift.y), 0);
            EXPECT_EQ(expected.Translated(shift).Cells(), mirrored) << fx << fy;
        }
    }
}

}  // namespace
}  // namespace ostrel::test
