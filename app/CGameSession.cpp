#include "app/CGameSession.h"

#include "app/CMainFrame.h"
#include "app/CPuzzleApp.h"

namespace ostrel {

CGameSession::CGameSession(CPuzzleApp& app, CMainFrame& frame) : QObject(&frame), m_app(app), m_frame(frame)
{
    CKorvanView* view = frame.GetView();
    view->SetLoadedHandler(
        [this](CKorvanView::Loaded what, int level, const QString& file) { OnLoaded(what, level, file); });
    view->SetSolvedHandler([this] { OnSolved(); });
    ShowTitle();
}

void CGameSession::OnLoaded(CKorvanView::Loaded what, int level, const QString& file)
{
    switch (what) {
    case CKorvanView::Loaded::Level:
        m_onBoard = PuzzleOnBoard::Level(level);
        break;
    case CKorvanView::Loaded::File:
        m_onBoard = PuzzleOnBoard::File(file);
        break;
    case CKorvanView::Loaded::Document:
        break;
    }
    ShowTitle();
}

void CGameSession::OnSaved(const QString& path)
{
    m_onBoard.SetFile(path);
    ShowTitle();
}

void CGameSession::OnSolved()
{
    Say(tr("%1 solved").arg(m_onBoard.Name()));
    m_frame.GetView()->StartNextLevel();
}

void CGameSession::ShowTitle()
{
    m_frame.setWindowTitle(m_onBoard.Title());
}

void CGameSession::Say(const QString& text)
{
    m_frame.GetStatusBar().showMessage(text);
}

}  // namespace ostrel
