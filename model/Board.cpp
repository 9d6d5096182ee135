/*
 * Builds and owns one puzzle's triangular lattice. Build clears everything and sets the height and
 * view width. It then sizes the vertex grid one larger than the tria grid, makes the vertices row
 * by row and the trias from them, and posts the new size. While a document is read, ClaimTria
 * gathers trias into the pending list and AddPiece turns that list into a piece, so a piece's
 * claims must all come before its AddPiece. Write emits the BOARD element with each piece inside
 * it.
 */
#include "model/Board.h"

#include "model/WriteDecimal.h"
#include "render/BoardMetrics.h"

namespace ostrel {

Board::Board()
{
    flipXHandle.SetKind(0);
    flipYHandle.SetKind(1);
    surface.LoadTexture(kTextureId);
    turn.Set(1, 0, 0, 0);
}

Board::~Board()
{
    Clear();
}

void Board::Clear()
{
    vertices.Clear();
    pieces.Clear();
    trias.Clear();
    // These two arrays hold the same items as the lists cleared above, so they must be emptied
    // with them, or TriaAt and ClearMarks would reach items the lists no longer hold.
    triaByIndex.clear();
    vertexItems.clear();
    triaLocator.Clear();
    pendingTrias.Clear();
    hintTrias.clear();
    current = nullptr;
}

void Board::SetAspect(float newAspect)
{
    aspect = newAspect;
    Layout();
}

void Board::Layout()
{
    // For example, height 30 and aspect 4/3 give a view width of 40, and the handles are then
    // placed against it.
    viewWidth = height * aspect;
    flipXHandle.Place(viewWidth, height);
    flipYHandle.Place(viewWidth, height);
}

void Board::Build(int rows, int cols, float newHeight)
{
    Clear();
    height = newHeight;
    // Layout reads height, so it must run after the new height is set.
    Layout();
    // For example, a 2 x 2 board has a 3 x 3 vertex grid.
    vertexRows = rows + 1;
    vertexCols = cols + 1;
    // For a 2 x 2 board the surface is 2.5 wide (3 halves plus 1) and 1.5 high.
    surface.SetSize(float(cols + 1) * 0.5f + 1.0f, float(rows + 1) * 0.5f);
    MakeVertices();
    MakeTrias();
    PostBoardSize();
}

void Board::MakeVertices()
{
    const int h = vertexRows / 2;
    const int w = vertexCols / 2;
    // Rows run from y = h rows up down to h rows below, so there are 2h+1 rows and 2w+1 columns.
    // This equals vertexRows by vertexCols when both are odd, and item r*vertexCols+c is then row
    // r, column c from the top left.
    for (int i = h; i >= -h; --i) {
        // Even rows shift half a unit right. With 2 rows, h = 1: the top and bottom rows are
        // unshifted and the middle row is shifted, which gives the staggered lattice.
        const float s = (i % 2 == 0) ? 0.5f : 0.0f;
        const float y = BoardMetrics::kRowHeight * float(i);
        for (int k = -w; k <= w; ++k)
            vertexItems.push_back(vertices.Append(new Vertex(float(k) - 0.25f + s, y, 0.0f)));
    }
}

void Board::MakeTrias()
{
    const int R = vertexRows - 1;
    const int C = vertexCols - 1;
    // V gives nullptr for an item past the last vertex, and make skips such a tria rather than
    // read out of range.
    auto V = [&](int r, int c) -> Vertex* {
        const std::size_t item = std::size_t(r * vertexCols + c);
        return item < vertexItems.size() ? vertexItems[item] : nullptr;
    };
    auto make = [&](Vertex* a, Vertex* b, Vertex* c, int index, int orientation) {
        if (!a || !b || !c)
            return;
        Tria* t = trias.Append(new Tria(a, b, c, index, orientation));
        triaByIndex.push_back(t);
    };
    for (int r = 0; r < R; ++r) {
        // Odd rows take the lower corner one column further right. For example, r = 0, j = 0 joins
        // items 0, 1 and 3 as tria 1.
        const int d = (r % 2 == 1) ? 1 : 0;
        for (int j = 0; j < C; ++j)
            make(V(r, j), V(r, j + 1), V(r + 1, j + d), r * C + j + 1, -1);
    }
    for (int r = 0; r < R; ++r) {
        const int u = (r % 2 == 0) ? 1 : 0;
        for (int k = 0; k < C; ++k)
            make(V(r, k + u), V(r + 1, k + 1), V(r + 1, k), R * C + r * C + k + 1, +1);
    }
    // The locator is built once both passes are done, so a fit test can find trias of either
    // orientation.
    triaLocator.Build(trias.Items());
}

Tria* Board::TriaAt(int index) const
{
    if (index < 1 || std::size_t(index) > triaByIndex.size())
        return nullptr;
    return triaByIndex[std::size_t(index) - 1];
}

void Board::ClearPending()
{
    pendingTrias.Clear();
}

void Board::ClaimTria(int index)
{
    Tria* t = TriaAt(index);
    // A tria already claimed is not added again, so an index repeated in a document gives the
    // piece one part.
    if (!t || t->claimed == 1)
        return;
    t->claimed = 1;
    pendingTrias.Append(t);
}

bool Board::AddPiece(float posx, float posy, int flipx, int flipy)
{
    if (pieces.Count() >= kMaxPieces) {
        // The piece is not made; its trias are given back unclaimed.
        for (Tria* t : pendingTrias)
            t->claimed = 0;
        ClearPending();
        return false;
    }
    // The number is the count before the append plus one, so pieces are numbered 1 to 255 in list
    // order, as PieceAt expects. The piece copies the pending pointers into its own parts, so
    // clearing the pending list afterwards leaves it whole.
    Piece* piece = pieces.Append(new Piece(pendingTrias, &triaLocator, std::uint8_t(pieces.Count() + 1)));
    piece->Place(posx, posy, flipx, flipy);
    ClearPending();
    return true;
}

void Board::Post(NotificationKind kind, int wParam, int lParam)
{
    // Without a notifier the notification is dropped.
    if (notifier)
        notifier->Post(Notification{kind, wParam, lParam});
}

void Board::Write(std::ostream& stream) const
{
    WriteWithAttributes(stream, {});
}

void Board::WriteWithAttributes(std::ostream& stream, std::string_view boardAttributes) const
{
    // The attributes are written straight after the HEIGHT value, so each must bring its own
    // leading blank.
    stream << "<BOARD NUMROWS=\"" << vertexRows - 1 << "\" NUMCOLS=\"" << vertexCols - 1 << "\" HEIGHT=\""
           << FormatDecimal(height) << "\"" << boardAttributes << ">" << kLineEnd;
    for (Piece* piece : pieces)
        piece->Write(stream);
    stream << "</BOARD>" << kLineEnd;
}

}  // namespace ostrel
