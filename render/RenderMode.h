// The passes in which a scene is rendered.
#pragma once

namespace ostrel {

enum class RenderMode : int {
    Draw = 0,     // full drawing in the game view
    Pick = 1,     // selection pass: only flip handles and pieces, under their names
    Preview = 3,  // New Game preview: no flip handles, pieces keep turning
};

}  // namespace ostrel
