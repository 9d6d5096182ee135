// Fuzz target for puzzle codes: any bytes are read as a code and, as well,
// as a document whose puzzle is then written as a code. Nothing may crash; a
// code that is read must give a document the reader takes, and a puzzle
// written as a code must come back from it unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "document/PuzzleCode.h"
#include "document/PuzzleReader.h"
#include "model/Board.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const ostrel::PuzzleCode::Decoded decoded = ostrel::PuzzleCode::Decode(bytes);
    if (decoded.ok) {
        ostrel::Board board;
        if (!ostrel::PuzzleReader(&board).LoadText(decoded.document) || !board.Rows())
            std::abort();
        const auto again = ostrel::PuzzleCode::Encode(decoded.puzzle);
        if (!again.ok || ostrel::PuzzleCode::Decode(again.code).puzzle != decoded.puzzle)
            std::abort();
    } else if (decoded.error.empty() || !decoded.document.empty()) {
        std::abort();
    }

    ostrel::Board board;
    ostrel::PuzzleReader(&board).LoadText(bytes);
    const ostrel::PuzzleCode::Encoded encoded = ostrel::PuzzleCode::Encode(board);
    if (encoded.ok) {
        ostrel::PuzzleDescription described;
        std::string reason;
        if (!ostrel::PuzzleDescription::FromBoard(board, described, reason))
            std::abort();
        const ostrel::PuzzleCode::Decoded back = ostrel::PuzzleCode::Decode(encoded.code);
        if (!back.ok || back.puzzle != described)
            std::abort();
    }
    return 0;
}
