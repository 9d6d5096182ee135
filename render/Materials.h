// Material colours (RGBA). Every lit object sets its material just before it
// draws; the alpha of 0.5 becomes translucency under the additive blend.
#pragma once

namespace ostrel::material {

using Rgba = float[4];

inline constexpr float kPieceShininess = 80.0f;
inline constexpr Rgba kPieceBlack = {0.0f, 0.0f, 0.0f, 0.5f};
inline constexpr Rgba kPieceBlue = {0.0f, 0.0f, 1.0f, 0.5f};
inline constexpr Rgba kPieceDarkBlue = {0.0f, 0.0f, 0.5f, 0.5f};
inline constexpr Rgba kPieceGreen = {0.0f, 1.0f, 0.0f, 0.5f};
inline constexpr Rgba kPieceDarkGreen = {0.0f, 0.5f, 0.0f, 0.5f};
inline constexpr Rgba kPieceDarkRed = {0.5f, 0.0f, 0.0f, 0.5f};

inline constexpr float kVertexShininess = 3.0f;
inline constexpr Rgba kVertexBlack = {0.0f, 0.0f, 0.0f, 0.5f};
inline constexpr Rgba kVertexOrange = {0.8f, 0.5f, 0.0f, 0.5f};
inline constexpr Rgba kVertexOlive = {0.5f, 0.5f, 0.0f, 0.5f};
inline constexpr Rgba kVertexLightGrey = {0.8f, 0.8f, 0.8f, 0.5f};
inline constexpr Rgba kVertexGrey = {0.5f, 0.5f, 0.5f, 0.5f};

inline constexpr Rgba kHandleBlack = {0.0f, 0.0f, 0.0f, 0.5f};
inline constexpr Rgba kHandleRed = {1.0f, 0.0f, 0.0f, 0.5f};

inline constexpr Rgba kSurfaceWhite = {1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Rgba kSurfaceBlack = {0.0f, 0.0f, 0.0f, 1.0f};

inline constexpr float kGridColour[3] = {1.0f, 1.0f, 0.0f};
inline constexpr float kLabelColour[3] = {0.0f, 1.0f, 1.0f};
inline constexpr float kPieceLabelColour[3] = {1.0f, 1.0f, 1.0f};
// The glow of the piece a hint names, brighter than the current piece's.
inline constexpr Rgba kPieceNamedGlow = {0.55f, 0.4f, 0.0f, 0.5f};
// The hint mark: a colour nothing else on the board has.
inline constexpr Rgba kHintFill = {1.0f, 0.0f, 1.0f, 0.7f};
inline constexpr float kHintOutline[3] = {1.0f, 0.0f, 1.0f};

}  // namespace ostrel::material
