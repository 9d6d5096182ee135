/*
 * Gives each level button in the New Game dialog a tooltip. Apply walks every level id and passes
 * each button the dialog has to Text. Text loads that level's built-in document into a fresh board
 * to read its size and piece count, and adds the best time from the records.
 */
#include "app/LevelToolTips.h"

#include <QCoreApplication>
#include <QRadioButton>

#include "app/CNewGameDlg.h"
#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/Levels.h"
#include "platform/Records.h"

namespace ostrel {

void LevelToolTips::Apply(CNewGameDlg& dlg, const Records& records)
{
    // Level ids the dialog has no button for are skipped.
    for (int id = Levels::kFirst; id <= Levels::kLast; ++id)
        if (QRadioButton* button = dlg.LevelButton(id))
            button->setToolTip(Text(id, records));
}

QString LevelToolTips::Text(int id, const Records& records)
{
    // The level's own document says how large it is.
    Board board;
    PuzzleReader reader(&board);
    // A level that does not load gets an empty tip, and no record lookup is made for it.
    if (!reader.LoadResource(id))
        return {};
    //: A level's size: %1 its rows, %2 its columns, %3 its pieces.
    const QString size = QCoreApplication::translate("LevelToolTips", "%1 × %2, %3")
                             .arg(QCoreApplication::translate("LevelToolTips", "%n rows", nullptr, board.Rows()),
                                  QCoreApplication::translate("LevelToolTips", "%n columns", nullptr, board.Cols()),
                                  QCoreApplication::translate("LevelToolTips", "%n pieces", nullptr,
                                                              int(board.pieces.Count())));
    const Records::Entry entry = records.Get(Records::LevelKey(id));
    // A negative best time means the level was never solved; any other value is formatted by
    // Records::FormatTime.
    if (entry.bestSeconds < 0)
        return size + QLatin1Char('\n') + QCoreApplication::translate("LevelToolTips", "Not solved yet");
    return size + QLatin1Char('\n') +
           QCoreApplication::translate("LevelToolTips", "Best time %1").arg(Records::FormatTime(entry.bestSeconds));
}

}  // namespace ostrel
