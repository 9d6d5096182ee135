// The caption font: the small sans face in which the band headers of
// the New Game dialog write their captions.
#pragma once

#include <QFont>

namespace ostrel {

// Arial with a character height of 11 pixels, antialiased. Where Arial is not
// installed, Liberation Sans (same metrics) stands in for it.
QFont MakeCaptionFont();

}  // namespace ostrel
