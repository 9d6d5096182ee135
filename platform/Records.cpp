/*
 * Builds the keys records are kept under and stores each record as two integers in the "records"
 * section, key plus "_best" and key plus "_solved". Get checks both numbers, and a random key's
 * kind, and the other readers go through it, so a damaged entry reads as no record. Add and Clear
 * flush at once; RandomKinds and DailyDaysSolved find keys by scanning the section for names
 * ending in "_solved".
 */
#include "platform/Records.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>
#include <tuple>

#include "platform/Profile.h"
#include "solver/RandomPuzzleSizes.h"

namespace ostrel {

namespace {

const QString kSection = QStringLiteral("records");
const QString kBest = QStringLiteral("_best");
const QString kSolved = QStringLiteral("_solved");
// Indexed by grade 0 to 3; RandomKey and ParseRandomKey both depend on this order.
const char* const kGradeWords[] = {"easy", "medium", "hard", "expert"};
constexpr int kGrades = 4;

}  // namespace

Records::Records(Profile& profile) : m_profile(profile)
{
}

QString Records::LevelKey(int id)
{
    return QStringLiteral("level%1").arg(id);
}

QString Records::RandomKey(int rows, int cols, int pieces, int grade)
{
    // Rows 6, cols 8, pieces 12, grade 2 give "random6x8_12_hard"; a grade outside 0 to 3 gives
    // "random6x8_12".
    const QString key = QStringLiteral("random%1x%2_%3").arg(rows).arg(cols).arg(pieces);
    if (grade < 0 || grade >= kGrades)
        return key;
    return key + QLatin1Char('_') + QLatin1String(kGradeWords[grade]);
}

bool Records::ParseRandomKey(const QString& key, RandomKind* kind)
{
    // At most three digits per number keep toInt in range; without a grade suffix the grade stays
    // -1.
    static const QRegularExpression pattern(
        QStringLiteral("^random(\\d{1,3})x(\\d{1,3})_(\\d{1,3})(?:_(easy|medium|hard|expert))?$"));
    const QRegularExpressionMatch match = pattern.match(key);
    if (!match.hasMatch())
        return false;
    RandomKind found{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(), -1};
    for (int g = 0; g < kGrades; ++g)
        if (match.captured(4) == QLatin1String(kGradeWords[g]))
            found.grade = g;
    // A size RandomPuzzleSizes does not offer, or pieces outside its range, parse as false and
    // leave *kind untouched.
    const RandomPuzzleSizes::Size* size = RandomPuzzleSizes::Find(found.rows, found.cols);
    if (!size || found.pieces < size->minPieces || found.pieces > size->maxPieces)
        return false;
    *kind = found;
    return true;
}

QString Records::DailyKey(std::int64_t day)
{
    return QStringLiteral("day%1").arg(day);
}

QString Records::FormatTime(int seconds)
{
    seconds = std::max(seconds, 0);
    const int hours = seconds / 3600;
    // 3751 seconds give 1 hour, 2 minutes, 31 seconds, shown "1:02:31"; 151 give "2:31", with
    // minutes unpadded.
    const int minutes = seconds / 60 % 60;
    const QString rest = QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(rest);
    return QStringLiteral("%1:%2").arg(minutes).arg(rest);
}

Records::Entry Records::Get(const QString& key) const
{
    Entry entry;
    // A random kind the game cannot make has no record.
    RandomKind kind;
    if (key.startsWith(QLatin1String("random")) && !ParseRandomKey(key, &kind))
        return entry;
    // Values edited by hand into nonsense read as no record.
    entry.timesSolved = m_profile.GetProfileInt(kSection, key + kSolved, 0);
    entry.bestSeconds = m_profile.GetProfileInt(kSection, key + kBest, -1);
    // Either number out of range resets both, so a best time without a count, or a count without a
    // time, is no record.
    if (entry.bestSeconds < 0 || entry.bestSeconds > kMaxSeconds || entry.timesSolved <= 0 ||
        entry.timesSolved > kMaxSolved)
        entry = Entry{};
    return entry;
}

Records::Entry Records::Add(const QString& key, int seconds)
{
    const Entry before = Get(key);
    seconds = std::clamp(seconds, 0, kMaxSeconds);
    // Reading through Get means a damaged old best is replaced by this time rather than kept.
    const int best = before.bestSeconds < 0 ? seconds : std::min(before.bestSeconds, seconds);
    m_profile.WriteProfileInt(kSection, key + kBest, best);
    m_profile.WriteProfileInt(kSection, key + kSolved, std::min(before.timesSolved + 1, kMaxSolved));
    m_profile.Flush();
    return before;
}

std::vector<Records::RandomKind> Records::RandomKinds() const
{
    // The area leads the tuple, so the set sorts by board size, then rows, cols, pieces and grade
    // (-1 first) and drops duplicates.
    std::set<std::tuple<int, int, int, int, int>> found;
    for (const QString& entry : m_profile.ProfileEntries(kSection)) {
        if (!entry.endsWith(kSolved))
            continue;
        const QString key = entry.chopped(kSolved.size());
        RandomKind kind;
        if (ParseRandomKey(key, &kind) && Get(key).timesSolved > 0)
            found.insert({kind.rows * kind.cols, kind.rows, kind.cols, kind.pieces, kind.grade});
    }
    std::vector<RandomKind> kinds;
    for (const auto& [area, rows, cols, pieces, grade] : found)
        kinds.push_back({rows, cols, pieces, grade});
    return kinds;
}

std::vector<std::int64_t> Records::DailyDaysSolved() const
{
    static const QRegularExpression pattern(QStringLiteral("^day(-?\\d{1,9})$"));
    std::set<std::int64_t> days;
    for (const QString& entry : m_profile.ProfileEntries(kSection)) {
        if (!entry.endsWith(kSolved))
            continue;
        const QString key = entry.chopped(kSolved.size());
        const QRegularExpressionMatch match = pattern.match(key);
        if (match.hasMatch() && Get(key).timesSolved > 0)
            days.insert(match.captured(1).toLongLong());
    }
    return {days.begin(), days.end()};
}

int Records::DailyStreak(std::int64_t today) const
{
    const std::vector<std::int64_t> solved = DailyDaysSolved();
    const std::set<std::int64_t> days(solved.begin(), solved.end());
    // Days 10, 11, 12 solved: today 12 or 13 gives 3, since an unsolved today starts the count at
    // yesterday; today 14 gives 0.
    std::int64_t day = days.count(today) ? today : today - 1;
    int streak = 0;
    while (days.count(day)) {
        ++streak;
        --day;
    }
    return streak;
}

void Records::Clear()
{
    m_profile.RemoveProfileSection(kSection);
    m_profile.Flush();
}

}  // namespace ostrel
