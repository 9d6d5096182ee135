#include "document/PuzzleCode.h"

#include <algorithm>
#include <array>
#include <utility>

#include "document/Base58Text.h"
#include "document/BitReader.h"
#include "document/BitWriter.h"
#include "document/PuzzleProblems.h"
#include "document/PuzzleReader.h"
#include "model/Board.h"

namespace ostrel {

namespace {

// The layout of version 1, after the mark:
//   board size      3 bits, an item of kSizes
//   HEIGHT          signed, order kHeightOrder, in tenths
//   piece count     order kCountOrder
//   the trias       one symbol each, in reading order (below)
//   start order k   4 bits
//   each piece      FLIPX, FLIPY, then POSX and POSY signed of order k, in tenths
// and then kCheckDigits digits of a CRC-32 of the text before them.
constexpr std::array<std::pair<int, int>, 8> kSizes = {
    {{2, 8}, {6, 2}, {6, 4}, {6, 6}, {6, 8}, {6, 18}, {10, 12}, {14, 4}}};
constexpr int kSizeBits = 3;
constexpr int kHeightOrder = 8;
constexpr int kCountOrder = 3;
constexpr int kOrderBits = 4;

// The trias in reading order: row by row from the top, left to right. Each
// shares an edge with the one before it in its row (left) and a downward
// tria shares its top edge with an upward tria of the row above (up), so a
// tria is most often told by "as left" or "as up".
struct ScanItem {
    int index = 0;
    int left = -1;  // reading positions, -1 for none
    int up = -1;
};

std::vector<ScanItem> ReadingOrder(int rows, int cols)
{
    std::vector<ScanItem> order;
    std::vector<int> position(std::size_t(2 * rows * cols) + 1, -1);
    for (int r = 0; r < rows; ++r) {
        for (int j = 0; j < cols; ++j) {
            const int down = r * cols + j + 1;
            const int upward = rows * cols + r * cols + j + 1;
            for (int index : (r % 2 == 0) ? std::array<int, 2>{down, upward} : std::array<int, 2>{upward, down}) {
                ScanItem item;
                item.index = index;
                if (j > 0 || index != ((r % 2 == 0) ? down : upward))
                    item.left = int(order.size()) - 1;
                if (index == down && r > 0)
                    item.up = position[std::size_t(rows * cols + (r - 1) * cols + j + 1)];
                position[std::size_t(index)] = int(order.size());
                order.push_back(item);
            }
        }
    }
    return order;
}

// What a tria's symbol can say, in the order of their codes' lengths.
enum class Symbol { AsLeft, AsUp, NewPiece, Other };

std::vector<Symbol> Choices(const ScanItem& item)
{
    std::vector<Symbol> choices;
    if (item.left >= 0)
        choices.push_back(Symbol::AsLeft);
    if (item.up >= 0)
        choices.push_back(Symbol::AsUp);
    choices.push_back(Symbol::NewPiece);
    choices.push_back(Symbol::Other);
    return choices;
}

std::uint32_t Crc32(std::string_view text)
{
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char c : text) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

int SizeItem(int rows, int cols)
{
    for (std::size_t i = 0; i < kSizes.size(); ++i)
        if (kSizes[i].first == rows && kSizes[i].second == cols)
            return int(i);
    return -1;
}

// Labels by tria index: the piece's number from 1, 0 for a tria of no piece.
// Piece numbers appear by "new piece" in reading order, each as its place
// among the numbers not yet seen; a label seen before, but neither left nor
// up, as its place among the labels seen so far (0 always among them).
void WriteTrias(BitWriter& out, const PuzzleDescription& puzzle)
{
    std::vector<int> label(std::size_t(2 * puzzle.rows * puzzle.cols) + 1, 0);
    for (std::size_t p = 0; p < puzzle.pieces.size(); ++p)
        for (int index : puzzle.pieces[p].trias)
            label[std::size_t(index)] = int(p) + 1;
    std::vector<int> unseen, seen{0};
    for (std::size_t p = 1; p <= puzzle.pieces.size(); ++p)
        unseen.push_back(int(p));

    const std::vector<ScanItem> order = ReadingOrder(puzzle.rows, puzzle.cols);
    for (const ScanItem& item : order) {
        const int mine = label[std::size_t(item.index)];
        const std::vector<Symbol> choices = Choices(item);
        auto say = [&](Symbol s) {
            out.WriteChoice(int(std::find(choices.begin(), choices.end(), s) - choices.begin()), int(choices.size()));
        };
        if (item.left >= 0 && label[std::size_t(order[std::size_t(item.left)].index)] == mine) {
            say(Symbol::AsLeft);
        } else if (item.up >= 0 && label[std::size_t(order[std::size_t(item.up)].index)] == mine) {
            say(Symbol::AsUp);
        } else if (auto at = std::find(unseen.begin(), unseen.end(), mine); at != unseen.end()) {
            say(Symbol::NewPiece);
            out.Write(std::uint64_t(at - unseen.begin()), BitWriter::BitsFor(unseen.size()));
            unseen.erase(at);
            seen.insert(std::upper_bound(seen.begin(), seen.end(), mine), mine);
        } else {
            say(Symbol::Other);
            const auto place = std::lower_bound(seen.begin(), seen.end(), mine);
            out.Write(std::uint64_t(place - seen.begin()), BitWriter::BitsFor(seen.size()));
        }
    }
}

bool ReadTrias(BitReader& in, PuzzleDescription& puzzle)
{
    const std::vector<ScanItem> order = ReadingOrder(puzzle.rows, puzzle.cols);
    std::vector<int> label(order.size() + 1, 0);
    std::vector<int> unseen, seen{0};
    for (std::size_t p = 1; p <= puzzle.pieces.size(); ++p)
        unseen.push_back(int(p));
    for (const ScanItem& item : order) {
        const std::vector<Symbol> choices = Choices(item);
        int choice = 0;
        if (!in.ReadChoice(int(choices.size()), choice))
            return false;
        int mine = 0;
        std::uint64_t at = 0;
        switch (choices[std::size_t(choice)]) {
        case Symbol::AsLeft:
            mine = label[std::size_t(order[std::size_t(item.left)].index)];
            break;
        case Symbol::AsUp:
            mine = label[std::size_t(order[std::size_t(item.up)].index)];
            break;
        case Symbol::NewPiece:
            if (unseen.empty() || !in.Read(BitWriter::BitsFor(unseen.size()), at) || at >= unseen.size())
                return false;
            mine = unseen[std::size_t(at)];
            unseen.erase(unseen.begin() + std::ptrdiff_t(at));
            seen.insert(std::upper_bound(seen.begin(), seen.end(), mine), mine);
            break;
        case Symbol::Other:
            if (!in.Read(BitWriter::BitsFor(seen.size()), at) || at >= seen.size())
                return false;
            mine = seen[std::size_t(at)];
            break;
        }
        label[std::size_t(item.index)] = mine;
    }
    // Reading order visits every index once; ascending order is the index's.
    for (std::size_t index = 1; index < label.size(); ++index)
        if (label[index] > 0)
            puzzle.pieces[std::size_t(label[index] - 1)].trias.push_back(int(index));
    return true;
}

std::vector<std::string> ProblemsOf(const std::string& document)
{
    Board board;
    PuzzleReader reader(&board);
    reader.LoadText(document);
    return PuzzleProblems::Find(board, reader.GetReport());
}

int BestStartOrder(const PuzzleDescription& puzzle)
{
    int best = 0;
    long bestLength = -1;
    for (int k = 0; k < (1 << kOrderBits); ++k) {
        long length = 0;
        for (const PuzzleDescription::PieceStart& p : puzzle.pieces)
            length += BitWriter::ExpGolombLength(BitWriter::ZigZag(p.x), k) +
                      BitWriter::ExpGolombLength(BitWriter::ZigZag(p.y), k);
        if (bestLength < 0 || length < bestLength) {
            best = k;
            bestLength = length;
        }
    }
    return best;
}

}  // namespace

PuzzleCode::Encoded PuzzleCode::Encode(const Board& board)
{
    PuzzleDescription puzzle;
    Encoded out;
    if (!PuzzleDescription::FromBoard(board, puzzle, out.error))
        return out;
    return Encode(puzzle);
}

PuzzleCode::Encoded PuzzleCode::Encode(const PuzzleDescription& puzzle)
{
    Encoded out;
    if (!puzzle.IsValid()) {
        out.error = "the puzzle cannot be written as a code";
        return out;
    }
    BitWriter bits;
    bits.Write(std::uint64_t(SizeItem(puzzle.rows, puzzle.cols)), kSizeBits);
    bits.WriteSigned(puzzle.height, kHeightOrder);
    bits.WriteExpGolomb(puzzle.pieces.size(), kCountOrder);
    WriteTrias(bits, puzzle);
    const int k = BestStartOrder(puzzle);
    bits.Write(std::uint64_t(k), kOrderBits);
    for (const PuzzleDescription::PieceStart& p : puzzle.pieces) {
        bits.WriteBit(p.flipX);
        bits.WriteBit(p.flipY);
        bits.WriteSigned(p.x, k);
        bits.WriteSigned(p.y, k);
    }
    std::string text = std::string(kMark) + kVersion + Base58Text::FromBits(bits.Bits());
    text += CheckDigits(text);
    out.ok = true;
    out.code = std::move(text);
    return out;
}

std::string PuzzleCode::CheckDigits(std::string_view text)
{
    return Base58Text::FixedWidth(Crc32(text), kCheckDigits);
}

PuzzleCode::Decoded PuzzleCode::Decode(std::string_view given)
{
    Decoded out;
    std::string text;
    for (char c : given) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        if (text.size() > kMaxLength) {
            out.error = "this is too long to be a puzzle code";
            return out;
        }
        text.push_back(c);
    }
    const std::string mark = std::string(kMark) + kVersion;
    if (text.empty()) {
        out.error = "the code is empty";
        return out;
    }
    if (text.compare(0, std::string_view(kMark).size(), kMark) != 0) {
        out.error = "this is not an Ostrel puzzle code: a code starts with " + mark;
        return out;
    }
    if (text.size() > mark.size() - 1 && text[mark.size() - 1] != kVersion) {
        out.error = "this code is of a kind this version of Ostrel does not read (it reads codes that start with " +
                    mark + ")";
        return out;
    }
    for (std::size_t i = mark.size(); i < text.size(); ++i) {
        if (!Base58Text::IsDigit(text[i])) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            const std::string shown = c >= 0x21 && c < 0x7f ? "'" + std::string(1, char(c)) + "'" : "a character";
            out.error = "the code is mistyped: " + shown + " at character " + std::to_string(i + 1) +
                        " is not in any code (codes hold letters and figures but no 0, O, I or l)";
            return out;
        }
    }
    if (text.size() < mark.size() + 1 + kCheckDigits) {
        out.error = "the code is too short: part of it is missing";
        return out;
    }
    const std::size_t bodyEnd = text.size() - kCheckDigits;
    std::uint64_t check = 0;
    if (!Base58Text::FromFixedWidth(std::string_view(text).substr(bodyEnd), check) ||
        check != Crc32(std::string_view(text).substr(0, bodyEnd))) {
        out.error = "the code is mistyped or incomplete: its last characters do not match the rest";
        return out;
    }

    const std::string damaged = "the code is damaged: it does not describe a puzzle";
    std::vector<bool> bits;
    if (!Base58Text::ToBits(std::string_view(text).substr(mark.size(), bodyEnd - mark.size()), bits)) {
        out.error = damaged;
        return out;
    }
    BitReader in(bits);
    PuzzleDescription puzzle;
    std::uint64_t size = 0, count = 0, order = 0;
    in.Read(kSizeBits, size);
    in.ReadSigned(kHeightOrder, puzzle.height);
    in.ReadExpGolomb(kCountOrder, count);
    if (in.Failed() || size >= kSizes.size() || count > std::uint64_t(Board::kMaxPieces)) {
        out.error = damaged;
        return out;
    }
    puzzle.rows = kSizes[size].first;
    puzzle.cols = kSizes[size].second;
    puzzle.pieces.resize(count);
    if (!ReadTrias(in, puzzle)) {
        out.error = damaged;
        return out;
    }
    in.Read(kOrderBits, order);
    for (PuzzleDescription::PieceStart& p : puzzle.pieces) {
        in.ReadBit(p.flipX);
        in.ReadBit(p.flipY);
        in.ReadSigned(int(order), p.x);
        in.ReadSigned(int(order), p.y);
    }
    if (in.Failed() || !in.AtEnd() || !puzzle.IsValid()) {
        out.error = damaged;
        return out;
    }
    // The check digits say the code came as it was made, not that what it
    // was made from can be played: the document is read as a file would be.
    std::string document = puzzle.Document();
    out.puzzle = std::move(puzzle);
    out.problems = ProblemsOf(document);
    if (!out.problems.empty()) {
        out.error = "the puzzle in the code cannot be played: " + PuzzleProblems::Join(out.problems);
        return out;
    }
    out.ok = true;
    out.document = std::move(document);
    return out;
}

}  // namespace ostrel
