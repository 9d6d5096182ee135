/*
 * Keeps one owner number per tria, indexed by index - 1, where 0 means no piece. Painting records
 * a Change per tria in the open stroke, keeping the first before value and the latest after value.
 * EndStroke drops the no-op changes and pushes the stroke onto strokes, cutting away any redo
 * branch. The first done strokes are applied; Undo and Redo move that split by one and write the
 * before or after values back. The cursor moves through the row and place layout: the first rows *
 * cols indices are downward trias, and the rest are upward ones.
 */
#include "model/PuzzleDesign.h"

#include <algorithm>
#include <set>

namespace ostrel {

bool PuzzleDesign::IsLatticeSize(int r, int c)
{
    // Example: 6 by 4 passes, while 4 by 4 fails because 4 % 4 is 0. The 1000 limits cap owners at
    // 2,000,000 entries.
    return r >= 2 && r % 4 == 2 && c >= 2 && c % 2 == 0 && r <= 1000 && c <= 1000;
}

PuzzleDesign::PuzzleDesign(int r, int c)
{
    if (!IsLatticeSize(r, c))
        return;
    rows = r;
    cols = c;
    // Each row and column cell holds two trias, so 2 by 2 gives 8 trias.
    owners.assign(std::size_t(2 * r * c), kNoPiece);
}

PuzzleDesign::PuzzleDesign(int r, int c, const std::vector<std::vector<int>>& pieces) : PuzzleDesign(r, c)
{
    // Piece p gets number p + 1, so an empty list leaves its number unused. When a tria is named
    // twice, the first piece to name it keeps it.
    for (std::size_t p = 0; p < pieces.size(); ++p)
        for (int index : pieces[p])
            if (index >= 1 && index <= TriaCount() && owners[std::size_t(index - 1)] == kNoPiece)
                owners[std::size_t(index - 1)] = int(p) + 1;
    // Go on with a piece of its own, so that the first stroke spoils nothing.
    NewPiece();
}

int PuzzleDesign::OwnerOf(int index) const
{
    return index >= 1 && index <= TriaCount() ? owners[std::size_t(index - 1)] : kNoPiece;
}

void PuzzleDesign::SetCurrentPiece(int piece)
{
    // Numbers below 1 are ignored. No upper limit is checked, so current may name a piece that
    // holds no tria yet.
    if (piece >= 1)
        current = piece;
}

int PuzzleDesign::NewPiece()
{
    // Example: owners {0, 1, 2, 4} give 3. The 0 in the set never matters, because the search
    // starts at 1.
    std::set<int> used(owners.begin(), owners.end());
    current = 1;
    while (used.count(current))
        ++current;
    return current;
}

void PuzzleDesign::BeginStroke()
{
    EndStroke();
    inStroke = true;
}

bool PuzzleDesign::PaintAt(int index)
{
    if (index < 1 || index > TriaCount())
        return false;
    // A call outside a stroke wraps itself in a stroke of its own, so it becomes a single undo
    // step.
    const bool single = !inStroke;
    if (single)
        BeginStroke();
    int& owner = owners[std::size_t(index - 1)];
    const int after = tool == Tool::Paint ? current : kNoPiece;
    const bool changed = owner != after;
    if (changed) {
        // A tria gets only one Change per stroke. Example: tria 5 owned by 2, painted to 3 and
        // then erased, leaves Change{5, 2, 0}.
        auto same = std::find_if(open.begin(), open.end(), [&](const Change& c) { return c.index == index; });
        if (same == open.end())
            open.push_back(Change{index, owner, after});
        else
            same->after = after;
        owner = after;
    }
    if (single)
        EndStroke();
    return changed;
}

void PuzzleDesign::EndStroke()
{
    if (!inStroke)
        return;
    inStroke = false;
    // A tria painted and painted back within the stroke is no change.
    open.erase(std::remove_if(open.begin(), open.end(), [](const Change& c) { return c.before == c.after; }),
               open.end());
    // An empty stroke leaves the undo list, and with it the redo branch, untouched.
    if (open.empty())
        return;
    // The undone strokes are dropped, so redo is lost once a new stroke lands.
    strokes.resize(done);
    strokes.push_back(std::move(open));
    open.clear();
    // Past the cap the oldest stroke goes, and done is set to the new size.
    if (strokes.size() > kMaxStrokes)
        strokes.erase(strokes.begin());
    done = strokes.size();
}

void PuzzleDesign::Apply(const Stroke& stroke, bool forward)
{
    for (const Change& c : stroke)
        owners[std::size_t(c.index - 1)] = forward ? c.after : c.before;
}

bool PuzzleDesign::Undo()
{
    EndStroke();
    if (!CanUndo())
        return false;
    // Pre-decrement undoes stroke done - 1; post-increment in Redo reapplies stroke done.
    Apply(strokes[--done], false);
    return true;
}

bool PuzzleDesign::Redo()
{
    EndStroke();
    if (!CanRedo())
        return false;
    Apply(strokes[done++], true);
    return true;
}

void PuzzleDesign::RowAndPlace(int index, int& row, int& place) const
{
    row = place = 0;
    if (index < 1 || index > TriaCount())
        return;
    // Example: 2 by 2 gives half 4. Index 6 is upward with k 1, so row 0 and column 1; row 0
    // begins downward, so place = 2 + 1 = 3.
    const int half = rows * cols;
    const bool down = index <= half;
    const int k = (down ? index : index - half) - 1;
    row = k / cols;
    const int column = k % cols;
    // Rows 0, 2, 4 ... begin with a downward tria, rows 1, 3, 5 ... with an upward one.
    const bool downFirst = row % 2 == 0;
    place = 2 * column + (down == downFirst ? 0 : 1);
}

int PuzzleDesign::IndexAt(int row, int place) const
{
    if (row < 0 || row >= rows || place < 0 || place >= 2 * cols)
        return 0;
    const int column = place / 2;
    const bool downFirst = row % 2 == 0;
    const bool down = (place % 2 == 0) == downFirst;
    // Inverse of RowAndPlace: row 0 and place 3 give column 1 and an upward tria, so 4 + 0 + 1 + 1
    // = 6.
    return (down ? 0 : rows * cols) + row * cols + column + 1;
}

void PuzzleDesign::SetCursor(int index)
{
    if (index >= 1 && index <= TriaCount())
        cursor = index;
}

void PuzzleDesign::MoveCursor(Direction direction)
{
    int row = 0, place = 0;
    RowAndPlace(cursor, row, place);
    switch (direction) {
    case Direction::Left:
        --place;
        break;
    case Direction::Right:
        ++place;
        break;
    case Direction::Up:
        --row;
        break;
    case Direction::Down:
        ++row;
        break;
    }
    // IndexAt gives 0 off the board, so a move past the border leaves the cursor where it was.
    if (const int index = IndexAt(row, place))
        cursor = index;
}

bool PuzzleDesign::PaintAtCursor()
{
    // Any open stroke is ended, so painting at the cursor is always an undo step of its own.
    EndStroke();
    return PaintAt(cursor);
}

std::vector<int> PuzzleDesign::PieceNumbers() const
{
    std::set<int> used(owners.begin(), owners.end());
    used.erase(kNoPiece);
    return std::vector<int>(used.begin(), used.end());
}

std::vector<std::vector<int>> PuzzleDesign::Pieces() const
{
    const std::vector<int> numbers = PieceNumbers();
    std::vector<std::vector<int>> out(numbers.size());
    for (int index = 1; index <= TriaCount(); ++index) {
        const int owner = owners[std::size_t(index - 1)];
        if (owner != kNoPiece)
            out[std::size_t(std::lower_bound(numbers.begin(), numbers.end(), owner) - numbers.begin())].push_back(
                index);
    }
    return out;
}

int PuzzleDesign::PaintedCount() const
{
    return int(std::count_if(owners.begin(), owners.end(), [](int o) { return o != kNoPiece; }));
}

}  // namespace ostrel
