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
    for (int id = Levels::kFirst; id <= Levels::kLast; ++id)
        if (QRadioButton* button = dlg.LevelButton(id))
            button->setToolTip(Text(id, records));
}

QString LevelToolTips::Text(int id, const Records& records)
{
    // The level's own document says how large it is.
    Board board;
    PuzzleReader reader(&board);
    if (!reader.LoadResource(id))
        return {};
    auto tr = [](const char* text) { return QCoreApplication::translate("LevelToolTips", text); };
    const QString size = tr("%1 rows × %2 columns, %3 pieces")
                             .arg(board.Rows())
                             .arg(board.Cols())
                             .arg(board.pieces.Count());
    const Records::Entry entry = records.Get(Records::LevelKey(id));
    if (entry.bestSeconds < 0)
        return size + QLatin1Char('\n') + tr("Not solved yet");
    return size + QLatin1Char('\n') + tr("Best time %1").arg(Records::FormatTime(entry.bestSeconds));
}

}  // namespace ostrel
