// The game view's cursor: a reticle, a small white circle crossed by a white
// horizontal and a white vertical line, all outlined in black, in the top left
// 17 x 17 pixels of a 32 x 32 cursor whose hot spot is the reticle's centre.
#pragma once

#include <QCursor>
#include <QImage>

namespace ostrel {

// The cursor image: white, black and fully transparent pixels only.
QImage ReticleImage();
// Needs the GUI application object.
QCursor MakeReticleCursor();

inline constexpr int kReticleSize = 17;
inline constexpr int kReticleHotSpot = 8;

}  // namespace ostrel
