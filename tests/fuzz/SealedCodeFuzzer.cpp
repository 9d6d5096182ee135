// Fuzz target for what a puzzle code holds, past its check digits: the bytes
// are the payload's bits, which are written as a code and sealed with the
// check digits they need, so that every mutation reaches the decoder's
// reading of the board, the pieces and the starts. Nothing may crash; a code
// that is taken must give a document the problem finder passes, as a file
// must, and one refused for its problems must hold a puzzle the finder
// faults.
//
// The input: the first byte's low three bits say how many bits of the last
// byte are left over; the other bytes are the bits, highest first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/Base58Text.h"
#include "document/PuzzleCode.h"
#include "document/PuzzleProblems.h"
#include "document/PuzzleReader.h"
#include "model/Board.h"

namespace {

std::vector<std::string> ProblemsOf(const std::string& document, ostrel::Board& board)
{
    ostrel::PuzzleReader reader(&board);
    reader.LoadText(document);
    return ostrel::PuzzleProblems::Find(board, reader.GetReport());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::vector<bool> bits;
    for (std::size_t i = 1; i < size; ++i)
        for (int k = 7; k >= 0; --k)
            bits.push_back(((data[i] >> k) & 1) != 0);
    bits.resize(bits.size() - std::min<std::size_t>(bits.size(), data[0] & 7u));

    std::string code = std::string(ostrel::PuzzleCode::kMark) + ostrel::PuzzleCode::kVersion +
                       ostrel::Base58Text::FromBits(bits);
    code += ostrel::PuzzleCode::CheckDigits(code);
    const ostrel::PuzzleCode::Decoded decoded = ostrel::PuzzleCode::Decode(code);

    if (decoded.ok) {
        // Taken: a puzzle a file could be played with, whole.
        ostrel::Board board;
        if (!ProblemsOf(decoded.document, board).empty() || !board.Rows() || board.pieces.Count() == 0 ||
            !decoded.problems.empty())
            std::abort();
        const ostrel::PuzzleCode::Encoded again = ostrel::PuzzleCode::Encode(decoded.puzzle);
        // Its start order may not be the one the encoder picks; the puzzle is the same.
        if (!again.ok || ostrel::PuzzleCode::Decode(again.code).puzzle != decoded.puzzle)
            std::abort();
        return 0;
    }
    // Refused: said why, and nothing to load.
    if (decoded.error.empty() || !decoded.document.empty())
        std::abort();
    if (!decoded.problems.empty()) {
        // Refused for its problems: the finder says the same of the puzzle held.
        ostrel::Board board;
        if (ProblemsOf(decoded.puzzle.Document(), board) != decoded.problems)
            std::abort();
    }
    return 0;
}
