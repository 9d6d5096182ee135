// Piece: a rigid group of the board's own trias. Its home centre (the group
// position) is where it belongs in the solution; in play it lies at location,
// possibly turned over left to right (flipX) and top to bottom (flipY).
#pragma once

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "render/EdgeLink.h"
#include "render/PtrList.h"
#include "render/Rotator.h"
#include "render/SceneGroup.h"
#include "render/Vec3.h"

namespace ostrel {

class Tria;
class TriaLocator;

class Piece : public SceneGroup {
public:
    enum State { Free = 0, Fits = 1, Placed = 2 };

    // Tolerance of the fit test, strictly less than, in board units.
    static constexpr float kFitTolerance = 0.45f;

    // boardTrias: where the fit test looks for the board's trias.
    Piece(const PtrList<Tria>& parts, const TriaLocator* boardTrias, std::uint8_t number);

    void Place(float posx, float posy, int flipx, int flipy);
    Vec3 PartLocation(const Tria& part) const;
    void MoveBy(float dx, float dy);
    void Release();
    void FitTest();
    void Drop();
    void Select() { selected = 1; }
    void Deselect() { selected = 0; }
    bool FlipStepX() { return flipX.FlipStep(); }
    bool FlipStepY() { return flipY.FlipStep(); }

    void Render(RenderMode mode) override;
    // Only the parts shown (by part item) and the links that touch one of
    // them: what a frame redrawn in part needs of a piece that lies partly
    // inside it. The pixels of the parts drawn are those of a whole Render.
    void RenderParts(RenderMode mode, const std::vector<bool>& shown);
    void Write(std::ostream& stream) const override;
    void ApplyMaterial() const;

    const Vec3& HomeCentre() const { return position; }

    Rotator flipX;
    Rotator flipY;
    Vec3 location;
    Vec3 snap;
    std::uint8_t number;
    int state = Free;
    int selected = 0;
    // The piece a hint names: it glows as the current piece does.
    int named = 0;
    PtrList<Tria> parts;
    const TriaLocator* boardTrias;
    PtrList<Tria> cover;
    OwnedList<EdgeLink> links;
    // For each link, in order, the items of the two parts whose edge it joins.
    std::vector<std::pair<int, int>> linkParts;

private:
    void Draw(RenderMode mode, const std::vector<bool>* shown);

    // The fit test's matches for one part, by board order; kept to save
    // allocating at every mouse move.
    std::vector<std::pair<int, Tria*>> matches;
};

}  // namespace ostrel
