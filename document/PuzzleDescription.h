// PuzzleDescription: a puzzle as plain values, the way a saved game holds it:
// the board's size and HEIGHT, and each piece's trias, start location and
// turn-overs, decimals in whole tenths. Taken from a board, or built by the
// designer, and written as an ordinary puzzle document.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ostrel {

class Board;

class PuzzleDescription {
public:
    struct PieceStart {
        std::vector<int> trias;  // indices, ascending
        std::int64_t x = 0;      // location, in tenths of a board unit
        std::int64_t y = 0;
        bool flipX = false;
        bool flipY = false;
        bool operator==(const PieceStart&) const = default;
    };

    // Values beyond this many tenths (a hundred thousand board units) are no
    // puzzle a player can see; they are refused rather than rounded.
    static constexpr std::int64_t kMaxTenths = 1000000;

    int rows = 0;
    int cols = 0;
    std::int64_t height = 0;  // tenths
    std::vector<PieceStart> pieces;

    bool operator==(const PuzzleDescription&) const = default;

    // The puzzle on the board as the writer would save it. False, with a
    // reason for the player, when the board holds no puzzle (no lattice of a
    // size the game reads) or a value out of range.
    static bool FromBoard(const Board& board, PuzzleDescription& out, std::string& reason);

    // The document, in the writer's format (CR LF line ends); each piece's
    // PART elements in ascending order.
    std::string Document() const;

    // Whether the values make a document: an admitted size, every index on
    // the board and in no two pieces, values within kMaxTenths, at most as
    // many pieces as a board holds.
    bool IsValid() const;

    // The value as the writer writes it, in tenths; false beyond kMaxTenths.
    static bool TenthsOf(float value, std::int64_t& tenths);
    // The writer's text for a value in tenths: 9.0, -2.9, 0.0.
    static std::string DecimalText(std::int64_t tenths);
};

}  // namespace ostrel
