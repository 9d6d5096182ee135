// CGameSession: follows the puzzle on the main board as the player plays it:
// names it in the window title, says when it is solved, and moves on to the
// next puzzle.
#pragma once

#include <QObject>
#include <QString>

#include "app/CKorvanView.h"
#include "app/PuzzleOnBoard.h"

namespace ostrel {

class CMainFrame;
class CPuzzleApp;

class CGameSession : public QObject {
public:
    // Listens to the frame's game view; a child of the frame.
    CGameSession(CPuzzleApp& app, CMainFrame& frame);

    const PuzzleOnBoard& OnBoard() const { return m_onBoard; }
    // The game on the board has been written to path.
    void OnSaved(const QString& path);

private:
    void OnLoaded(CKorvanView::Loaded what, int level, const QString& file);
    void OnSolved();
    void ShowTitle();
    void Say(const QString& text);

    CPuzzleApp& m_app;
    CMainFrame& m_frame;
    PuzzleOnBoard m_onBoard;
};

}  // namespace ostrel
