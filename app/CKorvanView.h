// CKorvanView: the view in which the puzzle is drawn and played. It owns the
// scene (camera, light, board), turns mouse and keys into board operations,
// runs the game's animations on its timers, loads levels and saved games into
// the board and writes the board to a file. A passive instance only shows a
// level turning, for the New Game preview.
#pragma once

#include <QMetaObject>
#include <QPointF>
#include <QString>
#include <functional>
#include <string>

#include "app/CBaseView.h"
#include "app/CHintRunner.h"
#include "model/BoardScene.h"
#include "model/UndoHistory.h"
#include "platform/TimerTable.h"
#include "render/RenderMode.h"

namespace ostrel {

class GameFile;
class CPuzzleApp;
class Notifier;

class CKorvanView : public CBaseView {
public:
    enum TimerId {
        TIMER_SPIN = 2,
        TIMER_LOAD_FILE = 3,
        TIMER_LOAD_LEVEL = 4,
        TIMER_FLIP_X = 5,
        TIMER_FLIP_Y = 6,
        TIMER_PREVIEW = 7,
    };
    static constexpr int kSpinInterval = 50;
    static constexpr int kLoadInterval = 100;
    static constexpr int kFlipInterval = 10;
    static constexpr int kPreviewInterval = 100;
    static constexpr int kLastLevel = 148;

    // app receives the current level when a board is solved; a preview has none.
    explicit CKorvanView(CPuzzleApp* app, QWidget* parent = nullptr);
    ~CKorvanView() override;

    // Set-up: the main view builds the shared display lists when its context
    // comes up; the preview draws its board face-on in the preview pass.
    void InitMainView();
    void InitPreview();
    // Where the board posts its notifications.
    void SetNotifier(Notifier* notifier);
    Notifier* GetNotifier() const { return m_pNotifier; }

    void StartPreviewRedraw();
    void StartSpin();
    void StartLevel(int id);
    bool LoadLevel(int id);
    // A puzzle document made by the program (a random puzzle): turned in as
    // a level is, or loaded at once.
    void StartDocument(const std::string& document);
    bool LoadDocument(const std::string& document);
    // Moves on to the level after the current one and makes it current.
    void StartNextLevel();
    // Moves on from a solved board to a puzzle document, as StartNextLevel
    // moves on to a level: Undo while it turns in keeps the solved puzzle.
    void AdvanceToDocument(const std::string& document);
    // Reads the saved game at path and starts loading it onto the board.
    // False, with nothing changed and why in reason, when the file cannot be
    // read or holds no game (GameFile's rules).
    bool SetGameFile(const QString& path, QString* reason = nullptr);
    // Writes the board's document to path whole or not at all; false, with
    // the system's reason in reason, when it could not be written.
    bool SaveGameFile(const QString& path, QString* reason = nullptr);
    // Draws the scene now, once.
    void Render();
    void ToggleTriaGrid();
    void ToggleIndices();
    // The size steps again, for a board height that has just changed.
    void RefreshLayout();

    // The Hint command: looks, off the user-interface thread, for where the
    // current piece goes; the answer outlines its place until the next move
    // of a piece, and says so, and how to turn the piece, to the message sink.
    void ShowHint();
    // Where the view's messages for the player go (the status bar).
    void SetMessageSink(std::function<void(const QString&)> sink) { m_messageSink = std::move(sink); }
    CHintRunner& Hints() { return m_hint; }

    // What the view has just turned in on the board, for whoever names the
    // puzzle; level: the level id asked for, file: the saved game's path.
    enum class Loaded { Level, File, Document };
    using LoadedHandler = std::function<void(Loaded what, int level, const QString& file)>;
    void SetLoadedHandler(LoadedHandler handler) { m_loadedHandler = std::move(handler); }
    // Called when a move solves the board; without a handler the next level
    // turns in.
    void SetSolvedHandler(std::function<void()> handler) { m_solvedHandler = std::move(handler); }
    // How many loads (level, file, document) have been asked for so far.
    long LoadRequests() const { return m_nLoadRequests; }

    // Undo and Redo: each move (a drag ended by its drop, a whole turn-over,
    // a gather, keyboard moves ended by their drop) is one step. Undo right
    // after the move that solved the board, while it turns away, keeps the
    // level. Nothing happens while a move or a load is under way.
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    // Gather Pieces: the pieces not placed back in sight around the board.
    void GatherPieces();
    // Told whenever what Undo and Redo can do may have changed.
    void SetCommandsListener(std::function<void()> listener) { m_commandsListener = std::move(listener); }
    const UndoHistory& History() const { return m_history; }

    // Whether path holds a puzzle document: it opens, holds a complete tag and
    // a board of a size the game plays. Reads it into a scratch board only;
    // reason receives why not, as a sentence for the player.
    static bool HoldsGame(const QString& path, QString* reason = nullptr);
    static QString ReasonText(const GameFile& file);

    // Where a point of the board plane (board units) appears in the view, in
    // the widget's own (logical) pixels, for the board's current turn.
    QPointF BoardToClient(float x, float y) const;
    // Board units per logical pixel along the view's height: what a drag uses.
    double BoardUnitsPerPixel() const;

    Board* GetBoard() const { return m_pBoard; }
    Camera* GetCamera() const { return m_pCamera; }
    const TimerTable& Timers() const { return m_timers; }
    const BoardScene& Scene() const { return m_scene; }
    RenderMode GetRenderMode() const { return m_renderMode; }
    // How many passes over the scene have been drawn; for checks and traces.
    long FramesDrawn() const { return m_nFramesDrawn; }
    const QString& GetGameFile() const { return m_strGameFile; }
    int GetPendingLevel() const { return m_nPendingLevel; }

    bool m_bTriaGrid = false;
    bool m_bIndices = false;

protected:
    void InitScene() override;
    void OnDraw() override;

    void OnSize(int cx, int cy) override;
    void initializeGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab choose the current piece rather than the focus.
    bool focusNextPrevChild(bool next) override;

private:
    void OnTimer(int id);
    // Parses the chosen game file's text onto the board and turns it into view.
    void LoadPendingGame();
    void LoadPendingLevel();
    // Whatever was searched on the board as it stood is out of date now.
    void BoardChanging() { m_hint.Drop(); }
    void OnHint(const HintSearch::Hint& hint, int piece, bool flippedX, bool flippedY);
    void Say(const QString& text);
    void PickAt(double x, double y);
    // Starts turning the current piece over with the given flip timer.
    void StartFlip(int timer);
    void OnSolved();
    void AnnounceLoad(Loaded what, int level, const QString& file);
    // The board's Drop as a player's drop: a piece let go wholly out of
    // sight comes back just inside, the move ends, and a solved board moves
    // on to the next level.
    void DropCurrent();
    // Keyboard moves not yet dropped are dropped, as if the piece were let go.
    void FinishKeyMove();
    // A turn-over has ended; the move ends with it unless the mouse still
    // holds the piece or the other turn-over still runs.
    void FlipEnded();
    void AdvanceLevel();
    // Undo of the move that solved the board: the level stays.
    void CancelAdvance();
    bool Flipping() const;
    // A move or a load under way: Undo, Redo and Gather wait for its end.
    bool Busy() const;
    void CommandsChanged();

    // The scene passes, through the scene driver that the offscreen tools and
    // the benchmarks use too. They only need the context current.
    void DrawScene();
    // The first name of the first hit record, or 0 for no hit (or an
    // overflowing buffer). px, py: device pixels, y growing downwards.
    unsigned PickScene(double px, double py);
    void ReleaseGl();

    CPuzzleApp* m_pApp;
    RenderMode m_renderMode = RenderMode::Draw;
    int m_nPendingLevel = 0;
    std::string m_pendingDocument;
    long m_nLoadRequests = 0;
    LoadedHandler m_loadedHandler;
    std::function<void()> m_solvedHandler;
    QString m_strGameFile;
    // The game file's text, read when it was chosen, until the board has
    // turned away and it is parsed.
    std::string m_pendingGameText;
    // Widget pixels of the last press or move.
    double m_lastX = 0.0;
    double m_lastY = 0.0;
    // Edge-on: the first spin or load turns it into view.
    BoardScene m_scene{90};
    // The scene's, once the view has set it up.
    Camera* m_pCamera = nullptr;
    Board* m_pBoard = nullptr;

    TimerTable m_timers;
    CHintRunner m_hint;
    std::function<void(const QString&)> m_messageSink;
    Notifier* m_pNotifier = nullptr;
    UndoHistory m_history;
    std::function<void()> m_commandsListener;
    // Set while the board turns away after a solve, until the next level loads.
    bool m_bAdvancing = false;
    int m_nLevelBeforeAdvance = 0;
    bool m_bCaptured = false;
    int m_viewportWidth = 0;
    int m_viewportHeight = 0;
    long m_nFramesDrawn = 0;
    QMetaObject::Connection m_contextGone;
};

}  // namespace ostrel
