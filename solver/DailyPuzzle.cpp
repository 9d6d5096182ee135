/*
 * Turns a calendar date into the day's puzzle. The weekday picks a size, piece count and grade
 * from a fixed weekly table, and the day number seeds a draw of the level seed. OptionsOn joins
 * these into generator options that demand a unique tiling and allow many draws, and Make checks
 * the date before handing them to GradedGenerator. Day numbers come from civil-date arithmetic
 * that also serves Weekday, while Format and Parse convert dates to and from fixed-width text.
 */
#include "solver/DailyPuzzle.h"

#include <cstdio>

#include "solver/SeededRandom.h"

namespace ostrel {

namespace {

using Grade = PuzzleGrade::Grade;

// Monday to Sunday. Each kind and grade was chosen among those found in a few
// dozen draws at most, so the day's puzzle comes in about a second.
constexpr DailyPuzzle::Kind kWeek[7] = {
    {6, 4, 6, Grade::Easy},    {6, 6, 9, Grade::Medium},   {6, 8, 10, Grade::Medium},   {6, 8, 12, Grade::Hard},
    {10, 12, 14, Grade::Hard}, {14, 4, 13, Grade::Expert}, {10, 12, 19, Grade::Expert},
};
// More draws than a random puzzle gets: a day's puzzle must be found.
constexpr int kDailyDraws = 4000;

// Every fourth year is leap, except century years, which are leap only when divisible by 400.
bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int year, int month)
{
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

}  // namespace

bool DailyPuzzle::IsValid(const Date& d)
{
    // The month tests come before DaysIn in the && chain, so days[month - 1] is never read with a
    // month outside 1 to 12.
    return d.year >= 2000 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DaysIn(d.year, d.month);
}

// Howard Hinnant's days-from-civil and back, for the proleptic Gregorian calendar.
std::int64_t DailyPuzzle::DayNumber(const Date& d)
{
    // Years are counted from March, so February's leap day falls last in the year. From March the
    // month lengths repeat in a 153-day five-month pattern: (153 * m + 2) / 5 gives the days
    // before month m, so April (m = 1) gives 155 / 5 = 31.
    const std::int64_t y = d.year - (d.month <= 2 ? 1 : 0);
    // An era is a 400-year cycle; subtracting 399 makes the division round down for negative
    // years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era holds 146097 days; the 719468 offset shifts the count so that day 0 is the Thursday
    // Weekday assumes.
    return era * 146097 + doe - 719468;
}

DailyPuzzle::Date DailyPuzzle::FromDayNumber(std::int64_t z)
{
    // Undoes DayNumber step by step: the same offset and era, then the year of the era with
    // corrections for the 4, 100 and 400-year leap cycles, then the March-based month and day.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March; mp 10 and 11 are January and February, which belong to the next
    // civil year, hence the + 1 below.
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return Date{int(yoe + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

int DailyPuzzle::Weekday(const Date& date)
{
    // Day 0 was a Thursday, weekday 3.
    const std::int64_t w = (DayNumber(date) + 3) % 7;
    // % keeps the sign of a negative day number, so adding 7 brings the result into 0 to 6: day -4
    // gives (-4 + 3) % 7 = -1, then 6.
    return int(w < 0 ? w + 7 : w);
}

std::string DailyPuzzle::Format(const Date& d)
{
    char text[16];
    // Zero padding gives exactly ten characters for a four-digit year, the fixed width Parse
    // demands.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

std::optional<DailyPuzzle::Date> DailyPuzzle::Parse(std::string_view text)
{
    // Only the exact ten-character form with dashes at positions 4 and 7 is read; no signs, spaces
    // or shortened fields.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // Reads count decimal digits starting at from into value; any non-digit fails the whole parse.
    auto number = [&](std::size_t from, std::size_t count, int& value) {
        value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            value = value * 10 + (text[i] - '0');
        }
        return true;
    };
    Date d;
    // Digits alone can still name an impossible day, such as month 13 or day 31 of a 30-day month,
    // so IsValid has the last word.
    if (!number(0, 4, d.year) || !number(5, 2, d.month) || !number(8, 2, d.day) || !IsValid(d))
        return std::nullopt;
    return d;
}

DailyPuzzle::Kind DailyPuzzle::KindOn(const Date& date)
{
    // Weekday returns 0 to 6, so it always indexes inside the seven-entry table.
    return kWeek[Weekday(date)];
}

std::uint64_t DailyPuzzle::SeedOn(const Date& date)
{
    // The day number is mixed with a fixed constant before seeding, so the drawn level seed
    // depends on the date alone.
    SeededRandom random(std::uint64_t(DayNumber(date)) ^ 0xda11e9u);
    return random.Below(1'000'000'000);
}

GradedGenerator::Options DailyPuzzle::OptionsOn(const Date& date, const std::atomic<bool>* stop)
{
    const Kind kind = KindOn(date);
    GradedGenerator::Options o;
    o.level.rows = kind.rows;
    o.level.cols = kind.cols;
    o.level.pieces = kind.pieces;
    o.level.seed = SeedOn(date);
    o.level.stop = stop;
    o.grade = kind.grade;
    // With unique set, GradedGenerator keeps drawing seeds, up to maxDraws, until a level with one
    // tiling and the day's grade is accepted.
    o.unique = true;
    o.maxDraws = kDailyDraws;
    return o;
}

GradedGenerator::Result DailyPuzzle::Make(const Date& date, const std::atomic<bool>* stop)
{
    // An invalid date gives a default result carrying only an error, not a puzzle.
    if (!IsValid(date)) {
        GradedGenerator::Result result;
        result.made.error = "no puzzle for " + Format(date) + ": dates run from 2000-01-01 to 9999-12-31";
        return result;
    }
    return GradedGenerator::Generate(OptionsOn(date, stop));
}

}  // namespace ostrel
