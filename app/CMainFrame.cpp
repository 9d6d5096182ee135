#include "app/CMainFrame.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

#include "app/CDesignerWindow.h"
#include "app/CGameSession.h"
#include "app/CKorvanView.h"
#include "app/CNewGameDlg.h"
#include "app/CPuzzleApp.h"
#include "app/CPuzzleCodeDlg.h"
#include "app/CRandomPuzzleDlg.h"
#include "app/CRecordsDlg.h"
#include "app/LevelToolTips.h"
#include "app/Resource.h"
#include "document/GameFile.h"
#include "document/PuzzleCode.h"
#include "model/Board.h"
#include "platform/Prompter.h"
#include "platform/WindowPlacement.h"
#include "ui/CHelpWindow.h"

namespace ostrel {

namespace {

const QString kTitle = QStringLiteral("Ostrel");
// Where the settings keep whether the tria grid and the index numbers show.
const QString kUserSection = QStringLiteral("user");
const QString kTriaGridEntry = QStringLiteral("tria_grid");
const QString kIndicesEntry = QStringLiteral("indices");

// The platform's keys for a standard command; some desktops define none for
// a command (Save As on a plain X11 desktop), and then the common one serves.
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key, const char* common)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        keys.append(QKeySequence(QLatin1String(common)));
    return keys;
}
const QSize kDefaultSize(800, 600);

}  // namespace

CMainFrame::CMainFrame(CPuzzleApp& app)
    : m_app(app), m_wndStatusBar(this), m_notifier([this](const Notification& n) { OnNotification(n); })
{
    setObjectName(QStringLiteral("CMainFrame"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTitle);
    // The default placement, which the settings may replace: centred, and
    // on a small screen (or at a large scale factor) no larger than most of it.
    resize(kDefaultSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        QRect rect(QPoint(0, 0), kDefaultSize.boundedTo(area.size() * 0.9));
        rect.moveCenter(area.center());
        setGeometry(rect);
    }
    OnCreate();
    OnCreateClient();
    m_pSession = new CGameSession(m_app, *this);
    CreateMenus();
}

CMainFrame::~CMainFrame()
{
    // A frame deleted without being closed first still hides as its window
    // goes, after its members: the session must not watch that, nor the board
    // post to the notifier that has gone by then.
    removeEventFilter(m_pSession);
    m_pView->SetNotifier(nullptr);
}

void CMainFrame::OnCreate()
{
    setStatusBar(&m_wndStatusBar);
}

void CMainFrame::OnCreateClient()
{
    m_pView = new CKorvanView(&m_app, this);
    m_pView->SetNotifier(&m_notifier);
    m_pView->SetMessageSink([this](const QString& text) {
        if (m_pSession)
            m_pSession->Say(text);
        else
            m_wndStatusBar.showMessage(text);
    });
    setCentralWidget(m_pView);
    setFocusProxy(m_pView);
    // Told after the load, from the event loop, so that the board is in
    // view behind the message.
    m_pView->Loader().SetProblemsHandler([this](const QString& path, const QString& problems) {
        QTimer::singleShot(0, this, [this, path, problems] { ReportUnfinishable(path, problems); });
    });
    m_pView->InitMainView();
    m_pView->StartSpin();
}

QAction* CMainFrame::AddCommand(QMenu* menu, int id, const QString& text, const QString& statusTip)
{
    QAction* action = menu->addAction(text);
    action->setData(id);
    action->setStatusTip(statusTip);
    return action;
}

void CMainFrame::CreateMenus()
{
    m_pFileMenu = menuBar()->addMenu(tr("&File"));
    QAction* newGame = AddCommand(m_pFileMenu, ID_FILE_NEW_GAME, tr("&New Game"), tr("Start a new game"));
    newGame->setShortcuts(StandardKeys(QKeySequence::New, "Ctrl+N"));
    connect(newGame, &QAction::triggered, this, &CMainFrame::OnFileNewGame);
    QAction* randomPuzzle = AddCommand(m_pFileMenu, ID_FILE_RANDOM_PUZZLE, tr("Random &Puzzle..."),
                                       tr("Start a new puzzle made at random, of the size you choose"));
    randomPuzzle->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    connect(randomPuzzle, &QAction::triggered, this, &CMainFrame::OnFileRandomPuzzle);
    QAction* daily = AddCommand(m_pFileMenu, ID_FILE_DAILY_PUZZLE, tr("&Daily Puzzle"),
                                tr("Start today's puzzle, the same for every player, easiest on Mondays"));
    daily->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    connect(daily, &QAction::triggered, this, &CMainFrame::OnFileDailyPuzzle);
    QAction* design = AddCommand(
        m_pFileMenu, ID_FILE_DESIGN_PUZZLE, tr("D&esign Puzzle..."),
        tr("Make a puzzle of your own: paint pieces and see at once whether it can be solved"));
    design->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(design, &QAction::triggered, this, &CMainFrame::OnFileDesignPuzzle);
    QAction* backToDesign = AddCommand(m_pFileMenu, ID_FILE_BACK_TO_DESIGN, tr("&Back to Design"),
                                       tr("Return to the designer from the designed puzzle you are playing"));
    connect(backToDesign, &QAction::triggered, this, &CMainFrame::OnFileBackToDesign);
    QAction* open = AddCommand(m_pFileMenu, ID_FILE_OPEN, tr("&Open..."), tr("Open an existing Ostrel game file"));
    open->setShortcuts(StandardKeys(QKeySequence::Open, "Ctrl+O"));
    connect(open, &QAction::triggered, this, &CMainFrame::OnFileOpen);
    QAction* save = AddCommand(m_pFileMenu, ID_FILE_SAVE, tr("&Save"), tr("Save the current game"));
    save->setShortcuts(StandardKeys(QKeySequence::Save, "Ctrl+S"));
    connect(save, &QAction::triggered, this, &CMainFrame::OnFileSave);
    QAction* saveAs = AddCommand(m_pFileMenu, ID_FILE_SAVE_AS, tr("Save &As..."),
                                 tr("Save the current game in a new Ostrel file"));
    saveAs->setShortcuts(StandardKeys(QKeySequence::SaveAs, "Ctrl+Shift+S"));
    connect(saveAs, &QAction::triggered, this, &CMainFrame::OnFileSaveAs);
    m_pFileMenu->addSeparator();
    QAction* copyCode = AddCommand(m_pFileMenu, ID_FILE_COPY_CODE, tr("&Copy Puzzle Code"),
                                   tr("Put a short code of the puzzle on the board, as it started, on the clipboard"));
    copyCode->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(copyCode, &QAction::triggered, this, &CMainFrame::OnFileCopyCode);
    QAction* openCode = AddCommand(m_pFileMenu, ID_FILE_OPEN_CODE, tr("Open P&uzzle Code..."),
                                   tr("Start the puzzle of a code someone sent you"));
    openCode->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    connect(openCode, &QAction::triggered, this, &CMainFrame::OnFileOpenCode);
    connect(m_pFileMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateFileCommands);
    m_pFileMenu->addSeparator();
    m_pRecentPlaceholder = AddCommand(m_pFileMenu, ID_FILE_MRU_FILE1, tr("&Recent Game"), tr("Recent File"));
    m_pRecentPlaceholder->setEnabled(false);
    m_pRecentEnd = m_pFileMenu->addSeparator();
    QAction* exit = AddCommand(m_pFileMenu, ID_APP_EXIT, tr("E&xit"), tr("Exit Ostrel"));
    exit->setShortcuts(StandardKeys(QKeySequence::Quit, "Ctrl+Q"));
    exit->setMenuRole(QAction::QuitRole);
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* editMenu = menuBar()->addMenu(tr("&Edit"));
    m_pUndo = AddCommand(editMenu, ID_EDIT_UNDO, tr("&Undo"), tr("Undo the last move"));
    m_pUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(m_pUndo, &QAction::triggered, this, &CMainFrame::OnEditUndo);
    m_pRedo = AddCommand(editMenu, ID_EDIT_REDO, tr("&Redo"), tr("Redo the last move undone"));
    // The menu shows the first key: Ctrl+Y, the one most players know.
    m_pRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(m_pRedo, &QAction::triggered, this, &CMainFrame::OnEditRedo);

    QMenu* viewMenu = menuBar()->addMenu(tr("&View"));
    QAction* spin = AddCommand(viewMenu, ID_VIEW_SPIN, tr("&Spin"), tr("Spin game board"));
    connect(spin, &QAction::triggered, this, &CMainFrame::OnViewSpin);
    QAction* grid = AddCommand(viewMenu, ID_VIEW_TRIA_GRID, tr("&Tria Grid"), tr("Toggle tria grid"));
    grid->setCheckable(true);
    connect(grid, &QAction::triggered, this, &CMainFrame::OnViewTriaGrid);
    QAction* indices = AddCommand(viewMenu, ID_VIEW_INDICES, tr("&Indices"), tr("Toggle tria indices"));
    indices->setCheckable(true);
    connect(indices, &QAction::triggered, this, &CMainFrame::OnViewIndices);
    viewMenu->addSeparator();
    QAction* zoomIn = AddCommand(viewMenu, ID_VIEW_ZOOM_IN, tr("&Zoom In"), tr("Show the board larger"));
    zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn, &QAction::triggered, this, &CMainFrame::OnViewZoomIn);
    QAction* zoomOut = AddCommand(viewMenu, ID_VIEW_ZOOM_OUT, tr("Zoom &Out"), tr("Show the board smaller"));
    zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(zoomOut, &QAction::triggered, this, &CMainFrame::OnViewZoomOut);
    QAction* fit = AddCommand(viewMenu, ID_VIEW_FIT, tr("&Fit"), tr("Fit the board to the window's height"));
    fit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(fit, &QAction::triggered, this, &CMainFrame::OnViewFit);
    m_pFullScreen = AddCommand(viewMenu, ID_VIEW_FULL_SCREEN, tr("F&ull Screen"),
                               tr("Fill the whole screen with the game"));
    m_pFullScreen->setCheckable(true);
    m_pFullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    connect(m_pFullScreen, &QAction::triggered, this, &CMainFrame::OnViewFullScreen);
    viewMenu->addSeparator();
    QAction* hint = AddCommand(viewMenu, ID_VIEW_HINT, tr("&Hint"), tr("Show where the current piece goes"));
    hint->setShortcut(QKeySequence(Qt::Key_H));
    connect(hint, &QAction::triggered, this, &CMainFrame::OnViewHint);
    QAction* gather = AddCommand(viewMenu, ID_VIEW_GATHER, tr("&Gather Pieces"),
                                 tr("Bring the pieces not placed back into sight around the board"));
    gather->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(gather, &QAction::triggered, this, &CMainFrame::OnViewGather);
    connect(viewMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateViewChecks);

    QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
    QAction* help = AddCommand(helpMenu, ID_HELP_FINDER, tr("&Help Topics"), tr("Ostrel help topics"));
    help->setShortcuts(StandardKeys(QKeySequence::HelpContents, "F1"));
    connect(help, &QAction::triggered, this, &CMainFrame::OnHelpFinder);
    QAction* howTo = AddCommand(helpMenu, ID_HELP_HOW_TO_PLAY, tr("How to &Play"),
                                tr("Show how to play, over the board"));
    connect(howTo, &QAction::triggered, this, &CMainFrame::OnHelpHowToPlay);
    QAction* records = AddCommand(helpMenu, ID_HELP_RECORDS, tr("&Records..."),
                                  tr("Show your best times and how often you solved each puzzle"));
    connect(records, &QAction::triggered, this, &CMainFrame::OnHelpRecords);
    // The About box belongs to the application, which knows what it is.
    QAction* about = AddCommand(helpMenu, ID_APP_ABOUT, tr("&About Ostrel..."), tr("About Ostrel"));
    connect(about, &QAction::triggered, this, [this] { m_app.OnAppAbout(); });

    UpdateRecentFileMenu();
    ShowStoredViewFlags();
    UpdateViewChecks();
    m_pView->SetCommandsListener([this] {
        UpdateEditCommands();
        UpdateFileCommands();
    });
    UpdateEditCommands();
    UpdateFileCommands();
}

void CMainFrame::UpdateEditCommands()
{
    if (m_pUndo)
        m_pUndo->setEnabled(m_pView->CanUndo());
    if (m_pRedo)
        m_pRedo->setEnabled(m_pView->CanRedo());
}

void CMainFrame::UpdateFileCommands()
{
    if (QAction* back = FindCommand(ID_FILE_BACK_TO_DESIGN))
        back->setEnabled(m_pDesigner && m_pSession->OnBoard().GetKind() == PuzzleOnBoard::Kind::Designed);
}

void CMainFrame::OnEditUndo()
{
    m_pView->Undo();
}

void CMainFrame::OnEditRedo()
{
    m_pView->Redo();
}

void CMainFrame::OnViewZoomIn()
{
    m_pView->ZoomIn();
}

void CMainFrame::OnViewZoomOut()
{
    m_pView->ZoomOut();
}

void CMainFrame::OnViewFit()
{
    m_pView->FitView();
}

void CMainFrame::OnViewFullScreen()
{
    // A window manager makes the window full screen, and gives its place
    // back, when asked; forcing a geometry over it would turn its full
    // screen into a plain resize. Without a window manager (a bare X
    // server) the window takes the screen's place itself and gives it back,
    // and the command keeps its own state, for nothing then calls the window
    // full screen.
    m_bFullScreen = !m_bFullScreen;
    // A full-screen window has no frame: whether a window manager runs is
    // read while the window is still framed.
    if (m_bFullScreen)
        m_bFullScreenManaged = IsManagedByWindowSystem();
    const bool managed = m_bFullScreenManaged;
    if (!m_bFullScreen) {
        if (m_bWasMaximized) {
            showMaximized();
        } else {
            showNormal();
            if (!managed && geometry() != m_normalGeometry)
                setGeometry(m_normalGeometry);
        }
    } else {
        m_bWasMaximized = isMaximized();
        m_normalGeometry = geometry();
        showFullScreen();
        if (const QScreen* shown = screen(); !managed && shown && geometry() != shown->geometry())
            setGeometry(shown->geometry());
    }
    if (m_pFullScreen)
        m_pFullScreen->setChecked(m_bFullScreen);
}

bool CMainFrame::IsManagedByWindowSystem() const
{
    // A Wayland compositor manages every window. On X11 a window manager
    // frames the window it manages; a bare server leaves it without a frame.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return true;
    return frameGeometry() != geometry();
}

void CMainFrame::OnHelpHowToPlay()
{
    Profile& profile = m_app.GetProfile();
    m_pView->ShowWelcome([&profile] {
        profile.WriteProfileInt(QStringLiteral("user"), QStringLiteral("welcome_shown"), 1);
        profile.Flush();
    });
}

void CMainFrame::WelcomeOnFirstStart()
{
    if (m_app.GetProfile().GetProfileInt(QStringLiteral("user"), QStringLiteral("welcome_shown"), 0) == 0)
        OnHelpHowToPlay();
}

void CMainFrame::OnViewGather()
{
    m_pView->GatherPieces();
}

QAction* CMainFrame::FindCommand(int id) const
{
    for (QAction* menu : menuBar()->actions())
        if (menu->menu())
            for (QAction* action : menu->menu()->actions())
                if (action->data().toInt() == id && !action->isSeparator())
                    return action;
    return nullptr;
}

void CMainFrame::UpdateRecentFileMenu()
{
    if (!m_pFileMenu)
        return;
    for (QAction* action : m_recentActions)
        delete action;
    m_recentActions.clear();

    const RecentFileList& list = m_app.GetRecentFileList();
    // With an empty list the item keeps its text and is not offered.
    m_pRecentPlaceholder->setVisible(list.Count() == 0);
    for (int i = 0; i < list.Count(); ++i) {
        QAction* action = new QAction(list.MenuText(i), m_pFileMenu);
        action->setData(ID_FILE_MRU_FILE1 + i);
        action->setStatusTip(tr("Open this game"));
        connect(action, &QAction::triggered, this, [this, i] { OnOpenRecentFile(i); });
        m_pFileMenu->insertAction(m_pRecentEnd, action);
        m_recentActions.push_back(action);
    }
}

void CMainFrame::UpdateViewChecks()
{
    if (QAction* grid = FindCommand(ID_VIEW_TRIA_GRID))
        grid->setChecked(m_pView->m_bTriaGrid);
    if (QAction* indices = FindCommand(ID_VIEW_INDICES))
        indices->setChecked(m_pView->m_bIndices);
}

QString CMainFrame::GameFilesFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    const QString folder = QDir(documents).filePath(QStringLiteral("Ostrel Game Files"));
    QDir().mkpath(folder);
    return folder;
}

bool CMainFrame::LoadCurrentFile(QString* reason)
{
    const QString path = m_app.GetCurrentGameFile();
    if (path.isEmpty())
        return false;
    QString why;
    if (!m_pView->Loader().SetGameFile(path, &why)) {
        // A current game file that has since been overwritten with something
        // that is not a game stops being the current game file, so that no
        // later save writes over it. One that is gone stays: the next save
        // writes the game there again.
        if (QFileInfo::exists(path))
            m_app.RemoveFromRecentFileList(0);
        if (reason)
            *reason = why;
        return false;
    }
    // The board is getting the file's game, so the game has a file of its own.
    m_bNeedsFileName = false;
    return true;
}

void CMainFrame::ReportOpenFailure(const QString& path, const QString& reason)
{
    m_app.GetPrompter().Tell(this, kTitle,
                             tr("Ostrel could not open\n%1\n\n%2").arg(QDir::toNativeSeparators(path), reason));
}

void CMainFrame::ReportUnfinishable(const QString& path, const QString& problems)
{
    // The status bar says it too, for as long as the board is as it loaded.
    m_pSession->Say(tr("Read with losses from %1: the file is kept as it is; Save As keeps this game")
                        .arg(QFileInfo(path).fileName()));
    m_app.GetPrompter().Tell(this, kTitle,
                             tr("The game in\n%1\ncan never be finished: %2.\n\nThe board shows what the file holds. "
                                "The file is kept as it is: the game is saved only where you choose with Save As.")
                                 .arg(QDir::toNativeSeparators(path), problems));
}

void CMainFrame::ReportSettingsProblem(const QString& path, const QString& reason)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Also for a player who started the game from a terminal.
    std::fprintf(stderr, "ostrel: settings not used: %s: %s\n", qPrintable(shown), qPrintable(reason));
    m_app.GetPrompter().Tell(this, kTitle,
                             tr("Ostrel could not use its settings file\n%1\n\nbecause %2. The game starts with "
                                "its usual settings, and keeps none of this run's there.")
                                 .arg(shown, reason));
}

CPuzzleLoader::SaveResult CMainFrame::SaveTo(const QString& path, QString* reason, CPuzzleLoader::SaveMode mode,
                                             bool replaceDamaged)
{
    // A game read with losses never goes back into its file unless the
    // player chose that file and was told what it would lose.
    m_pView->Loader().FinishLoadingGameFile();
    if (!replaceDamaged && IsDamagedSource(path)) {
        if (reason)
            *reason = tr("It holds more than the game could read from it.");
        return CPuzzleLoader::SaveResult::Failed;
    }
    const CPuzzleLoader::SaveResult result = m_pView->Loader().SaveGameFile(path, reason, mode);
    if (result != CPuzzleLoader::SaveResult::Saved)
        return result;
    m_app.AddToRecentFileList(path);
    m_bNeedsFileName = false;
    m_pSession->OnSaved();
    return result;
}

bool CMainFrame::IsDamagedSource(const QString& path) const
{
    const std::string& source = m_pSession->OnBoard().GetReadFrom();
    if (source.empty())
        return false;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(QString::fromStdString(source)).canonicalFilePath();
}

bool CMainFrame::SaveCurrentFile(bool* cancelled)
{
    const QString path = m_app.GetCurrentGameFile();
    m_pView->Loader().FinishLoadingGameFile();
    // A game read with losses has no file of its own: it needs a name.
    if (m_bNeedsFileName)
        return SaveAs(cancelled);
    while (true) {
        CPuzzleLoader::SaveMode mode = CPuzzleLoader::SaveMode::IfUnchanged;
        if (m_pView->Loader().ChangedElsewhere(path)) {
            const QString text = tr("The file was changed by another program since it was opened:\n%1\n\n"
                                    "Overwrite it (Yes), save under another name (No), or cancel?")
                                     .arg(QDir::toNativeSeparators(path));
            switch (m_app.GetPrompter().AskYesNoCancel(this, kTitle, text)) {
            case Prompter::Answer::Yes:
                mode = CPuzzleLoader::SaveMode::Replace;
                break;
            case Prompter::Answer::No:
                return SaveAs(cancelled);
            case Prompter::Answer::Cancel:
                if (cancelled)
                    *cancelled = true;
                return false;
            }
        }
        QString reason;
        switch (SaveTo(path, &reason, mode)) {
        case CPuzzleLoader::SaveResult::Saved:
            return true;
        case CPuzzleLoader::SaveResult::Changed:
            continue;  // changed after the look above: the question comes now
        case CPuzzleLoader::SaveResult::Failed:
        case CPuzzleLoader::SaveResult::NameTaken:
            break;
        }
        return ReportSaveFailure(path, reason, cancelled);
    }
}

bool CMainFrame::ReportSaveFailure(const QString& path, const QString& reason, bool* cancelled)
{
    const QString text = tr("The game could not be saved to\n%1\n\n%2\n\nDo you want to save it under another name?")
                             .arg(QDir::toNativeSeparators(path), reason);
    if (!m_app.GetPrompter().AskYesNo(this, kTitle, text))
        return false;
    return SaveAs(cancelled);
}

bool CMainFrame::SaveAs(bool* cancelled)
{
    const QString path = m_app.GetPrompter().ChooseFileToSave(this, GameFilesFolder(), QStringLiteral("ostrel-1.otr"),
                                                              QStringLiteral("otr"), tr("Ostrel Game Files (*.otr)"));
    if (path.isEmpty()) {
        if (cancelled)
            *cancelled = true;
        return false;
    }
    const bool damaged = IsDamagedSource(path);
    if (damaged) {
        const QString text = tr("%1\nholds more than this game could read from it: %2.\n\nSaving into it replaces "
                                "the file with the game on the board, and what could not be read is lost. "
                                "Save into it anyway?")
                                 .arg(QDir::toNativeSeparators(path),
                                      QString::fromStdString(m_pSession->OnBoard().GetLosses()));
        if (!m_app.GetPrompter().AskYesNo(this, kTitle, text)) {
            if (cancelled)
                *cancelled = true;
            return false;
        }
    }
    QString reason;
    if (SaveTo(path, &reason, CPuzzleLoader::SaveMode::Replace, damaged) == CPuzzleLoader::SaveResult::Saved)
        return true;
    return ReportSaveFailure(path, reason, cancelled);
}

bool CMainFrame::AskToSave()
{
    // A file chosen a moment ago is the game now; read with losses, it has
    // no file of its own.
    m_pView->Loader().FinishLoadingGameFile();
    if (!m_app.GetCurrentGameFile().isEmpty() && !m_bNeedsFileName) {
        // A save that fails offers Save As; only cancelling that dialog
        // stops what asked, so a full disk never holds the player captive.
        bool cancelled = false;
        SaveCurrentFile(&cancelled);
        return !cancelled;
    }
    switch (m_app.GetPrompter().AskYesNoCancel(this, kTitle,
                                               tr("Do you want to save the changes you made to the current game?"))) {
    case Prompter::Answer::Yes:
        // Not written (cancelled, or failed and not saved elsewhere): the
        // game stays on the board.
        return SaveAs();
    case Prompter::Answer::No:
        return true;
    case Prompter::Answer::Cancel:
        break;
    }
    return false;
}

bool CMainFrame::SaveWithoutAsking()
{
    m_app.StorePlacement(GetWindowPlacement(*this));
    const QString path = m_app.GetCurrentGameFile();
    m_pView->Loader().FinishLoadingGameFile();
    if (path.isEmpty() || m_bNeedsFileName)
        return false;
    // Another program's version of the file stays; the game goes beside it.
    // Both looks happen in one step with the write, so that another
    // instance ending at the same moment is seen.
    QString target = path;
    QString reason;
    CPuzzleLoader::SaveResult result = SaveTo(path, &reason, CPuzzleLoader::SaveMode::IfUnchanged);
    for (int attempt = 0; attempt < 100 && (result == CPuzzleLoader::SaveResult::Changed ||
                                            result == CPuzzleLoader::SaveResult::NameTaken);
         ++attempt) {
        target = NameBeside(path);
        result = SaveTo(target, &reason, CPuzzleLoader::SaveMode::New);
    }
    if (result == CPuzzleLoader::SaveResult::Saved)
        return true;
    // Nobody is there to ask; the old file is still whole.
    qWarning("ostrel: the game could not be saved to %s: %s", qPrintable(target), qPrintable(reason));
    return false;
}

QString CMainFrame::NameBeside(const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    for (int n = 2;; ++n) {
        const QString beside = info.dir().filePath(
            QStringLiteral("%1 (%2)%3").arg(info.completeBaseName()).arg(n).arg(suffix));
        if (!QFileInfo::exists(beside))
            return beside;
    }
}

void CMainFrame::OnFileNewGame()
{
    // The dialog opens on the level after the one started last.
    CNewGameDlg dlg(m_app.GetCurrentLevel() + 1, m_pView, m_app.m_captionFont, this);
    LevelToolTips::Apply(dlg, m_pSession->GetRecords());
    if (dlg.exec() == QDialog::Accepted && AskToSave()) {
        m_app.SetCurrentLevel(dlg.m_nLevel);
        // The new game has no file of its own yet.
        m_bNeedsFileName = true;
        m_pView->Loader().StartLevel(dlg.m_nLevel);
    }
    // The preview's board told the status bar its own size; the game's
    // board tells it again.
    if (Board* board = m_pView->GetBoard())
        board->PostBoardSize();
}

void CMainFrame::OnFileRandomPuzzle()
{
    CRandomPuzzleDlg dlg(m_pSession->LastRandomKind(), CRandomPuzzleDlg::DrawSeed(), this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // As for a new level: the game on the board may be saved first, and the
    // new one has no file of its own yet.
    if (!AskToSave())
        return;
    m_bNeedsFileName = true;
    m_pSession->StartRandom(dlg.Kind(), dlg.Seed(), dlg.Document(), dlg.PuzzleGrade());
}

void CMainFrame::OnFileDailyPuzzle()
{
    StartDailyPuzzle(CGameSession::Today());
}

void CMainFrame::StartDailyPuzzle(std::int64_t day)
{
    // As for a new level: Cancel keeps the game on the board.
    if (!AskToSave())
        return;
    m_bNeedsFileName = true;
    m_pSession->StartDaily(day);
}

void CMainFrame::OnFileDesignPuzzle()
{
    if (!m_pDesigner) {
        // The designer starts on the size of the board in the game.
        const Board* board = m_pView->GetBoard();
        m_pDesigner = new CDesignerWindow(m_app.GetPrompter(), board ? board->Rows() : 0, board ? board->Cols() : 0,
                                          this);
        m_pDesigner->SetPlayHandler(
            [this](const std::string& document, const PuzzleOnBoard::Shape& shape) { PlayDesign(document, shape); });
    }
    m_pDesigner->show();
    m_pDesigner->raise();
    m_pDesigner->activateWindow();
    UpdateFileCommands();
}

void CMainFrame::OnFileBackToDesign()
{
    OnFileDesignPuzzle();
}

void CMainFrame::PlayDesign(const std::string& document, const PuzzleOnBoard::Shape& shape)
{
    // As for a new level: the game on the board may be saved first (Cancel
    // keeps it, and the designer stays), and the design's game has no file
    // of its own yet.
    if (!AskToSave())
        return;
    m_bNeedsFileName = true;
    m_pView->Loader().StartDocument(document, PuzzleOnBoard::Designed(shape));
    if (m_pDesigner)
        m_pDesigner->hide();
    raise();
    activateWindow();
    m_pView->setFocus();
}

void CMainFrame::OnFileCopyCode()
{
    PuzzleDescription puzzle;
    std::string why;
    PuzzleCode::Encoded encoded;
    if (m_pView->Loader().StartPuzzle(puzzle, why))
        encoded = PuzzleCode::Encode(puzzle);
    else
        encoded.error = why;
    if (!encoded.ok) {
        m_app.GetPrompter().Tell(
            this, kTitle, tr("The puzzle on the board has no code: %1.").arg(QString::fromStdString(encoded.error)));
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromLatin1(encoded.code));
    m_wndStatusBar.showMessage(
        tr("The puzzle's code is on the clipboard (%1 characters): paste it into a message.").arg(encoded.code.size()));
}

void CMainFrame::OnFileOpenCode()
{
    CPuzzleCodeDlg dlg(this);
    // A code on the clipboard is offered at once.
    const QString clipboard = QGuiApplication::clipboard()->text().trimmed();
    if (clipboard.startsWith(QLatin1String(PuzzleCode::kMark)))
        dlg.SetCodeText(clipboard);
    if (dlg.exec() != QDialog::Accepted)
        return;
    StartCodePuzzle(dlg.Decoded());
}

void CMainFrame::StartCodePuzzle(const PuzzleCode::Decoded& decoded)
{
    // As for Open: Cancel keeps the game on the board.
    if (!AskToSave())
        return;
    m_bNeedsFileName = true;
    m_pView->Loader().StartDocument(decoded.document, PuzzleOnBoard::FromCode({decoded.puzzle.rows, decoded.puzzle.cols,
                                                                               int(decoded.puzzle.pieces.size())}));
}

void CMainFrame::OnFileOpen()
{
    const QString path = m_app.GetPrompter().ChooseFileToOpen(this, GameFilesFolder(), tr("Ostrel Game Files (*.otr)"));
    if (path.isEmpty())
        return;
    OpenAfterAsking(path);
}

void CMainFrame::OnOpenRecentFile(int index)
{
    const QString path = m_app.GetRecentFileList()[index];
    if (!path.isEmpty())
        OpenAfterAsking(path);
}

void CMainFrame::OpenAfterAsking(const QString& path)
{
    // A file that holds no game is refused before anything is asked.
    std::string why;
    if (!GameFile::HoldsGame(QFile::encodeName(path).toStdString(), &why)) {
        ReportOpenFailure(path, QString::fromLocal8Bit(why.c_str()));
        return;
    }
    // The game on the board is kept first, as before a new game; Cancel
    // leaves it on the board and opens nothing.
    if (!AskToSave())
        return;
    QString reason;
    if (!m_app.OpenDocumentFile(path, &reason))
        ReportOpenFailure(path, reason);
}

void CMainFrame::OnFileSave()
{
    // Without a file of its own, the game needs a name first.
    if (m_bNeedsFileName || m_app.GetCurrentGameFile().isEmpty())
        OnFileSaveAs();
    else
        SaveCurrentFile();
}

void CMainFrame::OnFileSaveAs()
{
    SaveAs();
}

void CMainFrame::OnViewSpin()
{
    m_pView->StartSpin();
}

void CMainFrame::ShowStoredViewFlags()
{
    // Only 1 switches a flag on: a hand-edited value leaves the board plain.
    const Profile& profile = m_app.GetProfile();
    if (profile.GetProfileInt(kUserSection, kTriaGridEntry, 0) == 1)
        m_pView->ToggleTriaGrid();
    if (profile.GetProfileInt(kUserSection, kIndicesEntry, 0) == 1)
        m_pView->ToggleIndices();
}

void CMainFrame::OnViewTriaGrid()
{
    m_pView->ToggleTriaGrid();
    m_app.GetProfile().WriteProfileInt(kUserSection, kTriaGridEntry, m_pView->m_bTriaGrid ? 1 : 0);
    UpdateViewChecks();
}

void CMainFrame::OnViewIndices()
{
    m_pView->ToggleIndices();
    m_app.GetProfile().WriteProfileInt(kUserSection, kIndicesEntry, m_pView->m_bIndices ? 1 : 0);
    UpdateViewChecks();
}

void CMainFrame::OnHelpFinder()
{
    // One help window for the run; it stays open beside the game and comes
    // back at its contents page when asked for again.
    if (!m_pHelpWindow)
        m_pHelpWindow = new CHelpWindow(this);
    m_pHelpWindow->ShowContents();
}

void CMainFrame::OnHelpRecords()
{
    CRecordsDlg dlg(m_pSession->GetRecords(), m_app.GetPrompter(), CGameSession::Today(), this);
    if (dlg.exec() == QDialog::Accepted && dlg.DayToPlay())
        StartDailyPuzzle(*dlg.DayToPlay());
}

void CMainFrame::OnViewHint()
{
    m_pView->ShowHint();
}

void CMainFrame::OnNotification(const Notification& notification)
{
    switch (notification.kind) {
    case NotificationKind::Progress:
        m_wndStatusBar.SetProgressPos(notification.wParam);
        break;
    case NotificationKind::BoardSize:
        m_wndStatusBar.SetRowsCols(notification.wParam, notification.lParam);
        break;
    }
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    m_app.StorePlacement(GetWindowPlacement(*this));
    // The design is the player's work as much as the game; Cancel on
    // either question keeps the program running.
    if ((!m_pDesigner || m_pDesigner->AskToSaveDesign()) && AskToSave())
        event->accept();
    else
        event->ignore();
}

}  // namespace ostrel
