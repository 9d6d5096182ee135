// GameNotes: what a saved game says of itself beyond its board — which
// random puzzle it is (size, piece count, seed, the grade asked for) or
// which day's puzzle, the puzzle's own grade, and how long it has been
// played. They travel as extra attributes of the BOARD tag, after the
// board's own, with names that hold none of the names the reader looks for,
// so every reader of the format reads a file with notes to the same board as
// the same file without them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

struct GameNotes {
    struct Random {
        int rows = 0;
        int cols = 0;
        int pieces = 0;
        std::uint64_t seed = 0;
        int grade = kAnyGrade;  // the grade asked for
        bool unique = false;    // only one tiling (and its mirror) asked for
        bool operator==(const Random&) const = default;
    };

    // No grade noted. Grades are small numbers; which ones exist is the
    // game's to say.
    static constexpr int kAnyGrade = -1;
    static constexpr int kMaxGrade = 99;
    // Days count from 1970-01-01; a day read beyond this is taken for junk.
    static constexpr std::int64_t kMaxDay = 10'000'000;

    // Ten thousand hours; a time read beyond it is taken for junk.
    static constexpr std::int64_t kMaxSecondsPlayed = 10'000LL * 3600;

    std::optional<Random> random;
    std::optional<std::int64_t> secondsPlayed;
    std::optional<std::int64_t> day;  // the daily puzzle of that day
    int grade = kAnyGrade;            // the puzzle's own grade, when known

    bool IsEmpty() const { return !random && !secondsPlayed && !day && grade == kAnyGrade; }
    bool operator==(const GameNotes&) const = default;

    // The attributes to put into the BOARD tag, each with a blank before it;
    // empty when there is nothing to note, so a plain level is written as
    // before, byte for byte.
    std::string Attributes() const;

    // The notes of the board a reader builds from document: those of its
    // first BOARD tag of an admitted size. A note that is malformed, out of
    // range, or (for a random puzzle) of another size than that board is
    // left out; reading never fails.
    static GameNotes Read(std::string_view document);
};

}  // namespace ostrel
