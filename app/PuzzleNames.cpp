#include "app/PuzzleNames.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "model/Levels.h"
#include "solver/DailyPuzzle.h"
#include "solver/PuzzleGrade.h"

namespace ostrel {

namespace {

const char* const kBands[] = {"Novice", "Challenge", "Cryptic"};

QString Tr(const char* text)
{
    return QCoreApplication::translate("PuzzleOnBoard", text);
}

QString FileName(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).fileName();
}

}  // namespace

QString PuzzleNames::LevelName(int id)
{
    const int index = std::clamp(id, Levels::kFirst, Levels::kLast) - Levels::kFirst;
    return QStringLiteral("%1 %2").arg(Tr(kBands[index / Levels::kPerBand])).arg(index % Levels::kPerBand + 1);
}

QString PuzzleNames::RandomKindName(const PuzzleOnBoard::RandomKind& kind)
{
    const QString name = Tr("Random %1×%2, %3 pieces").arg(kind.rows).arg(kind.cols).arg(kind.pieces);
    return kind.grade == PuzzleOnBoard::kAnyGrade ? name : QStringLiteral("%1, %2").arg(name, GradeName(kind.grade));
}

QString PuzzleNames::GradeName(int grade)
{
    if (grade < 0 || grade >= PuzzleGrade::kGrades)
        return Tr("Any grade");
    return Tr(PuzzleGrade::Name(PuzzleGrade::Grade(grade)));
}

QString PuzzleNames::DateText(std::int64_t day)
{
    return QString::fromStdString(DailyPuzzle::Format(DailyPuzzle::FromDayNumber(day)));
}

QString PuzzleNames::Name(const PuzzleOnBoard& puzzle)
{
    switch (puzzle.GetKind()) {
    case PuzzleOnBoard::Kind::Level:
        return LevelName(puzzle.GetLevel());
    case PuzzleOnBoard::Kind::Random: {
        // The grade asked for, else the puzzle's own when it is known.
        PuzzleOnBoard::RandomKind named = puzzle.GetRandomKind();
        if (named.grade == PuzzleOnBoard::kAnyGrade)
            named.grade = puzzle.GetGrade();
        return Tr("%1, seed %2").arg(RandomKindName(named)).arg(puzzle.GetSeed());
    }
    case PuzzleOnBoard::Kind::Daily:
        return Tr("Daily puzzle %1, %2").arg(DateText(puzzle.GetDay()), GradeName(puzzle.GetGrade()));
    case PuzzleOnBoard::Kind::File:
        return FileName(puzzle.GetFile());
    case PuzzleOnBoard::Kind::Designed: {
        const PuzzleOnBoard::Shape& shape = puzzle.GetShape();
        return Tr("Designed %1×%2, %3 pieces").arg(shape.rows).arg(shape.cols).arg(shape.pieces);
    }
    case PuzzleOnBoard::Kind::Code: {
        const PuzzleOnBoard::Shape& shape = puzzle.GetShape();
        return Tr("Puzzle code %1×%2, %3 pieces").arg(shape.rows).arg(shape.cols).arg(shape.pieces);
    }
    case PuzzleOnBoard::Kind::None:
        break;
    }
    return {};
}

QString PuzzleNames::Title(const PuzzleOnBoard& puzzle)
{
    const QString program = QStringLiteral("Ostrel");
    QString name = puzzle.GetFile().empty() ? Name(puzzle) : FileName(puzzle.GetFile());
    // A saved random or daily puzzle says which it is beside its file's name.
    if (!puzzle.GetFile().empty() &&
        (puzzle.GetKind() == PuzzleOnBoard::Kind::Random || puzzle.GetKind() == PuzzleOnBoard::Kind::Daily))
        name = QStringLiteral("%1 (%2)").arg(name, Name(puzzle));
    if (name.isEmpty())
        return program;
    return QStringLiteral("%1 — %2").arg(name, program);
}

}  // namespace ostrel
