// PuzzleDesign: a puzzle being designed: the trias of a board painted into
// pieces, stroke by stroke, with undo and redo of each stroke and a cursor
// that the keyboard moves over the trias. Holds no drawing and no window:
// the designer's view paints through it, the checks and the layout read it.
#pragma once

#include <cstddef>
#include <vector>

namespace ostrel {

class PuzzleDesign {
public:
    enum class Tool { Paint, Erase };
    enum class Direction { Left, Right, Up, Down };

    // Owner of a tria that is in no piece.
    static constexpr int kNoPiece = 0;
    // Strokes kept for undo; the oldest go first.
    static constexpr std::size_t kMaxStrokes = 1000;

    // A board of rows of the form 4m + 2 and an even number of columns, as
    // the lattice needs; any other size makes an empty design (no trias).
    PuzzleDesign(int rows, int cols);
    // A design whose pieces are the given trias (indices from 1), in order;
    // indices off the board, and a tria named a second time, are passed over.
    PuzzleDesign(int rows, int cols, const std::vector<std::vector<int>>& pieces);

    static bool IsLatticeSize(int rows, int cols);

    int Rows() const { return rows; }
    int Cols() const { return cols; }
    int TriaCount() const { return int(owners.size()); }
    // The piece that holds tria index (from 1): its number, kNoPiece for none
    // and for an index off the board.
    int OwnerOf(int index) const;
    // By index - 1.
    const std::vector<int>& Owners() const { return owners; }

    // The piece that painting adds to: a number from 1.
    int CurrentPiece() const { return current; }
    void SetCurrentPiece(int piece);
    // Makes the least number that holds no tria the current piece and returns it.
    int NewPiece();

    Tool CurrentTool() const { return tool; }
    void SetTool(Tool value) { tool = value; }

    // A stroke: every tria painted (or erased) between its beginning and its
    // end is undone and redone as one step. PaintAt outside a stroke is a
    // stroke of its own. PaintAt returns whether the tria changed.
    void BeginStroke();
    bool PaintAt(int index);
    void EndStroke();
    bool InStroke() const { return inStroke; }

    bool CanUndo() const { return done > 0; }
    bool CanRedo() const { return done < strokes.size(); }
    // Both end an open stroke first; false when there is nothing to do.
    bool Undo();
    bool Redo();

    // The keyboard's cursor, a tria index. Left and Right go along the row
    // (each tria shares an edge with the next), Up and Down to the tria in
    // the same place of the row above or below; it stops at the border.
    int Cursor() const { return cursor; }
    void SetCursor(int index);
    void MoveCursor(Direction direction);
    // A stroke of the one tria under the cursor.
    bool PaintAtCursor();

    // The pieces that hold at least one tria, by their numbers, each as its
    // trias in ascending order; and the numbers.
    std::vector<std::vector<int>> Pieces() const;
    std::vector<int> PieceNumbers() const;
    int PaintedCount() const;

    // Where a tria lies in reading order: row from the top, place from the
    // left (0 to 2 x cols - 1); and back (0 when off the board).
    void RowAndPlace(int index, int& row, int& place) const;
    int IndexAt(int row, int place) const;

private:
    struct Change {
        int index;
        int before;
        int after;
    };
    using Stroke = std::vector<Change>;

    void Apply(const Stroke& stroke, bool forward);

    int rows = 0;
    int cols = 0;
    std::vector<int> owners;
    int current = 1;
    Tool tool = Tool::Paint;
    int cursor = 1;

    std::vector<Stroke> strokes;  // the first done of them are done
    std::size_t done = 0;
    Stroke open;
    bool inStroke = false;
};

}  // namespace ostrel
