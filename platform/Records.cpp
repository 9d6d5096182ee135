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

}  // namespace

Records::Records(Profile& profile) : m_profile(profile) {}

QString Records::LevelKey(int id)
{
    return QStringLiteral("level%1").arg(id);
}

QString Records::RandomKey(int rows, int cols, int pieces)
{
    return QStringLiteral("random%1x%2_%3").arg(rows).arg(cols).arg(pieces);
}

bool Records::ParseRandomKey(const QString& key, RandomKind* kind)
{
    static const QRegularExpression pattern(QStringLiteral("^random(\\d{1,3})x(\\d{1,3})_(\\d{1,3})$"));
    const QRegularExpressionMatch match = pattern.match(key);
    if (!match.hasMatch())
        return false;
    const RandomKind found{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
    const RandomPuzzleSizes::Size* size = RandomPuzzleSizes::Find(found.rows, found.cols);
    if (!size || found.pieces < size->minPieces || found.pieces > size->maxPieces)
        return false;
    *kind = found;
    return true;
}

QString Records::FormatTime(int seconds)
{
    seconds = std::max(seconds, 0);
    const int hours = seconds / 3600;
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
    if (entry.bestSeconds < 0 || entry.bestSeconds > kMaxSeconds || entry.timesSolved <= 0 ||
        entry.timesSolved > kMaxSolved)
        entry = Entry{};
    return entry;
}

Records::Entry Records::Add(const QString& key, int seconds)
{
    const Entry before = Get(key);
    seconds = std::clamp(seconds, 0, kMaxSeconds);
    const int best = before.bestSeconds < 0 ? seconds : std::min(before.bestSeconds, seconds);
    m_profile.WriteProfileInt(kSection, key + kBest, best);
    m_profile.WriteProfileInt(kSection, key + kSolved, std::min(before.timesSolved + 1, kMaxSolved));
    m_profile.Flush();
    return before;
}

std::vector<Records::RandomKind> Records::RandomKinds() const
{
    std::set<std::tuple<int, int, int, int>> found;
    for (const QString& entry : m_profile.ProfileEntries(kSection)) {
        if (!entry.endsWith(kSolved))
            continue;
        const QString key = entry.chopped(kSolved.size());
        RandomKind kind;
        if (ParseRandomKey(key, &kind) && Get(key).timesSolved > 0)
            found.insert({kind.rows * kind.cols, kind.rows, kind.cols, kind.pieces});
    }
    std::vector<RandomKind> kinds;
    for (const auto& [area, rows, cols, pieces] : found)
        kinds.push_back({rows, cols, pieces});
    return kinds;
}

void Records::Clear()
{
    m_profile.RemoveProfileSection(kSection);
    m_profile.Flush();
}

}  // namespace ostrel
