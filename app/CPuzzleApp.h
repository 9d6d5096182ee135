// CPuzzleApp: the application: where the settings live, the main window, the
// first puzzle of a run, and the state that outlives a run (the window
// placement, the level started last and the recent game files).
#pragma once

#include <QFont>
#include <QPointer>
#include <QStringList>
#include <memory>

#include "app/CNextStartNotes.h"
#include "model/Levels.h"
#include "platform/Profile.h"
#include "platform/RecentFileList.h"
#include "platform/WindowPlacement.h"

namespace ostrel {

class CMainFrame;
class Prompter;
class DialogPlacement;
class QuitSignals;

class CPuzzleApp {
public:
    static constexpr int kRecentFiles = 4;

    CPuzzleApp();
    ~CPuzzleApp();
    CPuzzleApp(const CPuzzleApp&) = delete;
    CPuzzleApp& operator=(const CPuzzleApp&) = delete;

    // Start-up: settings, main window, the first puzzle. gameFile: the file
    // named on the command line, or empty; problem receives why it was not
    // taken.
    bool InitInstance(const QString& gameFile = {}, QString* problem = nullptr);
    // Writes the settings and the recent-file list; a failure is told to the
    // player (once a run), or noted for the next start when the run was
    // ended from outside.
    int ExitInstance();
    // The end of a run that the player did not choose (the system or the
    // desktop asks the program to stop): closes as Exit does, except that
    // nothing is asked. The game is saved into its own file when it has
    // one, an unsaved design into a file of its own that the next start
    // names, the settings are written and the event loop ends.
    void CloseWithoutAsking();
    // Whether that has happened: a run ended during start-up never enters
    // its event loop.
    bool IsClosingWithoutAsking() const { return m_bClosingWithoutAsking; }
    // The session manager's request to save before the session ends: the
    // same saving, without ending the run.
    void SaveWithoutAsking();

    // Makes path the current game file and, once the main window has its
    // view, loads it. A file that does not open or holds no puzzle document
    // leaves the recent-file list as it was and answers false, with the reason.
    bool OpenDocumentFile(const QString& path, QString* reason = nullptr);
    void AddToRecentFileList(const QString& path);
    // The most recent entry of the recent-file list, or empty.
    QString GetCurrentGameFile() const;
    const RecentFileList& GetRecentFileList() const { return m_recentFiles; }
    void RemoveFromRecentFileList(int index);

    int GetCurrentLevel() const { return m_nCurrentLevel; }
    void SetCurrentLevel(int level) { m_nCurrentLevel = level; }
    void StorePlacement(const WindowPlacement& wp);
    const WindowPlacement& GetPlacement() const { return m_wp; }

    void LoadSettings();
    void SaveSettings();
    // The per-user settings, where the program keeps what outlives a run.
    Profile& GetProfile() { return m_profile; }

    CMainFrame* GetMainFrame() const;
    // The About box, modal over the main window.
    void OnAppAbout();
    // The questions and file dialogs go through this; by default real dialogs.
    Prompter& GetPrompter() const { return *m_pPrompter; }
    void SetPrompter(Prompter* prompter);

    QFont m_captionFont;

private:
    void WriteSettings();
    // What the last run left to tell, told now; a design it kept opens in
    // the designer.
    void TellWhatTheLastRunLeft();

    int m_nCurrentLevel = Levels::kFirst;
    WindowPlacement m_wp;
    Profile m_profile;
    CNextStartNotes m_notes{m_profile};
    RecentFileList m_recentFiles;
    QPointer<CMainFrame> m_pMainWnd;
    std::unique_ptr<QuitSignals> m_quitSignals;
    std::unique_ptr<DialogPlacement> m_dialogPlacement;
    bool m_bClosingWithoutAsking = false;
    bool m_bPuzzleStarted = false;
    std::unique_ptr<Prompter> m_defaultPrompter;
    Prompter* m_pPrompter;
};

}  // namespace ostrel
