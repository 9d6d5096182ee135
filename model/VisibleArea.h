// VisibleArea: the region of the board plane that the game view shows when
// the board faces the viewer (width x height board units about the board's
// centre), and the keeping of pieces within it: a piece let go out of sight
// comes back, and Gather puts every loose piece back around the board.
#pragma once

#include <vector>

#include "model/PieceOutline.h"

namespace ostrel {

class Board;
class Piece;

class VisibleArea {
public:
    // Clearances, in board units: from the region's edges, from the board,
    // from the turn-over arrows and between pieces, as levels start.
    static constexpr float kEdgeMargin = 0.25f;
    static constexpr float kBoardMargin = 0.4f;
    static constexpr float kHandleMargin = 0.3f;
    static constexpr float kPieceGap = 0.25f;
    // The spacing of the places Gather tries.
    static constexpr float kSearchStep = 0.25f;

    VisibleArea(float width, float height);
    // The region the board's view shows now, not zoomed.
    static VisibleArea Of(const Board& board);
    // A zoomed view's region: width x height about (centreX, centreY); the
    // turn-over arrows stay where the board lays them out.
    static VisibleArea Of(const Board& board, float centreX, float centreY, float width, float height);

    const PieceOutline::Box& Region() const { return region; }
    // Whether some part of the piece is in sight.
    bool Shows(const Piece& piece) const;
    // Whether the whole piece is in sight, at least margin from the edges.
    bool Holds(const Piece& piece, float margin) const;

    // A piece wholly out of sight moves by the least that puts it wholly
    // inside, kEdgeMargin from the nearest edge(s), and is dropped there.
    // A piece partly in sight stays. True when the piece moved.
    bool BringBack(Board& board, Piece& piece) const;

    // Every piece not placed that is out of sight, over the board or over
    // another piece moves to the nearest place in sight around the board,
    // clear of the board, the arrows, the placed pieces and each other, as
    // at the start of a level; pieces that already lie so stay. When the
    // view leaves no such room, a piece goes where it only just clears them,
    // failing that over the board's free part (where it does not fit), and
    // failing that just inside the edge. Turn-overs are kept and nothing is
    // placed. Returns how many pieces moved.
    int Gather(Board& board) const;
    // Whether Gather would find every piece it moves a place around the
    // board, clear of it, rather than laying one over it or at the edge.
    // Moves nothing.
    bool RoomAroundBoard(const Board& board) const;

private:
    // Keep: where a piece may stay (wholly in sight, off the board and the
    // arrows, over no other piece: how every level starts), and where a piece
    // goes when there is no room to spare. AroundBoard: where a moved piece
    // goes, with room to spare. OverBoard: anywhere in sight over no other piece.
    enum class Rule { Keep, AroundBoard, OverBoard };
    // The translation that puts bounds wholly inside, kEdgeMargin from the
    // edges, with the least movement (centred on an axis where it cannot fit).
    void Clamp(const PieceOutline::Box& bounds, float& dx, float& dy) const;
    // Where the board lies: the bounds of its trias, and those together with
    // the textured surface around them, which is what a player sees as the board.
    struct BoardExtent {
        PieceOutline::Box trias;
        PieceOutline::Box shown;
    };
    bool Allowed(const PieceOutline& outline, Rule rule, const std::vector<PieceOutline>& others,
                 const BoardExtent* board) const;
    bool Search(const Board& onBoard, const Piece& piece, const PieceOutline& outline, Rule rule,
                const std::vector<PieceOutline>& others, const BoardExtent* board, float& dx, float& dy) const;
    // Where Gather moves each piece, in order; roomy: whether each found a
    // place around the board.
    struct Step {
        Piece* piece;
        float dx, dy;
    };
    std::vector<Step> Plan(const Board& board, bool* roomy) const;
    // Whether the piece moved by (dx, dy) would pass the fit test.
    static bool WouldFit(const Board& board, const Piece& piece, float dx, float dy);

    float width;
    float height;
    PieceOutline::Box region;
    PieceOutline::Box handles;
};

}  // namespace ostrel
