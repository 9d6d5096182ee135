/*
 * Makes PuzzleOnBoard values through named constructors. Each one sets the kind and the fields
 * that kind uses, and leaves the rest at their defaults. Name switches on the kind and uses
 * LevelName, RandomKindName, GradeName and DateText, while Title gives the saved file's name
 * precedence. All visible text passes through QCoreApplication::translate in the "PuzzleOnBoard"
 * context.
 */
#include "app/PuzzleOnBoard.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "solver/DailyPuzzle.h"
#include "solver/PuzzleGrade.h"

namespace ostrel {

namespace {

// The levels are ids 137 to 148, twelve in all, split into three bands of kLevelsPerBand, named in
// kBands order.
constexpr int kFirstLevel = 137;
constexpr int kLastLevel = 148;
constexpr int kLevelsPerBand = 4;
const char* const kBands[] = {"Novice", "Challenge", "Cryptic"};

QString Tr(const char* text)
{
    return QCoreApplication::translate("PuzzleOnBoard", text);
}

}  // namespace

PuzzleOnBoard PuzzleOnBoard::Level(int id)
{
    PuzzleOnBoard puzzle;
    puzzle.m_kind = Kind::Level;
    puzzle.m_nLevel = id;
    return puzzle;
}

PuzzleOnBoard PuzzleOnBoard::Random(RandomKind kind, std::uint64_t seed, int grade)
{
    PuzzleOnBoard puzzle;
    puzzle.m_kind = Kind::Random;
    puzzle.m_random = kind;
    puzzle.m_nSeed = seed;
    // m_nGrade is the grade the puzzle turned out to have, kept apart from kind.grade, which is
    // the grade asked for.
    puzzle.m_nGrade = grade;
    return puzzle;
}

PuzzleOnBoard PuzzleOnBoard::Daily(std::int64_t day, int grade)
{
    PuzzleOnBoard puzzle;
    puzzle.m_kind = Kind::Daily;
    puzzle.m_nDay = day;
    puzzle.m_nGrade = grade;
    return puzzle;
}

QString PuzzleOnBoard::GradeName(int grade)
{
    if (grade < 0 || grade >= PuzzleGrade::kGrades)
        return Tr("Any grade");
    // PuzzleGrade supplies the untranslated name, which Tr then looks up.
    return Tr(PuzzleGrade::Name(PuzzleGrade::Grade(grade)));
}

QString PuzzleOnBoard::DateText(std::int64_t day)
{
    return QString::fromStdString(DailyPuzzle::Format(DailyPuzzle::FromDayNumber(day)));
}

PuzzleOnBoard PuzzleOnBoard::File(const QString& path)
{
    PuzzleOnBoard puzzle;
    puzzle.m_kind = Kind::File;
    puzzle.m_strFile = path;
    return puzzle;
}

QString PuzzleOnBoard::LevelName(int id)
{
    // For example, id 142 gives index 5, which is band 1 ("Challenge"), number 2; id 200 clamps to
    // 148, giving index 11, "Cryptic 4".
    const int index = std::clamp(id, kFirstLevel, kLastLevel) - kFirstLevel;
    return QStringLiteral("%1 %2").arg(Tr(kBands[index / kLevelsPerBand])).arg(index % kLevelsPerBand + 1);
}

QString PuzzleOnBoard::RandomKindName(const RandomKind& kind)
{
    // The chained arg calls fill %1, %2 and %3 in order with rows, columns and pieces.
    const QString name = Tr("Random %1×%2, %3 pieces").arg(kind.rows).arg(kind.cols).arg(kind.pieces);
    return kind.grade == kAnyGrade ? name : QStringLiteral("%1, %2").arg(name, GradeName(kind.grade));
}

QString PuzzleOnBoard::Name() const
{
    switch (m_kind) {
    case Kind::Level:
        return LevelName(m_nLevel);
    case Kind::Random: {
        // The grade asked for, else the puzzle's own when it is known.
        RandomKind named = m_random;
        // A copy, so m_random keeps the grade that was asked for.
        if (named.grade == kAnyGrade)
            named.grade = m_nGrade;
        return Tr("%1, seed %2").arg(RandomKindName(named)).arg(m_nSeed);
    }
    case Kind::Daily:
        return Tr("Daily puzzle %1, %2").arg(DateText(m_nDay), GradeName(m_nGrade));
    case Kind::File:
        return QFileInfo(m_strFile).fileName();
    case Kind::None:
        break;
    }
    return {};
}

QString PuzzleOnBoard::Title() const
{
    const QString program = QStringLiteral("Ostrel");
    // Once SetFile has named a file, the title uses that file's name instead of Name for every
    // kind.
    const QString name = m_strFile.isEmpty() ? Name() : QFileInfo(m_strFile).fileName();
    if (name.isEmpty())
        return program;
    return QStringLiteral("%1 — %2").arg(name, program);
}

}  // namespace ostrel
