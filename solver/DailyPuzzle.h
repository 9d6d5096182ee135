// DailyPuzzle: one puzzle for each day, the same for every player, made from
// the date (UTC) alone. The kind and grade follow the day of the week, the
// easiest on Monday and the hardest at the weekend; every daily puzzle has
// only its homes and their mirror image as tilings.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "solver/GradedGenerator.h"

namespace ostrel {

class DailyPuzzle {
public:
    struct Date {
        int year = 2000;
        int month = 1;
        int day = 1;
        auto operator<=>(const Date&) const = default;
    };
    // Dates from 2000-01-01 to 9999-12-31 have a puzzle.
    static bool IsValid(const Date& date);
    // Days since 1970-01-01 (a Thursday), and back.
    static std::int64_t DayNumber(const Date& date);
    static Date FromDayNumber(std::int64_t days);
    // 0 Monday ... 6 Sunday.
    static int Weekday(const Date& date);
    // "2026-12-15"; Parse takes exactly that form of a valid date.
    static std::string Format(const Date& date);
    static std::optional<Date> Parse(std::string_view text);

    struct Kind {
        int rows = 0;
        int cols = 0;
        int pieces = 0;
        PuzzleGrade::Grade grade = PuzzleGrade::Grade::Easy;
    };
    static Kind KindOn(const Date& date);
    static std::uint64_t SeedOn(const Date& date);
    // The generator's options for the day's puzzle.
    static GradedGenerator::Options OptionsOn(const Date& date, const std::atomic<bool>* stop = nullptr);
    static GradedGenerator::Result Make(const Date& date, const std::atomic<bool>* stop = nullptr);
};

}  // namespace ostrel
