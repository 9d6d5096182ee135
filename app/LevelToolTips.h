// LevelToolTips: what the New Game dialog's level buttons say when the
// pointer rests on them: the level's board size, its number of pieces and
// the player's best time.
#pragma once

#include <QString>

namespace ostrel {

class CNewGameDlg;
class Records;

class LevelToolTips {
public:
    static void Apply(CNewGameDlg& dlg, const Records& records);
    // The tip of one level; empty when the program has no such level.
    static QString Text(int id, const Records& records);
};

}  // namespace ostrel
