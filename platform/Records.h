// Records: the player's best time and number of solves for each built-in
// level, each kind and grade of random puzzle and each day's daily puzzle,
// kept in the settings (section "records") so that they outlive the run.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace ostrel {

class Profile;

class Records {
public:
    struct Entry {
        int bestSeconds = -1;  // -1: never solved
        int timesSolved = 0;
        bool operator==(const Entry&) const = default;
    };
    struct RandomKind {
        int rows = 0;
        int cols = 0;
        int pieces = 0;
        int grade = -1;  // 0 Easy to 3 Expert; -1 any grade
    };

    // The most a record can hold: a best time of 999:59:59, and a count
    // of solves. Anything beyond, or below zero, is no record of a game.
    static constexpr int kMaxSeconds = 1000 * 3600 - 1;
    static constexpr int kMaxSolved = 9999999;

    explicit Records(Profile& profile);

    // The name under which a puzzle's record is kept.
    static QString LevelKey(int id);
    // Random puzzles of any grade keep the key they always had.
    static QString RandomKey(int rows, int cols, int pieces, int grade = -1);
    // The random kind a key names; false for any other key, and for a kind
    // the game cannot make (a size it does not offer, a count of pieces the
    // generator does not fill that size with).
    static bool ParseRandomKey(const QString& key, RandomKind* kind);
    // The daily puzzle of a day, by its number from 1970-01-01.
    static QString DailyKey(std::int64_t day);
    // "2:31"; an hour or more "1:02:31".
    static QString FormatTime(int seconds);

    // A record whose numbers are out of range, or of a random kind the game
    // cannot make, reads as none.
    Entry Get(const QString& key) const;
    // Counts one more solve, in seconds, and writes the records out at once.
    // Returns the entry as it stood before.
    Entry Add(const QString& key, int seconds);
    // The random kinds that have a record, smallest board first, then by
    // pieces, then by grade.
    std::vector<RandomKind> RandomKinds() const;
    // The days whose daily puzzle has been solved, earliest first.
    std::vector<std::int64_t> DailyDaysSolved() const;
    // The days in a row, up to today, whose daily puzzle was solved; today
    // not yet solved does not break the run that ends yesterday.
    int DailyStreak(std::int64_t today) const;
    // Every record gone, written out at once.
    void Clear();

private:
    Profile& m_profile;
};

}  // namespace ostrel
