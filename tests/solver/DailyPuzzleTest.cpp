// The daily puzzle: dates and weekdays, the kind and grade of each day of the
// week, and the bytes of thirty days' puzzles, which every player must get
// alike on those dates and which must never change.
#include <gtest/gtest.h>

#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "solver/BoardSnapshot.h"
#include "solver/DailyPuzzle.h"
#include "solver/UniqueTiling.h"

#include "DocumentDigest.h"

namespace ostrel::test {
namespace {

using Date = DailyPuzzle::Date;

// Each known date is checked four ways. It is parsed, turned into its day number and weekday,
// rebuilt from the day number, and written back to the same text.
TEST(DailyPuzzle, DatesWeekdaysAndTheirText)
{
    // The day numbers step by whole days: 2000-02-29 is 31 + 28 = 59 days after 2000-01-01, and
    // 10957 + 59 = 11016.
    const struct {
        const char* text;
        std::int64_t dayNumber;
        // 2000-01-01 has weekday 5, a Saturday, counting Monday as 0.
        int weekday;  // 0 Monday
    } known[] = {
        {"2000-01-01", 10957, 5}, {"2000-02-29", 11016, 1}, {"2024-02-29", 19782, 3},
        {"2026-12-15", 20802, 1}, {"2100-03-01", 47541, 0}, {"9999-12-31", 2932896, 4},
    };
    for (const auto& k : known) {
        SCOPED_TRACE(k.text);
        const auto date = DailyPuzzle::Parse(k.text);
        ASSERT_TRUE(date);
        EXPECT_EQ(DailyPuzzle::DayNumber(*date), k.dayNumber);
        EXPECT_EQ(DailyPuzzle::Weekday(*date), k.weekday);
        EXPECT_EQ(DailyPuzzle::FromDayNumber(k.dayNumber), *date);
        EXPECT_EQ(DailyPuzzle::Format(*date), k.text);
    }
    // Refused here are the empty string, a one-digit month and February 30. So are February 29 of
    // 2100, a century year not divisible by 400 and so no leap year, a day before 2000-01-01,
    // months 13 and 00, slashes, a trailing space, missing dashes and a sign in the year.
    for (const char* bad : {"", "2026-2-15", "2026-02-30", "2100-02-29", "1999-12-31", "2026-13-01", "2026-00-10",
                            "2026/12/15", "2026-12-15 ", "20261215", "+026-12-15"})
        EXPECT_FALSE(DailyPuzzle::Parse(bad)) << bad;
    // Every day of a leap year round trips, and weekdays run on by one.
    const std::int64_t first = DailyPuzzle::DayNumber({2028, 1, 1});
    // 2028 is a leap year, so 366 day numbers from its first day cover it all. Each must make a
    // valid date and give back the same number. Its weekday must be that of January 1 moved on by
    // the days between, mod 7.
    for (std::int64_t d = first; d < first + 366; ++d) {
        const Date date = DailyPuzzle::FromDayNumber(d);
        ASSERT_TRUE(DailyPuzzle::IsValid(date)) << d;
        ASSERT_EQ(DailyPuzzle::DayNumber(date), d);
        ASSERT_EQ(DailyPuzzle::Weekday(date), (DailyPuzzle::Weekday({2028, 1, 1}) + (d - first)) % 7);
    }
    // The 366th day, first + 365, must still be in 2028, on December 31.
    EXPECT_EQ(DailyPuzzle::FromDayNumber(first + 365), (Date{2028, 12, 31}));
}

TEST(DailyPuzzle, TheWeekGetsHarderFromMondayToSunday)
{
    // Grades must not fall from one day to the next. Where two days share a grade, the later one
    // must have no fewer trias.
    int lastGrade = -1;
    int lastTrias = 0;
    // 2026-12-15 is weekday 1 in the table above, a Tuesday, so the 14th is the Monday.
    for (int day = 14; day <= 20; ++day) {  // Monday 14 to Sunday 20 December 2026
        const Date date{2026, 12, day};
        const DailyPuzzle::Kind kind = DailyPuzzle::KindOn(date);
        EXPECT_GE(int(kind.grade), lastGrade) << day;
        if (int(kind.grade) == lastGrade) {
            EXPECT_GE(2 * kind.rows * kind.cols, lastTrias) << day;
        }
        lastGrade = int(kind.grade);
        // Trias are counted as two per board cell: rows × cols × 2.
        lastTrias = 2 * kind.rows * kind.cols;
        // The same weekday a week later, up to the 27th, must have the same grade, so the grade
        // follows the weekday.
        EXPECT_EQ(DailyPuzzle::KindOn({2026, 12, day + 7}).grade, kind.grade);
    }
    EXPECT_EQ(DailyPuzzle::KindOn({2026, 12, 14}).grade, PuzzleGrade::Grade::Easy);
    EXPECT_EQ(DailyPuzzle::KindOn({2026, 12, 20}).grade, PuzzleGrade::Grade::Expert);
    // Neighbouring days must get different seeds.
    EXPECT_NE(DailyPuzzle::SeedOn({2026, 12, 14}), DailyPuzzle::SeedOn({2026, 12, 15}));
    // An invalid date must make nothing.
    EXPECT_FALSE(DailyPuzzle::Make({2026, 2, 30}).made.ok);
}

// One pinned day: its date text, and the length and Digest of the document made for it.
struct PinnedDay {
    const char* date;
    std::size_t length;
    std::uint64_t digest;
};

class PinnedDaily : public testing::TestWithParam<PinnedDay> {};

// Thirty days' puzzles, taken from the generator and never to change: of the
// kind and grade of their weekday, unique, the same bytes on every machine.
TEST_P(PinnedDaily, MakesTheSamePuzzleOfItsKindEveryTime)
{
    const PinnedDay& pinned = GetParam();
    // Dereferenced without a check, so every date in the table must parse.
    const Date date = *DailyPuzzle::Parse(pinned.date);
    const auto made = DailyPuzzle::Make(date);
    ASSERT_TRUE(made.made.ok) << made.made.error;
    const DailyPuzzle::Kind kind = DailyPuzzle::KindOn(date);
    // measure holds the grade measured on the made puzzle, which must be the weekday's grade.
    ASSERT_TRUE(made.measure);
    EXPECT_EQ(made.measure->grade, kind.grade);
    Board board;
    // Read back from its text, the puzzle must have the weekday's size and piece count and exactly
    // one tiling.
    ASSERT_TRUE(PuzzleReader(&board).LoadText(made.made.document));
    EXPECT_EQ(board.Rows(), kind.rows);
    EXPECT_EQ(board.Cols(), kind.cols);
    EXPECT_EQ(board.pieces.Count(), kind.pieces);
    EXPECT_EQ(UniqueTiling::Check(BoardSnapshot::Take(board)), UniqueTiling::Answer::Unique);
    EXPECT_EQ(made.made.document.size(), pinned.length);
    // On a mismatch the actual digest is printed in hex, the form the table is written in.
    EXPECT_EQ(Digest(made.made.document), pinned.digest) << std::hex << Digest(made.made.document);
}

// Three weeks of December 2026 in a row come first. Then come edge days: the first and last days
// the parser takes, the leap days of 2000, 2024 and 2400, and the turn into 2100.
const PinnedDay kPinnedDays[] = {
    {"2026-12-01", 2046u, 0x8b5d9307d22cdbe9ull}, {"2026-12-02", 2586u, 0xc436ece9a696098full},
    {"2026-12-03", 2711u, 0xd95bb03446f9b5a2ull}, {"2026-12-04", 5861u, 0x76089b445b3ffa41ull},
    {"2026-12-05", 3107u, 0x677ce4da47892806ull}, {"2026-12-06", 6173u, 0x233cd1280bab83f4ull},
    {"2026-12-07", 1380u, 0x34f9b0a3836e821dull}, {"2026-12-08", 2045u, 0x933e883829b881a9ull},
    {"2026-12-09", 2588u, 0xbfdc4d279bbbf13full}, {"2026-12-10", 2713u, 0x34bc8e1806bc6abdull},
    {"2026-12-11", 5859u, 0x0afae9de6dd0aa02ull}, {"2026-12-12", 3107u, 0xaec7196e4a0cb4efull},
    {"2026-12-13", 6171u, 0x646b8541a5503b6full}, {"2026-12-14", 1378u, 0xc302e1688948a582ull},
    {"2026-12-15", 2046u, 0xf58f447a94d59905ull}, {"2026-12-16", 2587u, 0xf4b2e72be5d62fffull},
    {"2026-12-17", 2711u, 0xf2e85d53ab355318ull}, {"2026-12-18", 5860u, 0xb99f01153eea5f78ull},
    {"2026-12-19", 3108u, 0xcf71249cbac6e9e0ull}, {"2026-12-20", 6173u, 0xb9282e04471a6422ull},
    {"2026-12-21", 1379u, 0x8a650d487ba152e5ull}, {"2000-01-01", 3107u, 0x7b32792c5f9b052bull},
    {"2000-02-29", 2046u, 0x07d73ac4fbfd0fd3ull}, {"2024-02-29", 2712u, 0xff7828cdae3787a1ull},
    {"2026-01-01", 2711u, 0x5d13017dc76bae2bull}, {"2030-06-15", 3107u, 0x2d47b842a6a0b5faull},
    {"2099-12-31", 2710u, 0x8e220dbd575c38e3ull}, {"2100-03-01", 1379u, 0x9db281a8a8a130c4ull},
    {"2400-02-29", 2047u, 0xf97dc1174d3d3124ull}, {"9999-12-31", 5862u, 0x44e77364f96fed6cull},
};

// Test names may hold only letters, digits and underscores, so each date's dashes become
// underscores, giving names like 2026_12_01.
INSTANTIATE_TEST_SUITE_P(Days, PinnedDaily, testing::ValuesIn(kPinnedDays), [](const auto& info) {
    std::string name = info.param.date;
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
});

}  // namespace
}  // namespace ostrel::test
