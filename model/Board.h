// Board: the tria lattice of one puzzle with its pieces, the rules of play,
// the board's own turn animations and its document.
//
// Lattice of a 2 x 2 board (vertex items, tria indices; d = down, u = up):
//
//      0 ----- 1 ----- 2          row 0:  d1 u5 d2 u6
//       \ d1  / \ d2  / \  .
//        3 ----- 4 ----- 5        row 1:  u7 d3 u8 d4
//       / u7  \ d3/ u8  \ d4
//      6 ----- 7 ----- 8
//
// Indices 1..R*C are the downward trias row by row, R*C+1..2*R*C the upward ones.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "model/Notifier.h"
#include "model/Piece.h"
#include "model/Tria.h"
#include "model/TriaLocator.h"
#include "model/Vertex.h"
#include "render/BoardSurface.h"
#include "render/FlipHandle.h"
#include "render/PtrList.h"
#include "render/Rotator.h"
#include "render/SceneGroup.h"

namespace ostrel {

class Board : public SceneGroup {
public:
    // Pick names are the pieces' numbers, which never repeat: a board holds at
    // most this many pieces (the built-in levels have at most 12).
    static constexpr int kMaxPieces = 255;
    static constexpr int kDeselectAll = -5;
    static constexpr int kTextureId = 150;

    Board();
    ~Board() override;

    // Where the two notifications go; none by default.
    void SetNotifier(Notifier* notifier) { this->notifier = notifier; }

    // Lattice (rows of the form 4m + 2, even cols).
    void Build(int rows, int cols, float height);
    void Clear();
    void SetAspect(float aspect);
    void Layout();
    float GetHeight() const { return height; }

    // Assembly while a document is read.
    void ClearPending();
    void ClaimTria(int index);
    // False, and nothing added, when the board already has kMaxPieces pieces.
    bool AddPiece(float posx, float posy, int flipx, int flipy);

    // Play.
    int SelectPiece(int number);
    void Drag(float dx, float dy);
    void Drop();
    bool IsSolved();
    void PostProgress();
    void PostBoardSize();
    void ResetPieces();
    void ClearMarks();
    bool FlipStepX();
    bool FlipStepY();
    bool TurnAwayStep() { return turn.TurnAwayStep(); }
    bool SpinStep() { return turn.SpinStep(); }

    // Counting, for the status bar and the tools.
    int OccupiedCount() const;
    // Covered percentage, rounded down; -1 for a board without trias.
    int ProgressPercent() const;
    int Rows() const { return vertexRows - 1; }
    int Cols() const { return vertexCols - 1; }
    Tria* TriaAt(int index) const;  // by index 1..N, nullptr outside
    Piece* PieceAt(int number) const { return pieces.At(number - 1); }

    void Render(RenderMode mode) override;
    // The layers of a Draw pass, in drawing order, for a frame put together
    // from some of them. BeginPass sets the pass's state and the board's turn.
    void BeginPass() const;
    void DrawSurfaceLayer();
    // only: by vertex item, which vertices to draw; nullptr draws them all.
    void DrawVertexLayer(const std::vector<bool>* only);
    void DrawHandleLayer(RenderMode mode);
    // The pieces from item first up to, not including, item end; only, when
    // given, says by piece item which parts of it to draw (by part item; an
    // empty entry draws none of the piece).
    void DrawPieceLayer(RenderMode mode, int first, int end, const std::vector<std::vector<bool>>* only);
    void DrawHintLayer() const;
    // The tria grid and the index labels, where they are shown; only, when
    // given, says by tria item for which trias.
    void DrawOverlayLayer(const std::vector<bool>* only);
    void Write(std::ostream& stream) const override;
    // Write, with attributes (each with a blank before it) added to the
    // BOARD tag after the board's own: a saved game's notes on itself.
    void WriteWithAttributes(std::ostream& stream, std::string_view boardAttributes) const;

    bool showTriaGrid = false;
    bool showIndices = false;
    // Trias, by index, marked to show where a piece goes, until the next move
    // of a piece begins (a drag or a turn-over); drawn over the pieces in the
    // Draw pass only. Indices naming no tria are skipped.
    std::vector<int> hintTrias;
    FlipHandle flipXHandle;
    FlipHandle flipYHandle;
    BoardSurface surface;
    float viewWidth = 50.0f;
    float height = 30.0f;
    float aspect = 4.0f / 3.0f;
    Rotator turn;
    Piece* current = nullptr;
    int vertexRows = 5;
    int vertexCols = 7;
    OwnedList<Vertex> vertices;
    OwnedList<Tria> trias;
    OwnedList<Piece> pieces;
    PtrList<Tria> pendingTrias;

private:
    void MakeVertices();
    void MakeTrias();
    void Post(NotificationKind kind, int wParam, int lParam);
    void DrawHint() const;

    // By index - 1, so that claiming a tria costs the same on any board.
    std::vector<Tria*> triaByIndex;
    // The vertices in list order: ClearMarks, at every mouse move of a drag,
    // walks these two arrays rather than the lists.
    std::vector<Vertex*> vertexItems;
    // By position, for the pieces' fit test.
    TriaLocator triaLocator;
    Notifier* notifier = nullptr;
};

}  // namespace ostrel
