#include "app/CPuzzleApp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QSessionManager>
#include <QWidget>
#include <utility>

#include "app/CDesignerWindow.h"
#include "app/CKorvanView.h"
#include "app/CMainFrame.h"
#include "app/DesktopIdentity.h"
#include "app/StartupTrace.h"
#include "document/GameFile.h"
#include "platform/DialogPlacement.h"
#include "platform/DialogPrompter.h"
#include "platform/QuitSignals.h"
#include "platform/StoredState.h"
#include "ui/CAboutDlg.h"
#include "ui/CaptionFont.h"

namespace ostrel {

CPuzzleApp::CPuzzleApp()
    : m_recentFiles(QStringLiteral("Recent File List"), QStringLiteral("File%1"), kRecentFiles),
      m_defaultPrompter(std::make_unique<DialogPrompter>()),
      m_pPrompter(m_defaultPrompter.get())
{
}

CPuzzleApp::~CPuzzleApp()
{
    m_quitSignals.reset();
    delete m_pMainWnd.data();
}

CMainFrame* CPuzzleApp::GetMainFrame() const
{
    return m_pMainWnd.data();
}

void CPuzzleApp::SetPrompter(Prompter* prompter)
{
    m_pPrompter = prompter ? prompter : m_defaultPrompter.get();
}

bool CPuzzleApp::InitInstance(const QString& gameFile, QString* problem)
{
    m_profile.SetRegistryKey(QStringLiteral("Lumetra"), QStringLiteral("Ostrel"));
    m_recentFiles.ReadList(m_profile);

    m_captionFont = MakeCaptionFont();

    // A game file named on the command line becomes the current game file;
    // the first puzzle below then opens it.
    QString refused;
    if (!gameFile.isEmpty() && !OpenDocumentFile(gameFile, &refused) && problem)
        *problem = refused;

    // Before any window exists: the desktop matches windows to the menu
    // entry by this name, and every window of the program, dialogs too,
    // carries the program's icon.
    QGuiApplication::setDesktopFileName(DesktopFileName());
    QApplication::setWindowIcon(AppIcon());

    // The frame makes its status bar and its view, which starts turning the
    // board into view.
    m_dialogPlacement = std::make_unique<DialogPlacement>();
    m_pMainWnd = new CMainFrame(*this);
    StartupTrace::Program().Mark("frame");
    m_pMainWnd->setWindowIcon(QApplication::windowIcon());
    LoadSettings();
    SetWindowPlacement(*m_pMainWnd, m_wp);
    m_pMainWnd->show();
    m_pMainWnd->repaint();
    StartupTrace::Program().Mark("shown");
    // From here on the run can be ended from outside, even while a message
    // is on the screen.
    m_quitSignals = std::make_unique<QuitSignals>([this](int) { CloseWithoutAsking(); });
    if (qGuiApp)
        QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, m_quitSignals.get(),
                         [this](QSessionManager&) { SaveWithoutAsking(); });
    // A player starting from a file manager never sees standard error: the
    // message comes first, then the game starts as without the file.
    if (!refused.isEmpty())
        m_pMainWnd->ReportOpenFailure(gameFile, refused);
    if (!m_profile.Problem().isEmpty())
        m_pMainWnd->ReportSettingsProblem(m_profile.Location(), m_profile.Problem());

    if (!m_pMainWnd->LoadCurrentFile())
        m_pMainWnd->GetView()->Loader().StartLevel(m_nCurrentLevel);
    m_bPuzzleStarted = true;
    TellWhatTheLastRunLeft();
    m_pMainWnd->WelcomeOnFirstStart();
    StartupTrace::Program().Mark("puzzle-asked");
    return true;
}

void CPuzzleApp::SaveWithoutAsking()
{
    if (!m_pMainWnd)
        return;
    // Before the first puzzle is started the board holds no game to keep.
    if (m_bPuzzleStarted)
        m_pMainWnd->SaveWithoutAsking();
    else
        StorePlacement(GetWindowPlacement(*m_pMainWnd));
    // A failure is told when the run ends.
    WriteSettings();
}

void CPuzzleApp::CloseWithoutAsking()
{
    if (m_bClosingWithoutAsking)
        return;
    m_bClosingWithoutAsking = true;
    // The design is the player's work as much as the game.
    if (m_pMainWnd && m_pMainWnd->GetDesigner())
        m_notes.KeepDesign(*m_pMainWnd->GetDesigner(), CMainFrame::GameFilesFolder());
    SaveWithoutAsking();
    m_notes.CheckSettingsWritten(GetPrompter(), m_pMainWnd.data(), false);
    // Every event loop ends, a dialog's too, and the program's exec returns;
    // during start-up, the program does not enter it (IsClosingWithoutAsking).
    QCoreApplication::exit(0);
}

int CPuzzleApp::ExitInstance()
{
    WriteSettings();
    m_notes.CheckSettingsWritten(GetPrompter(), m_pMainWnd.data(), !m_bClosingWithoutAsking);
    return 0;
}

void CPuzzleApp::WriteSettings()
{
    SaveSettings();
    m_recentFiles.WriteList(m_profile);
    m_profile.Flush();
}

void CPuzzleApp::TellWhatTheLastRunLeft()
{
    const QString design = m_notes.TellAtStart(GetPrompter(), m_pMainWnd.data());
    // Ended from outside while the message was shown: the run goes no further.
    if (design.isEmpty() || m_bClosingWithoutAsking || !m_pMainWnd)
        return;
    m_pMainWnd->OnFileDesignPuzzle();
    QString reason;
    if (CDesignerWindow* designer = m_pMainWnd->GetDesigner(); designer && !designer->OpenDesign(design, &reason))
        m_pMainWnd->ReportOpenFailure(design, reason);
}

bool CPuzzleApp::OpenDocumentFile(const QString& path, QString* reason)
{
    std::string why;
    if (!GameFile::HoldsGame(QFile::encodeName(path).toStdString(), &why)) {
        if (reason)
            *reason = QString::fromLocal8Bit(why.c_str());
        return false;
    }
    AddToRecentFileList(path);
    if (m_pMainWnd && m_pMainWnd->GetView())
        m_pMainWnd->LoadCurrentFile();
    return true;
}

void CPuzzleApp::AddToRecentFileList(const QString& path)
{
    m_recentFiles.Add(path);
    if (m_pMainWnd)
        m_pMainWnd->UpdateRecentFileMenu();
}

void CPuzzleApp::RemoveFromRecentFileList(int index)
{
    m_recentFiles.Remove(index);
    if (m_pMainWnd)
        m_pMainWnd->UpdateRecentFileMenu();
}

void CPuzzleApp::OnAppAbout()
{
    CAboutDlg dlg(m_pMainWnd.data());
    dlg.exec();
}

QString CPuzzleApp::GetCurrentGameFile() const
{
    return m_recentFiles[0];
}

void CPuzzleApp::StorePlacement(const WindowPlacement& wp)
{
    m_wp = PlacementToStore(wp, m_wp, WindowPositionsKnown());
    m_wp.length = WindowPlacement::kLength;
}

void CPuzzleApp::LoadSettings()
{
    // The frame exists but is not shown yet: its placement gives the defaults.
    const WindowPlacement current = m_pMainWnd ? GetWindowPlacement(*m_pMainWnd) : WindowPlacement{};
    const StoredState state = StoredState::Read(m_profile, current);
    m_wp = state.placement;
    m_nCurrentLevel = state.lastLevel;
}

void CPuzzleApp::SaveSettings()
{
    StoredState state;
    state.placement = m_wp;
    state.lastLevel = m_nCurrentLevel;
    state.Write(m_profile);
}

}  // namespace ostrel
