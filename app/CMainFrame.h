// CMainFrame: the program's main window: the game view as its client, the
// status bar at its bottom, the menu and its commands, the file dialogs, the
// board's notifications, and the offer to save on closing.
#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CPuzzleLoader.h"
#include "document/PuzzleCode.h"
#include "model/Notifier.h"
#include "model/PuzzleOnBoard.h"
#include "platform/QueuedNotifier.h"
#include "ui/CCtrlStatus.h"

class QAction;
class QMenu;

namespace ostrel {

class CDesignerWindow;
class CGameSession;
class CHelpWindow;
class CKorvanView;
class CPuzzleApp;

class CMainFrame : public QMainWindow {
    // The class's own name is the context of its texts in the translations.
    Q_DECLARE_TR_FUNCTIONS(CMainFrame)

public:
    explicit CMainFrame(CPuzzleApp& app);
    ~CMainFrame() override;

    // Has the view open the application's current game file; false, with
    // why in reason, when there is none or it does not open. A file that
    // opens ends the need for a file name: the game on the board is its.
    bool LoadCurrentFile(QString* reason = nullptr);
    // Tells the player that path could not be opened, and why.
    void ReportOpenFailure(const QString& path, const QString& reason);
    // Tells the player that the game read from path can never be finished,
    // and why.
    void ReportUnfinishable(const QString& path, const QString& problems);
    // The settings file could not be used: the run goes on with the usual
    // settings and keeps nothing of them.
    void ReportSettingsProblem(const QString& path, const QString& reason);
    // Saves into the current game file; a failure is reported with the
    // system's reason and Save As offered. True when the game was written.
    // cancelled, when given, is set when the player cancels the Save As
    // dialog a failure offers.
    bool SaveCurrentFile(bool* cancelled = nullptr);
    // Before the game on the board gives way: saves into the game's own
    // file, or asks whether to save (Yes, No, Cancel) when the game on the
    // board has no file of its own. False when the player cancels, the
    // question or the Save As dialog it opens: what asked does not go on.
    bool AskToSave();
    // For an end the player did not choose: stores the window's placement
    // and saves the game into its own file when it has one, asking nothing.
    // A game without a file of its own (none yet, or a new game since) is
    // written nowhere. True when the game was written.
    bool SaveWithoutAsking();
    void UpdateRecentFileMenu();

    CKorvanView* GetView() const { return m_pView; }
    CCtrlStatus& GetStatusBar() { return m_wndStatusBar; }
    CGameSession& GetSession() const { return *m_pSession; }
    // A name for a file beside path that does not exist yet: "game (2).otr".
    static QString NameBeside(const QString& path);
    // The folder the file dialogs start in; made when first needed.
    static QString GameFilesFolder();
    // The action of a menu command, by its number; null for none.
    QAction* FindCommand(int id) const;
    // The File menu's entries for the recent-file list, in order.
    const std::vector<QAction*>& RecentFileActions() const { return m_recentActions; }

    // Commands.
    void OnFileNewGame();
    void OnFileRandomPuzzle();
    void OnFileDailyPuzzle();
    // Asks to save the game on the board, then makes and starts the daily
    // puzzle of a day (from 1970-01-01).
    void StartDailyPuzzle(std::int64_t day);
    // Shows the puzzle designer, made on first use; the design in it stays
    // while the player plays it.
    void OnFileDesignPuzzle();
    void OnFileBackToDesign();
    // Starts a designed puzzle's laid-out document as a game.
    void PlayDesign(const std::string& document, const PuzzleOnBoard::Shape& shape);
    // The code of the puzzle on the board, as it started, to the clipboard.
    void OnFileCopyCode();
    void OnFileOpenCode();
    // Starts the puzzle a code has been read as.
    void StartCodePuzzle(const PuzzleCode::Decoded& decoded);
    // The designer, or null before Design Puzzle was first chosen.
    CDesignerWindow* GetDesigner() const { return m_pDesigner; }
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnViewSpin();
    void OnViewTriaGrid();
    void OnViewIndices();
    void OnViewHint();
    void OnViewGather();
    void OnEditUndo();
    void OnEditRedo();
    void OnOpenRecentFile(int index);
    void OnHelpFinder();
    void OnHelpRecords();
    void OnHelpHowToPlay();
    void OnViewZoomIn();
    void OnViewZoomOut();
    void OnViewFit();
    void OnViewFullScreen();
    // Whether a window manager or compositor places and sizes the window.
    bool IsManagedByWindowSystem() const;
    // The welcome card, on the first start only (the settings remember it
    // once the player has taken it away).
    void WelcomeOnFirstStart();

    // Set while the game on the board has no file of its own (a new game, a
    // random puzzle, the level after a solve); while set, saving asks for a
    // file name and nothing is written into the current game file.
    bool m_bNeedsFileName = false;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnCreate();
    void OnCreateClient();
    void CreateMenus();
    QAction* AddCommand(QMenu* menu, int id, const QString& text, const QString& statusTip);
    void UpdateViewChecks();
    // Tria Grid and Indices as the player left them in the last run.
    void ShowStoredViewFlags();
    // Undo and Redo are offered only when there is a move to take back or replay.
    void UpdateEditCommands();
    // Back to Design is offered while a designed puzzle is on the board.
    void UpdateFileCommands();
    // The board's notifications.
    void OnNotification(const Notification& notification);
    // Tells the player that the game could not be written to path and
    // offers Save As; true when the game was then saved elsewhere.
    bool ReportSaveFailure(const QString& path, const QString& reason, bool* cancelled = nullptr);
    // Runs the Save As dialog and saves; true when the game was written.
    // cancelled, when given, is set when the player cancels the dialog.
    bool SaveAs(bool* cancelled = nullptr);
    // Open and a recent entry: the save question, then path opens.
    void OpenAfterAsking(const QString& path);
    // Saves to path as mode says and makes it the current game file. The
    // file a game read with losses came from is written only with
    // replaceDamaged, once the player has been told what it loses.
    CPuzzleLoader::SaveResult SaveTo(const QString& path, QString* reason,
                                     CPuzzleLoader::SaveMode mode = CPuzzleLoader::SaveMode::Replace,
                                     bool replaceDamaged = false);
    // Whether path is the file the game on the board was read from with losses.
    bool IsDamagedSource(const QString& path) const;

    CPuzzleApp& m_app;
    CKorvanView* m_pView = nullptr;
    CCtrlStatus m_wndStatusBar;
    QueuedNotifier m_notifier;
    QMenu* m_pFileMenu = nullptr;
    QAction* m_pRecentPlaceholder = nullptr;
    QAction* m_pRecentEnd = nullptr;
    QAction* m_pUndo = nullptr;
    QAction* m_pRedo = nullptr;
    QAction* m_pFullScreen = nullptr;
    // Full screen returns to a maximised window if it left one.
    bool m_bFullScreen = false;
    bool m_bFullScreenManaged = false;
    bool m_bWasMaximized = false;
    QRect m_normalGeometry;
    std::vector<QAction*> m_recentActions;
    // Made when help is first asked for; a child window, deleted with the frame.
    CHelpWindow* m_pHelpWindow = nullptr;
    // Made when first asked for; a window of its own, deleted with the frame.
    CDesignerWindow* m_pDesigner = nullptr;
    // Names the puzzle on the board and follows its play; a child object.
    CGameSession* m_pSession = nullptr;
};

}  // namespace ostrel
