// BoardScene: the scene of a game view (a root holding the camera, the light
// and the board) and the steps by which a view sizes it, draws a frame of it
// and picks in it. It assumes that some OpenGL context is current and never
// makes one: the Qt game view, ostrel-cli and the tests each bring their own.
#pragma once

#include <vector>

#include "model/Board.h"
#include "render/Camera.h"
#include "render/RenderMode.h"
#include "render/SceneNode.h"
#include "scene/LayerCache.h"

namespace ostrel {

class BoardScene {
public:
    // Entries of the selection buffer: 25 hit records of one name each.
    static constexpr int kSelectBufferSize = 100;

    struct PickResult {
        // As glRenderMode answers it: 0 for a miss, negative when the buffer overflowed.
        int hits = 0;
        // The first name of the first hit record: the object drawn first under the
        // pointer. 0 when there is no hit.
        unsigned name = 0;
        // The names of every hit record, in record order.
        std::vector<unsigned> names;
    };

    // Builds the camera, the light at (1, 1, 2) and a board whose turn is
    // boardTurn degrees about the x axis (90: edge-on, as a view starts).
    // Makes no OpenGL call.
    explicit BoardScene(int boardTurn);

    // The baseline state of the current context; once per context. resolver
    // finds the context's functions beyond OpenGL 1.1; without one, every
    // frame is drawn in full.
    void InitGl(GlProcResolver resolver = nullptr);
    // Deletes what the scene keeps in the context, which must be current.
    void ReleaseGl();
    // A new drawable size in pixels: aspect, the board's handle layout and the
    // camera fit; frames and picks use it as their viewport. A width or a
    // height of 0 keeps the previous aspect. Makes no OpenGL call.
    void Size(int width, int height);
    // Size again with the last size, so that a new board height takes effect.
    void RefreshLayout();
    // One frame of the scene in mode, flushed. A Draw frame in which only the
    // current piece, the pieces after it, the hint or the lit vertices changed
    // is put together from a picture of the rest (see LayerCache); the
    // picture is the same as DrawFull's.
    void Draw(RenderMode mode);
    // One frame drawn in full: clear, identity model-view and projection,
    // every layer of the scene in mode, flush.
    void DrawFull(RenderMode mode);
    // Something not of the scene was drawn over the last frame.
    void FrameOverdrawn() { cache.FrameReplaced(); }
    // Whether the last Draw was put together from the picture.
    bool LastFrameFromPicture() const { return lastFromPicture; }
    const LayerCache& Cache() const { return cache; }
    // A selection pass through a 2 x 2 pixel region around the window point
    // (x, y), y growing downwards, in the pixels of the viewport.
    PickResult Pick(double x, double y);

    // Where the point (x, y) of the board plane appears in a window of
    // width x height, y growing downwards, for the board's current turn.
    struct Point {
        double x = 0, y = 0;
    };
    Point BoardToWindow(float x, float y, double windowWidth, double windowHeight) const;

    // Zoom: the fitted picture magnified, at most kMaxZoom times, at least
    // kMinZoom (less than 1 shows more around the board). Fit gives back the
    // picture as the view was sized, which is the same to the last pixel.
    static constexpr float kMinZoom = 0.25f;
    static constexpr float kMaxZoom = 8.0f;
    // Multiplies the zoom by factor (within the limits), keeping the board
    // point under the viewport pixel (x, y), y growing downwards, where it is.
    void ZoomAbout(float factor, double x, double y);
    // Sets the zoom about the middle of what is in sight.
    void SetZoom(float zoom);
    void Fit();
    // The zoom given (within the limits) about the board's centre.
    void FitAbout(float zoom);
    float Zoom() const;
    // Board units per viewport pixel on the board plane facing the viewer:
    // how far the pointer's move drags a piece.
    double BoardUnitsPerPixel() const;
    // What is in sight of the board plane facing the viewer, board units.
    struct Sight {
        float centreX = 0, centreY = 0, width = 0, height = 0;
    };
    Sight InSight() const;

    SceneNode& Root() { return root; }
    Board& GetBoard() { return *board; }
    const Board& GetBoard() const { return *board; }
    Camera& GetCamera() { return *camera; }
    SceneNode& GetLight() { return *light; }
    float Aspect() const { return aspect; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    SceneNode root;
    void SetViewport();

    Camera* camera = nullptr;    // owned by root
    SceneNode* light = nullptr;  // owned by root
    Board* board = nullptr;      // owned by root
    float aspect = 1.0f;
    int width = 0;
    int height = 0;
    LayerCache cache;
    bool lastFromPicture = false;
};

}  // namespace ostrel
