/*
 * Turns a PuzzleOnBoard into the text shown for it, translated in the "PuzzleOnBoard" context.
 * Name switches on the puzzle's kind and builds its text from LevelName, BandName, RandomKindName,
 * GradeName and DateText. Title wraps Name, or the saved file's name, together with the program's
 * name. The band and grade names are only marked for translation where they are listed, and are
 * translated when used, through Tr.
 */
#include "app/PuzzleNames.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <iterator>

#include "model/Levels.h"
#include "solver/DailyPuzzle.h"
#include "solver/PuzzleGrade.h"

namespace ostrel {

namespace {

// Indexed by band number, which LevelName works out as the level's index divided by
// Levels::kPerBand.
const char* const kBands[] = {QT_TRANSLATE_NOOP("PuzzleOnBoard", "Novice"),
                              QT_TRANSLATE_NOOP("PuzzleOnBoard", "Challenge"),
                              QT_TRANSLATE_NOOP("PuzzleOnBoard", "Cryptic")};
// The grades in the solver's order, as PuzzleGrade::Name gives them.
const char* const kGrades[] = {QT_TRANSLATE_NOOP("PuzzleOnBoard", "Easy"), QT_TRANSLATE_NOOP("PuzzleOnBoard", "Medium"),
                               QT_TRANSLATE_NOOP("PuzzleOnBoard", "Hard"),
                               QT_TRANSLATE_NOOP("PuzzleOnBoard", "Expert")};
// Ties the list to the solver's grade count, so the build fails if the solver gains a grade this
// list does not name.
static_assert(std::size(kGrades) == std::size_t(PuzzleGrade::kGrades));

// The names marked above, translated where they are used.
QString Tr(const char* text)
{
    return QCoreApplication::translate("PuzzleOnBoard", text);
}

QString FileName(const std::string& path)
{
    // Keeps only the last path component of the file.
    return QFileInfo(QString::fromStdString(path)).fileName();
}

}  // namespace

QString PuzzleNames::LevelName(int id)
{
    // The id is clamped into the level range first, so ids outside it name the nearest end; with
    // four levels to a band, index 5 becomes band 1, number 2.
    const int index = std::clamp(id, Levels::kFirst, Levels::kLast) - Levels::kFirst;
    //: A level's name: %1 its band ("Novice"), %2 its number in the band.
    return QCoreApplication::translate("PuzzleOnBoard", "%1 %2")
        .arg(BandName(index / Levels::kPerBand))
        .arg(index % Levels::kPerBand + 1);
}

QString PuzzleNames::BandName(int band)
{
    // A band number outside the list is clamped to the nearest listed band instead of reading past
    // the array.
    return Tr(kBands[std::clamp(band, 0, int(std::size(kBands)) - 1)]);
}

QString PuzzleNames::RandomKindName(const PuzzleOnBoard::RandomKind& kind)
{
    // %n takes its plural form from kind.pieces, while the rows and columns fill %1 and %2.
    const QString name = QCoreApplication::translate("PuzzleOnBoard", "Random %1×%2, %n pieces", nullptr, kind.pieces)
                             .arg(kind.rows)
                             .arg(kind.cols);
    // The grade is added only when one was asked for.
    return kind.grade == PuzzleOnBoard::kAnyGrade ? name : QStringLiteral("%1, %2").arg(name, GradeName(kind.grade));
}

QString PuzzleNames::GradeName(int grade)
{
    // Every value outside 0 to kGrades − 1 reads "Any grade", not only kAnyGrade.
    if (grade < 0 || grade >= PuzzleGrade::kGrades)
        return QCoreApplication::translate("PuzzleOnBoard", "Any grade");
    return Tr(kGrades[grade]);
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
        // named is a copy, so the puzzle's own RandomKind keeps kAnyGrade.
        if (named.grade == PuzzleOnBoard::kAnyGrade)
            named.grade = puzzle.GetGrade();
        return QCoreApplication::translate("PuzzleOnBoard", "%1, seed %2")
            .arg(RandomKindName(named))
            .arg(puzzle.GetSeed());
    }
    case PuzzleOnBoard::Kind::Daily:
        return QCoreApplication::translate("PuzzleOnBoard", "Daily puzzle %1, %2")
            .arg(DateText(puzzle.GetDay()), GradeName(puzzle.GetGrade()));
    case PuzzleOnBoard::Kind::File:
        // Read with losses, the game is no longer the file's.
        if (puzzle.GetFile().empty() && !puzzle.GetReadFrom().empty())
            return QCoreApplication::translate("PuzzleOnBoard", "Unsaved game from damaged %1")
                .arg(FileName(puzzle.GetReadFrom()));
        return FileName(puzzle.GetFile());
    case PuzzleOnBoard::Kind::Designed: {
        const PuzzleOnBoard::Shape& shape = puzzle.GetShape();
        return QCoreApplication::translate("PuzzleOnBoard", "Designed %1×%2, %n pieces", nullptr, shape.pieces)
            .arg(shape.rows)
            .arg(shape.cols);
    }
    case PuzzleOnBoard::Kind::Code: {
        const PuzzleOnBoard::Shape& shape = puzzle.GetShape();
        return QCoreApplication::translate("PuzzleOnBoard", "Puzzle code %1×%2, %n pieces", nullptr, shape.pieces)
            .arg(shape.rows)
            .arg(shape.cols);
    }
    // Kind None gives an empty name, which Title turns into the program's name alone.
    case PuzzleOnBoard::Kind::None:
        break;
    }
    return {};
}

QString PuzzleNames::Title(const PuzzleOnBoard& puzzle)
{
    const QString program = QStringLiteral("Ostrel");
    // A puzzle with a file is titled by that file, whatever its kind.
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
