/*
 * Tests puzzle codes: PuzzleCode::Encode turns a Board or a PuzzleDescription into a short text
 * that starts with OS1, and Decode turns that text back into a description, a document the reader
 * loads, or a refusal with a reason. Helpers load built-in levels through PuzzleReader and
 * describe boards with PuzzleDescription::FromBoard. They also run PuzzleProblems::Find on a
 * document, and Decode's verdict on playability must match that list. A seeded generator builds
 * random puzzles, unplayable ones included, to check that the layout comes back before playability
 * is judged. Lower-level tests cover what a code is built from: BitWriter and BitReader numbers,
 * Base58Text digits, and the tenths in which PuzzleDescription keeps values.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "document/Base58Text.h"
#include "document/BitReader.h"
#include "document/BitWriter.h"
#include "document/PuzzleCode.h"
#include "document/PuzzleDescription.h"
#include "document/PuzzleProblems.h"
#include "document/PuzzleReader.h"
#include "model/Board.h"

using namespace ostrel;

namespace {

// Ids of the built-in levels that the round-trip test walks, inclusive at both ends.
constexpr int kFirstLevel = 137;
constexpr int kLastLevel = 148;

// Fails the current test, showing the reason FromBoard gives, when a board cannot be described;
// the test then goes on with the description as it stands.
PuzzleDescription Described(const Board& board)
{
    PuzzleDescription puzzle;
    std::string reason;
    EXPECT_TRUE(PuzzleDescription::FromBoard(board, puzzle, reason)) << reason;
    return puzzle;
}

// Loads the document into a fresh board and returns the problem finder's list, judged together
// with the reader's report; an empty list means the document could be played from a file.
// LoadText's result is ignored, so text that loads badly still gets a verdict.
std::vector<std::string> ProblemsOf(const std::string& document)
{
    Board board;
    PuzzleReader reader(&board);
    reader.LoadText(document);
    return PuzzleProblems::Find(board, reader.GetReport());
}

// A failed load or a failed encode fails the calling test rather than returning an error.
std::string LevelCode(int id)
{
    Board board;
    EXPECT_TRUE(PuzzleReader(&board).LoadResource(id));
    const PuzzleCode::Encoded encoded = PuzzleCode::Encode(board);
    EXPECT_TRUE(encoded.ok) << encoded.error;
    return encoded.code;
}

// A puzzle of any kind the reader takes: pieces grown from random trias
// (connected), with now and then a tria left to no piece, a piece in two
// parts, a piece without trias, far or negative values. Whole: every tria
// in a piece, no piece empty, a HEIGHT in range (still now and then a piece
// in two parts, and far locations).
PuzzleDescription RandomPuzzle(std::mt19937& random, bool whole = false)
{
    // The round-trip test asserts IsValid on every puzzle drawn, so each size here must be one the
    // reader admits.
    static const std::pair<int, int> sizes[] = {{2, 8}, {6, 2}, {6, 4}, {6, 6}, {6, 8}, {6, 18}, {10, 12}, {14, 4}};
    // below(n) draws 0 to n - 1; n must be positive, or the modulo divides by zero.
    auto below = [&](int n) { return int(random() % unsigned(n)); };
    PuzzleDescription puzzle;
    std::tie(puzzle.rows, puzzle.cols) = sizes[below(8)];
    // Each cell holds two trias, so a 2 x 8 board has 32 trias, numbered from 1.
    const int trias = 2 * puzzle.rows * puzzle.cols;
    // Heights are in tenths. A whole puzzle gets 50 to 449 (5.0 to 44.9); otherwise one draw in
    // six spans -1000 to 1000, which reaches 0 and negative heights that the problem finder
    // refuses.
    puzzle.height = below(6) == 0 && !whole ? below(2001) - 1000 : 50 + below(400);

    Board lattice;
    lattice.Build(puzzle.rows, puzzle.cols, 10.0f);
    // Trias that share an edge have centroids about 0.577 apart, others at least 1.
    std::vector<std::vector<int>> neighbours(std::size_t(trias) + 1);
    // A squared distance below 0.4 separates edge neighbours (0.577 squared is about 0.333) from
    // all other trias (at least 1). Indices start at 1, so slot 0 of neighbours stays unused.
    for (Tria* t : lattice.trias)
        for (Tria* other : lattice.trias)
            if (other != t && (other->x - t->x) * (other->x - t->x) + (other->y - t->y) * (other->y - t->y) < 0.4f)
                neighbours[std::size_t(t->index)].push_back(other->index);

    // Puzzles that need not be whole get 0 to 2 pieces one time in eight; otherwise they get 1 to
    // min(60, trias) pieces, so a 2 x 8 board gets at most 32.
    const int pieceCount = below(8) == 0 && !whole ? below(3) : 1 + below(std::min(60, trias));
    // owner[t] is the 1-based number of the piece holding tria t, or 0 for none.
    std::vector<int> owner(std::size_t(trias) + 1, 0);
    std::vector<std::vector<int>> grown(static_cast<std::size_t>(pieceCount));
    for (int p = 1; p <= pieceCount; ++p) {
        // A seed that lands on a tria already owned is dropped and leaves that piece with no
        // trias; this is how empty pieces arise.
        const int seed = 1 + below(trias);
        if (owner[std::size_t(seed)] == 0) {
            owner[std::size_t(seed)] = p;
            grown[std::size_t(p - 1)].push_back(seed);
        }
    }
    // Each pass gives every non-empty piece one try: a random tria of its own, then a random
    // neighbour of that tria. The loop stops on a pass where no piece grew and no tried tria had a
    // free neighbour, so free trias can be left with owner 0 as holes.
    for (bool grew = true; grew;) {
        grew = false;
        for (int p = 1; p <= pieceCount; ++p) {
            auto& mine = grown[std::size_t(p - 1)];
            if (mine.empty())
                continue;
            const auto& next = neighbours[std::size_t(mine[std::size_t(below(int(mine.size())))])];
            const int pick = next[std::size_t(below(int(next.size())))];
            if (owner[std::size_t(pick)] == 0) {
                owner[std::size_t(pick)] = p;
                mine.push_back(pick);
                grew = true;
            } else {
                // A missed pick still keeps the loop going while the tried tria has any free
                // neighbour.
                for (int n : next)
                    grew = grew || owner[std::size_t(n)] == 0;
            }
        }
    }
    // One time in four, 0 to 4 random trias are handed over again. In puzzles that need not be
    // whole, each has one chance in three of becoming a hole; otherwise it goes to a random piece,
    // which can leave that piece or its old owner in two parts.
    if (pieceCount > 0 && below(4) == 0)  // holes and pieces in parts
        for (int k = below(5); k > 0; --k)
            owner[std::size_t(1 + below(trias))] = below(3) == 0 && !whole ? 0 : 1 + below(pieceCount);
    // Pieces are filled in tria order, so each piece's trias come out in ascending order.
    puzzle.pieces.resize(std::size_t(pieceCount));
    for (int index = 1; index <= trias; ++index)
        if (owner[std::size_t(index)] > 0)
            puzzle.pieces[std::size_t(owner[std::size_t(index)] - 1)].trias.push_back(index);
    // Dropping empty pieces renumbers every piece that follows them.
    if (whole)
        std::erase_if(puzzle.pieces, [](const PuzzleDescription::PieceStart& p) { return p.trias.empty(); });
    for (auto& piece : puzzle.pieces) {
        // One piece in twenty may lie anywhere within kMaxTenths of the origin on each axis; the
        // rest stay within 200 tenths (20.0).
        const bool far = below(20) == 0;
        const int reach = far ? int(PuzzleDescription::kMaxTenths) : 200;
        piece.x = below(2 * reach + 1) - reach;
        piece.y = below(2 * reach + 1) - reach;
        piece.flipX = below(2) == 1;
        piece.flipY = below(2) == 1;
    }
    return puzzle;
}

}  // namespace

// Every built-in level comes back from its code as the same puzzle: the same
// size and HEIGHT, the same pieces in the same order with the same trias,
// start locations and turn-overs; and the code of what is read back is the
// same code.
TEST(PuzzleCode, EveryLevelRoundTrips)
{
    for (int id = kFirstLevel; id <= kLastLevel; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        Board original;
        ASSERT_TRUE(PuzzleReader(&original).LoadResource(id));
        const PuzzleCode::Encoded encoded = PuzzleCode::Encode(original);
        ASSERT_TRUE(encoded.ok) << encoded.error;

        // Decode gives both the description and the document text that the reader loads.
        const PuzzleCode::Decoded decoded = PuzzleCode::Decode(encoded.code);
        ASSERT_TRUE(decoded.ok) << decoded.error;
        Board again;
        PuzzleReader reader(&again);
        ASSERT_TRUE(reader.LoadText(decoded.document));
        // The document must name no bad part, that is, no tria out of range and no tria held
        // twice.
        EXPECT_TRUE(reader.GetReport().badParts.empty());
        // Comparing descriptions checks size, height, tria lists, locations and turn-overs all at
        // once.
        EXPECT_EQ(Described(again), Described(original));
        // The description that Decode gives directly must agree with the one read back from its
        // document.
        EXPECT_EQ(decoded.puzzle, Described(original));
        ASSERT_EQ(again.pieces.Count(), original.pieces.Count());
        // Piece states also come back, so a level whose first piece starts at home keeps that
        // piece Placed.
        for (int n = 1; n <= original.pieces.Count(); ++n)
            EXPECT_EQ(again.PieceAt(n)->state, original.PieceAt(n)->state) << "piece " << n;
        // The code depends on the puzzle alone: the board read back encodes to the very same text.
        EXPECT_EQ(PuzzleCode::Encode(again).code, encoded.code);
    }
}

TEST(PuzzleCode, LargestLevelsFitInAChatLine)
{
    // The 10 x 12 levels of 19 pieces, and the 6 x 18 one of 21.
    for (int id : {146, 147, 148}) {
        const std::string code = LevelCode(id);
        // At most 200 characters, each of them a letter or a figure.
        EXPECT_LE(code.size(), 200u) << "level " << id;
        for (char c : code)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << code;
        // rfind from position 0 can only match at the start, which makes this a test of the OS1
        // prefix.
        EXPECT_EQ(code.rfind("OS1", 0), 0u);
    }
}

// The code's layout gives back any puzzle the reader takes; the code is then
// taken exactly when the puzzle could be played from a file, and refused
// with the problem finder's words otherwise.
TEST(PuzzleCode, ThousandRandomPuzzlesRoundTrip)
{
    // A fixed seed makes every run repeat the same thousand puzzles, so the counts checked at the
    // end stay stable.
    std::mt19937 random(20261215);
    int withHoles = 0, withEmptyPiece = 0, far = 0, taken = 0, refused = 0;
    for (int run = 0; run < 1000; ++run) {
        // Even runs draw any puzzle the reader takes; odd runs draw whole ones.
        const PuzzleDescription puzzle = RandomPuzzle(random, run % 2 == 1);
        SCOPED_TRACE("run " + std::to_string(run));
        // IsValid judges layout only: empty pieces, holes and heights such as 0 or -100.0 all pass
        // it.
        ASSERT_TRUE(puzzle.IsValid());
        const PuzzleCode::Encoded encoded = PuzzleCode::Encode(puzzle);
        ASSERT_TRUE(encoded.ok) << encoded.error;
        const PuzzleCode::Decoded decoded = PuzzleCode::Decode(encoded.code);
        // The description is compared even for refused codes, because Decode fills in the puzzle
        // before it judges playability; the layout round-trip is therefore checked on every run.
        ASSERT_EQ(decoded.puzzle, puzzle) << decoded.error << "\n" << encoded.code;

        const std::vector<std::string> problems = ProblemsOf(puzzle.Document());
        // Decode takes a code exactly when the problem finder, run on the same puzzle's document,
        // finds nothing.
        ASSERT_EQ(decoded.ok, problems.empty()) << decoded.error << "\n" << encoded.code;
        if (!decoded.ok) {
            ++refused;
            EXPECT_EQ(decoded.problems, problems);
            EXPECT_EQ(decoded.error, "the puzzle in the code cannot be played: " + PuzzleProblems::Join(problems));
            EXPECT_TRUE(decoded.document.empty());
        } else {
            ++taken;
            EXPECT_TRUE(decoded.problems.empty());
            // The document is byte for byte what PuzzleDescription::Document writes.
            EXPECT_EQ(decoded.document, puzzle.Document());
            // Through the reader and the board, as the game takes it.
            Board board;
            ASSERT_TRUE(PuzzleReader(&board).LoadText(decoded.document));
            const PuzzleDescription read = Described(board);
            // The piece count and each piece's tria list, in order, must survive the reader;
            // locations are left to the re-encoding check that follows.
            ASSERT_EQ(read.pieces.size(), puzzle.pieces.size());
            for (std::size_t p = 0; p < puzzle.pieces.size(); ++p)
                ASSERT_EQ(read.pieces[p].trias, puzzle.pieces[p].trias);
            EXPECT_EQ(PuzzleCode::Decode(PuzzleCode::Encode(read).code).puzzle, read);
        }

        // Counts the unusual cases this run reached: trias left uncovered, empty pieces, and x
        // beyond 100000 tenths, which only far pieces can reach.
        std::size_t covered = 0;
        for (const auto& piece : puzzle.pieces) {
            covered += piece.trias.size();
            withEmptyPiece += piece.trias.empty();
            far += std::abs(piece.x) > 100000;
        }
        withHoles += covered < std::size_t(2 * puzzle.rows * puzzle.cols);
    }
    // The runs did reach the unusual cases, and both answers.
    EXPECT_GT(withHoles, 20);
    EXPECT_GT(withEmptyPiece, 20);
    EXPECT_GT(far, 20);
    EXPECT_GT(taken, 20);
    EXPECT_GT(refused, 20);
}

// Any one character of a code changed to any other is refused, never read
// as some other puzzle.
TEST(PuzzleCode, EverySingleCharacterChangeIsRefused)
{
    // Every Base58 digit, plus characters a code never holds: 0, O, I, l, punctuation, whitespace,
    // a control byte and a byte above 127. Decode passes over whitespace, so a blank put in place
    // of a character drops that character, and the check digits must then fail.
    std::string replacements = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz0OIl-_.+/= \n\t\x7f\xc3";
    std::mt19937 random(7);
    std::string playable;
    // Draws whole puzzles until one gives a code of at least 60 characters that decodes as
    // playable; this random code joins the two level codes.
    while (playable.size() < 60 || !PuzzleCode::Decode(playable).ok)
        playable = PuzzleCode::Encode(RandomPuzzle(random, true)).code;
    const std::string codes[] = {LevelCode(137), LevelCode(146), playable};
    // Counts changed codes; the final check asks for over 20000, so all three codes were walked.
    int tried = 0;
    for (const std::string& code : codes) {
        ASSERT_TRUE(PuzzleCode::Decode(code).ok);
        for (std::size_t at = 0; at < code.size(); ++at) {
            for (char c : replacements) {
                // Putting a character in place of itself would leave the code valid, so that case
                // is skipped.
                if (c == code[at])
                    continue;
                std::string changed = code;
                changed[at] = c;
                // Each changed code must be refused with a reason and no document, whether its
                // alphabet, prefix, length or check digits catch the change.
                const PuzzleCode::Decoded decoded = PuzzleCode::Decode(changed);
                EXPECT_FALSE(decoded.ok) << changed;
                EXPECT_TRUE(decoded.document.empty());
                EXPECT_FALSE(decoded.error.empty());
                ++tried;
            }
        }
    }
    EXPECT_GT(tried, 20000);
}

TEST(PuzzleCode, SaysWhyACodeIsRefused)
{
    // The reasons are checked against level 137's code, changed at chosen places.
    const std::string code = LevelCode(137);
    auto with = [&](std::size_t at, char c) {
        std::string changed = code;
        changed[at] = c;
        return changed;
    };
    // with() takes zero-based positions, but reasons count from one, so index 5 is reported as
    // character 6. Index 2 is the figure after OS, so changing it gives the "kind" reason rather
    // than the prefix one. The prefix is case-sensitive. The all-'2' text lacks OS1 yet is called
    // too long, so length is judged before the prefix. Blank-only text counts as empty. At index
    // 7, 'y' replaces a 'z' so the character always changes.
    const struct Case {
        std::string text;
        std::string reason;
    } cases[] = {
        {"", "the code is empty"},
        {" \r\n", "the code is empty"},
        {"https://example.org/" + code, "this is not an Ostrel puzzle code: a code starts with OS1"},
        {"os1" + code.substr(3), "this is not an Ostrel puzzle code: a code starts with OS1"},
        {with(2, '2'),
         "this code is of a kind this version of Ostrel does not read (it reads codes that start with OS1)"},
        {with(5, '0'),
         "the code is mistyped: '0' at character 6 is not in any code (codes hold letters and figures "
         "but no 0, O, I or l)"},
        {with(9, '\xc3'),
         "the code is mistyped: a character at character 10 is not in any code (codes hold letters "
         "and figures but no 0, O, I or l)"},
        {code.substr(0, 9), "the code is too short: part of it is missing"},
        {with(7, code[7] == 'z' ? 'y' : 'z'),
         "the code is mistyped or incomplete: its last characters do not match the rest"},
        {code.substr(0, code.size() - 1),
         "the code is mistyped or incomplete: its last characters do not match the rest"},
        {code + "2", "the code is mistyped or incomplete: its last characters do not match the rest"},
        {code.substr(1), "this is not an Ostrel puzzle code: a code starts with OS1"},
        {std::string(PuzzleCode::kMaxLength + 2, '2'), "this is too long to be a puzzle code"},
    };
    for (const Case& c : cases) {
        const PuzzleCode::Decoded decoded = PuzzleCode::Decode(c.text);
        EXPECT_FALSE(decoded.ok) << c.text;
        EXPECT_EQ(decoded.error, c.reason) << c.text;
    }
}

TEST(PuzzleCode, SpacesAndLineBreaksInACodeArePassedOver)
{
    // Blanks, tabs and both kinds of line end are dropped wherever they stand; the wraps at 20 and
    // 40 split the code inside its content.
    const std::string code = LevelCode(139);
    const std::string wrapped = "  " + code.substr(0, 20) + "\r\n" + code.substr(20, 20) + " \t" + code.substr(40) +
                                "\n";
    const PuzzleCode::Decoded decoded = PuzzleCode::Decode(wrapped);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.document, PuzzleCode::Decode(code).document);
}

// Codes whose check digits are right but whose content is no puzzle, as
// only someone making codes by hand could write them.
TEST(PuzzleCode, MadeUpContentIsRefusedAsDamaged)
{
    // Builds a code by hand: OS1, the Base58 text of the bits, then check digits computed over
    // that text. Every case below passes the check and is refused only for its content.
    auto codeOf = [](const BitWriter& bits) {
        const std::string text = "OS1" + Base58Text::FromBits(bits.Bits());
        return text + PuzzleCode::CheckDigits(text);
    };
    // Size choice 0 is the 2 x 8 board the comment below assumes; the height is 90 tenths as a
    // signed number of order 8, and the piece count uses Exp-Golomb of order 3.
    auto header = [](int size, int pieces) {
        BitWriter bits;
        bits.Write(std::uint64_t(size), 3);
        bits.WriteSigned(90, 8);
        bits.WriteExpGolomb(std::uint64_t(pieces), 3);
        return bits;
    };
    // A 2 x 8 board of one piece. Its upper row: a new piece (the one unseen,
    // so no more bits), then fifteen times "as left"; its lower row begins
    // with an upward tria, which has no tria on its left nor above it: "a
    // label seen before", label 1 of {0, 1}; then fifteen times "as left".
    auto onePiece = [&](int pieces) {
        BitWriter bits = header(0, pieces);
        bits.WriteChoice(0, 2);
        for (int k = 0; k < 15; ++k)
            bits.WriteChoice(0, 3);
        bits.WriteChoice(1, 2);
        bits.Write(1, 1);
        for (int k = 0; k < 15; ++k)
            bits.WriteBit(false);
        return bits;
    };
    // "Too many pieces" declares 256, one more than the 255 pieces that Board::kMaxPieces gives in
    // the unplayable-puzzle test.
    const struct Case {
        const char* what;
        BitWriter bits;
    } cases[] = {
        {"no bits at all", BitWriter{}},
        {"only the board size",
         [] {
             BitWriter b;
             // Board size alone, with no height and no piece count.
             b.Write(0, 3);
             return b;
         }()},
        {"too many pieces", header(0, 256)},
        {"a new piece where no piece is left",
         [&] {
             // header(0, 0) declares no pieces, yet a new piece is then chosen.
             BitWriter b = header(0, 0);
             b.WriteChoice(0, 2);
             return b;
         }()},
        {"the trias but no starts", onePiece(1)},
        {"one bit too many",
         [&] {
             // A start written in full, with the same fields as the whole case at the end but all
             // zero, followed by one stray bit.
             BitWriter b = onePiece(1);
             b.Write(0, 4);
             b.Write(0, 2);
             b.WriteSigned(0, 0);
             b.WriteSigned(0, 0);
             b.WriteBit(false);
             return b;
         }()},
        {"a location beyond the limit",
         [&] {
             BitWriter b = onePiece(1);
             b.Write(0, 4);
             b.Write(0, 2);
             // x is one tenth beyond kMaxTenths, which IsValid refuses.
             b.WriteSigned(PuzzleDescription::kMaxTenths + 1, 0);
             b.WriteSigned(0, 0);
             return b;
         }()},
    };
    // Whatever the content lacks, the reason is the same single "damaged" text, which does not say
    // which part failed.
    for (const Case& c : cases) {
        const PuzzleCode::Decoded decoded = PuzzleCode::Decode(codeOf(c.bits));
        EXPECT_FALSE(decoded.ok) << c.what;
        EXPECT_EQ(decoded.error, "the code is damaged: it does not describe a puzzle") << c.what;
    }

    // The same way of writing, made whole, is read: the cases above fail for what they lack.
    BitWriter whole = onePiece(1);
    // The one piece's start: a 4-bit field left at 0, the two turn-over bits, then x and y as
    // signed numbers of order 0.
    whole.Write(0, 4);
    whole.Write(2, 2);  // FLIPX only
    // -29 tenths is x = -2.9; y is 20 tenths, 2.0.
    whole.WriteSigned(-29, 0);
    whole.WriteSigned(20, 0);
    const PuzzleCode::Decoded decoded = PuzzleCode::Decode(codeOf(whole));
    ASSERT_TRUE(decoded.ok) << decoded.error;
    ASSERT_EQ(decoded.puzzle.pieces.size(), 1u);
    // Two rows of sixteen give all 32 trias of the 2 x 8 board.
    EXPECT_EQ(decoded.puzzle.pieces[0].trias.size(), 32u);
    EXPECT_EQ(decoded.puzzle.pieces[0].x, -29);
    EXPECT_TRUE(decoded.puzzle.pieces[0].flipX);
    EXPECT_FALSE(decoded.puzzle.pieces[0].flipY);
}

// Codes whose check is right, made from puzzles no file could be played
// with: each is refused with the words ostrel-cli check uses, and nothing is
// left to load. The edges of the HEIGHT range are taken.
TEST(PuzzleCode, APuzzleThatCannotBePlayedIsRefused)
{
    Board level;
    ASSERT_TRUE(PuzzleReader(&level).LoadResource(141));  // 6 x 6, 9 pieces
    // Level 141, as described, is playable; each case changes one thing in a copy of it.
    const PuzzleDescription good = Described(level);
    // Heights are tenths but problems name them as decimals: 10000 is HEIGHT 1000 and is taken,
    // while 10001 is 1000.1 and is refused, so the range taken is 0.1 to 1000.0 inclusive.
    const std::string range = " is not from more than 0 to 1000";
    // An empty problem means the code is taken; otherwise it is only the start of the expected
    // error, because coverage problems go on to list many trias. Resizing to 255 adds 246 empty
    // pieces after the nine, and the problem names them from 10 on.
    const struct Case {
        const char* what;
        void (*change)(PuzzleDescription&);
        std::string problem;  // empty: taken
    } cases[] = {
        {"as made", [](PuzzleDescription&) {}, ""},
        {"HEIGHT 1000", [](PuzzleDescription& p) { p.height = 10000; }, ""},
        {"HEIGHT 0.1", [](PuzzleDescription& p) { p.height = 1; }, ""},
        {"HEIGHT 0", [](PuzzleDescription& p) { p.height = 0; }, "HEIGHT 0" + range},
        {"HEIGHT -5", [](PuzzleDescription& p) { p.height = -50; }, "HEIGHT -5" + range},
        {"HEIGHT 1000.1", [](PuzzleDescription& p) { p.height = 10001; }, "HEIGHT 1000.1" + range},
        {"HEIGHT 100000", [](PuzzleDescription& p) { p.height = PuzzleDescription::kMaxTenths; },
         "HEIGHT 100000" + range},
        {"HEIGHT -100000", [](PuzzleDescription& p) { p.height = -PuzzleDescription::kMaxTenths; },
         "HEIGHT -100000" + range},
        {"no pieces", [](PuzzleDescription& p) { p.pieces.clear(); }, "trias not covered by any piece: 1, 2, "},
        {"a piece missing", [](PuzzleDescription& p) { p.pieces.erase(p.pieces.begin() + 2); },
         "trias not covered by any piece: "},
        {"a piece without trias", [](PuzzleDescription& p) { p.pieces[4].trias.clear(); },
         "piece 5 has no trias; trias not covered by any piece: "},
        {"255 pieces", [](PuzzleDescription& p) { p.pieces.resize(std::size_t(Board::kMaxPieces)); },
         "pieces 10, 11, 12, "},
    };
    for (const Case& c : cases) {
        PuzzleDescription puzzle = good;
        c.change(puzzle);
        // Encode takes unplayable puzzles; playability is judged in Decode.
        const PuzzleCode::Encoded encoded = PuzzleCode::Encode(puzzle);
        ASSERT_TRUE(encoded.ok) << c.what;
        const PuzzleCode::Decoded decoded = PuzzleCode::Decode(encoded.code);
        // Even a refused code gives back the changed puzzle exactly.
        EXPECT_EQ(decoded.puzzle, puzzle) << c.what;
        if (c.problem.empty()) {
            EXPECT_TRUE(decoded.ok) << c.what << ": " << decoded.error;
            EXPECT_FALSE(decoded.document.empty()) << c.what;
            continue;
        }
        EXPECT_FALSE(decoded.ok) << c.what;
        EXPECT_TRUE(decoded.document.empty()) << c.what;
        ASSERT_FALSE(decoded.problems.empty()) << c.what;
        // Prefix match only, because the lists of trias and pieces run long.
        EXPECT_EQ(decoded.error.rfind("the puzzle in the code cannot be played: " + c.problem, 0), 0u)
            << c.what << ": " << decoded.error;
        // The error is the fixed lead-in followed by the joined problem list, and that list must
        // equal what the problem finder says of the puzzle's document.
        EXPECT_EQ(decoded.error, "the puzzle in the code cannot be played: " + PuzzleProblems::Join(decoded.problems))
            << c.what;
        EXPECT_EQ(decoded.problems, ProblemsOf(puzzle.Document())) << c.what;
    }

    // A code of HEIGHT 0 as it was sent round.
    const PuzzleCode::Decoded flat = PuzzleCode::Decode(
        "OS16ZqguVnkaf6fSpqf3EYmSnVKXfxBmwuWAuYwvEJYF8G4gdNgAzgzCAJ9y3cfYh6");
    // A fixed code text pins the layout: if existing codes came to decode differently, this text
    // would no longer read as a puzzle of HEIGHT 0.
    EXPECT_FALSE(flat.ok);
    EXPECT_EQ(flat.error, "the puzzle in the code cannot be played: HEIGHT 0" + range);
}

TEST(PuzzleCode, BoardWithoutAPuzzleHasNoCode)
{
    // A default Board has no puzzle, and Encode refuses it rather than coding an empty one.
    Board empty;
    const PuzzleCode::Encoded encoded = PuzzleCode::Encode(empty);
    EXPECT_FALSE(encoded.ok);
    EXPECT_EQ(encoded.error, "there is no puzzle on the board");

    Board board;
    ASSERT_TRUE(PuzzleReader(&board).LoadResource(137));
    // 2.0e5f is 200000.0, beyond the 100000.0 that TenthsOf takes; the error names the piece by
    // its 1-based number.
    board.PieceAt(2)->location.x = 2.0e5f;
    EXPECT_EQ(PuzzleCode::Encode(board).error, "piece 2 lies too far from the board");
}

TEST(PuzzleDescription, ValuesAreTakenAsTheWriterWritesThem)
{
    // Values round to the nearest tenth: 12.34 gives 123 and -0.06 gives -1, while 0.04 and -0.04
    // both give 0, written without a sign. 100000.0 is the largest value taken; 100000.2, -3.0e9
    // and 1.0e30 are refused.
    const struct Case {
        float value;
        bool ok;
        std::int64_t tenths;
        const char* text;
    } cases[] = {
        {9.0f, true, 90, "9.0"},
        {-2.9f, true, -29, "-2.9"},
        {0.04f, true, 0, "0.0"},
        {-0.04f, true, 0, "0.0"},
        {-0.06f, true, -1, "-0.1"},
        {12.34f, true, 123, "12.3"},
        {99999.9f, true, 999999, "99999.9"},
        {100000.0f, true, 1000000, "100000.0"},
        {100000.2f, false, 0, ""},
        {-3.0e9f, false, 0, ""},
        {1.0e30f, false, 0, ""},
    };
    for (const Case& c : cases) {
        // -7 marks tenths as untouched, so a success must be seen to overwrite it.
        std::int64_t tenths = -7;
        EXPECT_EQ(PuzzleDescription::TenthsOf(c.value, tenths), c.ok) << c.value;
        if (!c.ok)
            continue;
        EXPECT_EQ(tenths, c.tenths) << c.value;
        EXPECT_EQ(PuzzleDescription::DecimalText(tenths), c.text) << c.value;
    }
}

TEST(PuzzleDescription, ValidityTable)
{
    // The good puzzle covers only trias 1, 2, 3 and 32 of 32 and holds an empty piece, yet it is
    // valid: IsValid judges layout, not playability.
    PuzzleDescription good;
    good.rows = 2;
    good.cols = 8;
    good.height = 90;
    good.pieces = {{{1, 2, 3}, 10, -10, false, true}, {{}, 0, 0, false, false}, {{32}, 5, 5, true, true}};
    EXPECT_TRUE(good.IsValid());
    const struct Case {
        const char* what;
        void (*spoil)(PuzzleDescription&);
    } cases[] = {
        {"size not admitted", [](PuzzleDescription& p) { p.rows = 4; }},
        {"tria 0", [](PuzzleDescription& p) { p.pieces[0].trias.push_back(0); }},
        {"tria beyond the board", [](PuzzleDescription& p) { p.pieces[0].trias.push_back(33); }},
        {"tria in two pieces", [](PuzzleDescription& p) { p.pieces[2].trias.push_back(2); }},
        {"tria twice in a piece", [](PuzzleDescription& p) { p.pieces[0].trias.push_back(1); }},
        {"far location", [](PuzzleDescription& p) { p.pieces[1].y = -PuzzleDescription::kMaxTenths - 1; }},
        {"far height", [](PuzzleDescription& p) { p.height = PuzzleDescription::kMaxTenths + 1; }},
        {"too many pieces", [](PuzzleDescription& p) { p.pieces.resize(std::size_t(Board::kMaxPieces) + 1); }},
    };
    for (const Case& c : cases) {
        PuzzleDescription spoilt = good;
        c.spoil(spoilt);
        EXPECT_FALSE(spoilt.IsValid()) << c.what;
        // Encode refuses each spoilt puzzle too.
        EXPECT_FALSE(PuzzleCode::Encode(spoilt).ok) << c.what;
    }
}

TEST(BitCodes, NumbersComeBackAsWritten)
{
    // Small, boundary and large values up to 2^40, written at each order k. Signed values pass
    // through ZigZag before Exp-Golomb, so the expected length is summed from ExpGolombLength of
    // the zigzagged value.
    const std::int64_t values[] = {0, 1, -1, 2, 63, 64, -64, 255, 256, 1000000, -1000000, (std::int64_t(1) << 40)};
    for (int k : {0, 3, 8, 15}) {
        BitWriter out;
        int expected = 0;
        for (std::int64_t v : values) {
            out.WriteSigned(v, k);
            expected += BitWriter::ExpGolombLength(BitWriter::ZigZag(v), k);
        }
        out.WriteChoice(2, 4);
        out.WriteChoice(3, 4);
        out.Write(5, 3);
        // Beyond the numbers, the two choices among four and the 3-bit plain value add nine bits
        // in all.
        ASSERT_EQ(int(out.Bits().size()), expected + 3 + 3 + 3);
        BitReader in(out.Bits());
        for (std::int64_t v : values) {
            std::int64_t read = 0;
            ASSERT_TRUE(in.ReadSigned(k, read));
            EXPECT_EQ(read, v) << "order " << k;
        }
        int choice = 0;
        std::uint64_t plain = 0;
        EXPECT_TRUE(in.ReadChoice(4, choice));
        EXPECT_EQ(choice, 2);
        EXPECT_TRUE(in.ReadChoice(4, choice));
        EXPECT_EQ(choice, 3);
        EXPECT_TRUE(in.Read(3, plain));
        EXPECT_EQ(plain, 5u);
        // After the last value the reader is at its end; one more read fails and leaves Failed
        // set.
        EXPECT_TRUE(in.AtEnd());
        EXPECT_FALSE(in.Read(1, plain));
        EXPECT_TRUE(in.Failed());
    }
    // A run of zeros longer than any written number is refused, not overflowed.
    const std::vector<bool> zeros(200, false);
    BitReader in(zeros);
    std::uint64_t value = 0;
    EXPECT_FALSE(in.ReadExpGolomb(0, value));
    // BitsFor(n) is the number of bits needed to pick one of n: 1 needs none, 2 needs one, and 19
    // and 32 need five, since 16 < 19 <= 32.
    EXPECT_EQ(BitWriter::BitsFor(1), 0);
    EXPECT_EQ(BitWriter::BitsFor(2), 1);
    EXPECT_EQ(BitWriter::BitsFor(19), 5);
    EXPECT_EQ(BitWriter::BitsFor(32), 5);
}

TEST(Base58Text, BitsOfEveryLengthComeBack)
{
    std::mt19937 random(3);
    // Lengths 0 to 299 in three fills. All-zero bits check that leading zeros, which a plain
    // number would lose, come back, and length 0 must round-trip as well.
    for (int length = 0; length < 300; ++length) {
        for (int fill : {0, 1, 2}) {  // all zeros, all ones, random
            std::vector<bool> bits;
            for (int i = 0; i < length; ++i)
                bits.push_back(fill == 2 ? (random() & 1u) != 0 : fill == 1);
            const std::string text = Base58Text::FromBits(bits);
            for (char c : text)
                ASSERT_TRUE(Base58Text::IsDigit(c));
            std::vector<bool> back;
            ASSERT_TRUE(Base58Text::ToBits(text, back));
            ASSERT_EQ(back, bits) << "length " << length;
        }
    }
    std::vector<bool> bits;
    // Empty text is no bit string; since zero bits round-trip, FromBits must write them as some
    // non-empty text.
    EXPECT_FALSE(Base58Text::ToBits("", bits));
    EXPECT_FALSE(Base58Text::ToBits("1", bits));   // the number 0: not even the leading one
    EXPECT_FALSE(Base58Text::ToBits("12", bits));  // a leading zero digit
    EXPECT_FALSE(Base58Text::ToBits("2O", bits));  // O is no digit
    // The characters Base58 leaves out, and separators, are no digits.
    for (char c : std::string("0OIl+/-_ "))
        EXPECT_FALSE(Base58Text::IsDigit(c)) << c;

    // Fixed width pads with '1', the zero digit: 57 is the single digit 'z', and 58 carries to
    // "21". Six digits hold up to 58^6 - 1, which is above 4294967295, the largest 32-bit value.
    const struct Case {
        std::uint64_t value;
        const char* text;
    } fixed[] = {{0, "111111"}, {57, "11111z"}, {58, "111121"}, {4294967295u, "7YXq9G"}};
    for (const Case& c : fixed) {
        EXPECT_EQ(Base58Text::FixedWidth(c.value, 6), c.text);
        std::uint64_t value = 1;
        // value starts at 1, so a result of 0 is seen to be written.
        EXPECT_TRUE(Base58Text::FromFixedWidth(c.text, value));
        EXPECT_EQ(value, c.value);
    }
    std::uint64_t value = 0;
    // Fifteen 'z' digits make 58^15 - 1, which is past 2^64, so the text is refused.
    EXPECT_FALSE(Base58Text::FromFixedWidth("zzzzzzzzzzzzzzz", value));  // beyond 64 bits
}
