// LayerCache: draws a frame of a board scene by redrawing only where it
// changed. While a piece moves (or only the pointer does), everything but the
// current piece, the hint and the lit vertices stays as it was. Two copies
// of the frame are kept: every layer drawn before the current piece, and the
// last frame whole. A frame puts the last one back, and where something
// changed (where the current piece was and is, the spheres whose light
// changed, the hint) draws from the first copy up: the spheres whose light
// differs from it, the current piece, the pieces after it, the hint, the
// grid and the labels, in the full pass's order. The picture is the full
// pass's pixel for pixel. The copies are taken again whenever anything else
// changes: size, turn, toggles, selection, another piece, a new board.
#pragma once

#include <vector>

#include "render/ScreenCopy.h"

namespace ostrel {

class BoardScene;

class LayerCache {
public:
    // Whether this context can hold the copies; once per context.
    void CheckSupport(GlProcResolver resolver);
    // Draws the scene's next Draw frame and returns true; false when the frame
    // must be drawn in full (nothing drawn then). The current context must be
    // the one the copies were taken in.
    bool DrawFrame(BoardScene& scene);
    // Forgets the copies; the context must be current.
    void Release();
    // Something else was drawn into the framebuffer: the next frame starts
    // from the copy of the last one instead of from what the framebuffer holds.
    void FrameReplaced() { frameKept = false; }

    bool Supported() const { return supported; }
    // Frames drawn from the copies, and times the copies were taken.
    long FramesDrawn() const { return framesDrawn; }
    long CopiesTaken() const { return copiesTaken; }

private:
    // A rectangle of window pixels, y from the bottom, x1 and y1 excluded.
    struct Rect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
        bool Meets(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
        void Add(const Rect& o);
        Rect Within(const Rect& o) const;
    };

    std::vector<float> Describe(BoardScene& scene, int split) const;
    bool TakeCopies(BoardScene& scene, int split);
    void BeginLayers(BoardScene& scene) const;
    // Where a box of half-size r about the board point (x, y, z) can appear.
    Rect Footprint(float x, float y, float z, float r) const;
    // Where a piece, its number included, can appear.
    Rect PieceFootprint(BoardScene& scene, int item) const;
    // Where a label of number at the board point (x, y, z) can appear,
    // shifted shift device pixels to the right.
    Rect LabelFootprint(float x, float y, float z, int number, int scale, int shift) const;
    // By piece item from first up to end, the parts that can reach into
    // area (see Board::DrawPieceLayer); the current piece whole or not at all.
    std::vector<std::vector<bool>> PartsMeeting(BoardScene& scene, int first, int end, const Rect& area) const;
    Rect HintFootprint(BoardScene& scene, const std::vector<int>& hint) const;
    std::vector<float> DescribeCurrent(BoardScene& scene) const;
    Rect Whole() const { return Rect{viewport[0], viewport[1], viewport[0] + viewport[2], viewport[1] + viewport[3]}; }
    // Every layer from the current piece on, inside area.
    void DrawChanged(BoardScene& scene, const Rect& area);
    // The spheres whose light differs from the first copy, inside area.
    void RedrawLitVertices(BoardScene& scene, const Rect& area);
    void Remember(BoardScene& scene);

    bool supported = false;
    bool valid = false;
    std::vector<float> cachedKey;
    std::vector<float> lastKey;
    ScreenCopy below;              // every layer drawn before the current piece
    ScreenCopy last;               // the last frame
    int split = 0;                 // item of the current piece: the first one drawn again
    std::vector<int> belowStates;  // of the vertices, as in the first copy
    std::vector<int> lastStates;   // of the vertices, as in the last frame
    std::vector<int> lastHint;
    Rect lastCurrent;  // where the current piece was in the last frame
    std::vector<float> lastCurrentKey;
    std::vector<Rect> vertexFootprints;
    std::vector<Rect> triaFootprints;  // outline and label of each tria
    // By piece item, of each part with its links; none for the current piece
    // and for a piece caught halfway through a turn-over.
    std::vector<std::vector<Rect>> partFootprints;
    // Whether the framebuffer still holds the last frame drawn here.
    bool frameKept = false;
    double modelview[16] = {};
    double projection[16] = {};
    int viewport[4] = {};
    long framesDrawn = 0;
    long copiesTaken = 0;
};

}  // namespace ostrel
