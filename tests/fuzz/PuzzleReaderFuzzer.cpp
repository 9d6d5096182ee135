// Fuzz target for the puzzle reader: any bytes are read as a saved game, played
// with a few operations the bytes choose, written, and read back. Nothing may
// crash, and the written document must give back the same pieces.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "document/PuzzleReader.h"
#include "model/Board.h"

namespace {

std::vector<std::vector<int>> PartsOf(const ostrel::Board& board)
{
    std::vector<std::vector<int>> parts;
    for (ostrel::Piece* piece : board.pieces) {
        parts.emplace_back();
        for (ostrel::Tria* t : piece->parts)
            parts.back().push_back(t->index);
    }
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ostrel::RecordingNotifier notes;
    ostrel::Board board;
    board.SetNotifier(&notes);
    ostrel::PuzzleReader reader(&board);
    reader.LoadText(bytes);

    // A short game steered by the input's last bytes.
    for (std::size_t i = size > 16 ? size - 16 : 0; i < size; ++i) {
        const std::uint8_t b = data[i];
        switch (b % 6) {
        case 0:
            board.SelectPiece(b / 6 % 16 - 5);
            break;
        case 1:
            board.Drag(float(int(b) - 128) / 16.0f, float(int(b % 7) - 3) / 2.0f);
            break;
        case 2:
            board.Drop();
            break;
        case 3:
            while (board.FlipStepX()) {}
            break;
        case 4:
            while (board.FlipStepY()) {}
            break;
        case 5:
            board.IsSolved();
            break;
        }
    }

    std::ostringstream written;
    board.Write(written);
    ostrel::Board again;
    ostrel::PuzzleReader(&again).LoadText(written.str());
    if (again.Rows() != board.Rows() || again.Cols() != board.Cols() || PartsOf(again) != PartsOf(board))
        std::abort();
    return 0;
}
