#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "document/GameNotes.h"
#include "document/PuzzleReader.h"
#include "model/Board.h"

using namespace ostrel;

namespace {

std::unique_ptr<Board> Loaded(int level)
{
    auto board = std::make_unique<Board>();
    PuzzleReader reader(board.get());
    EXPECT_TRUE(reader.LoadResource(level));
    return board;
}

std::string Written(const Board& board, const GameNotes& notes = {})
{
    std::ostringstream out;
    board.WriteWithAttributes(out, notes.Attributes());
    return out.str();
}

// What a reader makes of text: the board written plainly, and the report.
std::string ReadBack(const std::string& text)
{
    Board board;
    PuzzleReader reader(&board);
    reader.LoadText(text);
    const auto& report = reader.GetReport();
    std::ostringstream out;
    board.Write(out);
    out << report.anyTag << report.boardBuilt << report.sizeRefused << report.badPartCount << report.droppedPieces;
    return out.str();
}

// The BOARD line of a 6 x 2 board with extra attributes, and one piece.
std::string SixByTwoWith(const std::string& attributes)
{
    return "<BOARD NUMROWS=\"6\" NUMCOLS=\"2\" HEIGHT=\"10.0\"" + attributes +
           ">\r\n<PIECE POSX=\"1.0\" POSY=\"2.0\" FLIPX=\"0\" FLIPY=\"1\">\r\n<PART INDEX=\"1\"/>\r\n</PIECE>\r\n"
           "</BOARD>\r\n";
}

}  // namespace

TEST(GameNotes, WrittenNotesReadBackAsWritten)
{
    const std::uint64_t maxSeed = std::numeric_limits<std::uint64_t>::max();
    constexpr int kAny = GameNotes::kAnyGrade;
    struct Case {
        int level;
        GameNotes notes;
    } cases[] = {
        {137, {}},
        {137, {std::nullopt, 0, std::nullopt, kAny}},
        {138, {std::nullopt, 151, std::nullopt, kAny}},
        {138, {GameNotes::Random{6, 2, 5, 4711, kAny, false}, std::nullopt, std::nullopt, kAny}},
        {140, {GameNotes::Random{6, 8, 10, 0, kAny, false}, 3599, std::nullopt, kAny}},
        {140, {GameNotes::Random{6, 8, 96, maxSeed, kAny, false}, GameNotes::kMaxSecondsPlayed, std::nullopt, kAny}},
        // A graded random puzzle, one asked to be unique, a day's puzzle.
        {140, {GameNotes::Random{6, 8, 10, 12, 2, false}, 30, std::nullopt, 1}},
        {140, {GameNotes::Random{6, 8, 10, 12, kAny, true}, std::nullopt, std::nullopt, 3}},
        {143, {std::nullopt, 45, 20'800, 0}},
        {143, {std::nullopt, std::nullopt, GameNotes::kMaxDay, GameNotes::kMaxGrade}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " notes " << c.notes.Attributes());
        EXPECT_EQ(GameNotes::Read(Written(*Loaded(c.level), c.notes)), c.notes);
    }
}

TEST(GameNotes, NoNotesWriteTheBoardAsBefore)
{
    for (int level = 137; level <= 148; ++level) {
        std::ostringstream plain;
        const auto board = Loaded(level);
        board->Write(plain);
        EXPECT_EQ(Written(*board), plain.str()) << level;
    }
}

TEST(GameNotes, AFileWithNotesReadsToTheSameBoardAsWithout)
{
    for (int level = 137; level <= 148; ++level) {
        const auto board = Loaded(level);
        const GameNotes notes{GameNotes::Random{board->Rows(), board->Cols(), board->pieces.Count(), 987654321,
                                                GameNotes::kAnyGrade, false},
                              12345, std::nullopt, GameNotes::kAnyGrade};
        const std::string with = Written(*board, notes);
        ASSERT_NE(with, Written(*board)) << level;
        EXPECT_EQ(ReadBack(with), ReadBack(Written(*board))) << level;
    }
}

TEST(GameNotes, JunkNotesAreLeftOutAndTheBoardStillReads)
{
    struct Case {
        const char* attributes;
        bool random;  // the random note survives
        bool played;  // the time survives
    } cases[] = {
        {R"( RANDOMROWS="6" RANDOMCOLS="2" RANDOMCOUNT="5" SEED="9" PLAYED="60")", true, true},
        {R"( randomrows="6" randomcols="2" randomcount="5" seed="9" played="60")", true, true},
        {R"( RANDOMROWS="6" RANDOMCOLS="4" RANDOMCOUNT="5" SEED="9")", false, false},   // another size
        {R"( RANDOMROWS="6" RANDOMCOLS="2" RANDOMCOUNT="0" SEED="9")", false, false},   // no pieces
        {R"( RANDOMROWS="6" RANDOMCOLS="2" RANDOMCOUNT="25" SEED="9")", false, false},  // more than trias
        {R"( RANDOMROWS="6" RANDOMCOLS="2" RANDOMCOUNT="5")", false, false},            // no seed
        {R"( RANDOMROWS="6" RANDOMCOLS="2" RANDOMCOUNT="5" SEED="-9")", false, false},
        {R"( RANDOMROWS="6" RANDOMCOLS="2" RANDOMCOUNT="5" SEED="+9")", false, false},
        {R"( RANDOMROWS="6" RANDOMCOLS="2" RANDOMCOUNT="5" SEED="18446744073709551616")", false, false},
        {R"( RANDOMROWS="6" RANDOMCOLS="2" RANDOMCOUNT="5" SEED="9x")", false, false},
        {R"( RANDOMROWS="6" RANDOMCOLS="2" RANDOMCOUNT="5" XSEED="9")", false, false},  // not the name
        {R"( RANDOMROWS="6" RANDOMCOLS="2" RANDOMCOUNT="5" SEED=9)", false, false},     // unquoted
        {R"( PLAYED="-1")", false, false},
        {R"( PLAYED="36000001")", false, false},
        {R"( PLAYED="36000000")", false, true},
        {R"( PLAYED="1e3")", false, false},
        {R"( PLAYED="")", false, false},
        {R"( PLAYED=")", false, false},
    };
    const std::string plain = ReadBack(SixByTwoWith(""));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        const std::string text = SixByTwoWith(c.attributes);
        const GameNotes notes = GameNotes::Read(text);
        EXPECT_EQ(notes.random.has_value(), c.random);
        EXPECT_EQ(notes.secondsPlayed.has_value(), c.played);
        EXPECT_EQ(ReadBack(text), plain);
    }
}

// The grade and day notes: out of range they are left out, and a file
// that says it is both a random puzzle and a day's is taken for the random.
TEST(GameNotes, JunkGradesAndDaysAreLeftOut)
{
    constexpr int kAny = GameNotes::kAnyGrade;
    struct Case {
        const char* attributes;
        int grade;         // the puzzle's own, as read
        std::int64_t day;  // -1: none
        int randomGrade;   // of the random note; kAny also when there is none
        bool unique;
    } cases[] = {
        {R"( GRADE="2" DAILY="20800")", 2, 20800, kAny, false},
        {R"( GRADE="100" DAILY="10000001")", kAny, -1, kAny, false},
        {R"( GRADE="-1" DAILY="-5")", kAny, -1, kAny, false},
        {R"( RANDOMROWS="6" RANDOMCOLS="2" RANDOMCOUNT="5" SEED="9" RANDOMGRADE="3" RANDOMUNIQUE="1")", kAny, -1, 3,
         true},
        {R"( RANDOMROWS="6" RANDOMCOLS="2" RANDOMCOUNT="5" SEED="9" RANDOMGRADE="x" RANDOMUNIQUE="2")", kAny, -1, kAny,
         false},
        {R"( RANDOMROWS="6" RANDOMCOLS="2" RANDOMCOUNT="5" SEED="9" DAILY="20800")", kAny, -1, kAny, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        const GameNotes notes = GameNotes::Read(SixByTwoWith(c.attributes));
        EXPECT_EQ(notes.grade, c.grade);
        EXPECT_EQ(notes.day.value_or(-1), c.day);
        EXPECT_EQ(notes.random ? notes.random->grade : kAny, c.randomGrade);
        EXPECT_EQ(notes.random && notes.random->unique, c.unique);
    }
}

TEST(GameNotes, NotesComeFromTheBoardTheReaderBuilds)
{
    // A first BOARD tag of a size that is not admitted builds nothing, and
    // its notes are not the game's.
    const std::string refusedFirst = R"(<BOARD NUMROWS="4" NUMCOLS="2" HEIGHT="9.0" PLAYED="5">)" +
                                     SixByTwoWith(R"( PLAYED="7")");
    EXPECT_EQ(GameNotes::Read(refusedFirst).secondsPlayed, 7);
    // Past the board's end nothing counts; nor does a text cut at a zero byte.
    EXPECT_TRUE(GameNotes::Read(std::string("</BOARD>") + SixByTwoWith(R"( PLAYED="7")")).IsEmpty());
    EXPECT_TRUE(GameNotes::Read(std::string("\0", 1) + SixByTwoWith(R"( PLAYED="7")")).IsEmpty());
    EXPECT_TRUE(GameNotes::Read("").IsEmpty());
}
