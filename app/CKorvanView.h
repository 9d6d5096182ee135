// CKorvanView: the view in which the puzzle is drawn and played. It owns the
// scene (camera, light, board) and the play session on its board, turns mouse
// and keys into the session's moves, and runs the game's animations on its
// timers; its loader turns puzzles in on the board. A passive instance only
// shows a level turning, for the New Game preview.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointF>
#include <QRect>
#include <QString>
#include <functional>

#include "app/CBaseView.h"
#include "app/CHintRunner.h"
#include "app/CPuzzleLoader.h"
#include "model/PlaySession.h"
#include "model/VisibleArea.h"
#include "platform/TimerTable.h"
#include "render/RenderMode.h"
#include "scene/BoardScene.h"

namespace ostrel {

class CPuzzleApp;
class Notifier;

class CKorvanView : public CBaseView {
    // The class's own name is the context of its texts in the translations.
    Q_DECLARE_TR_FUNCTIONS(CKorvanView)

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
    // Loads levels, documents and saved games onto the board, and saves it.
    CPuzzleLoader& Loader() { return m_loader; }
    const CPuzzleLoader& Loader() const { return m_loader; }
    // The game on the board: its moves, its puzzle, its clock.
    const PlaySession& Session() const { return m_session; }
    PlaySession& Session() { return m_session; }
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

    // Called when a move solves the board; without a handler the next level
    // turns in.
    void SetSolvedHandler(std::function<void()> handler) { m_solvedHandler = std::move(handler); }

    // Undo and Redo: each move (a drag ended by its drop, a whole turn-over,
    // a gather, keyboard moves ended by their drop) is one step. Undo right
    // after the move that solved the board, while it turns away, keeps the
    // level. Nothing happens while a move or a load is under way.
    void Undo();
    void Redo();
    bool CanUndo() const { return m_session.CanUndo(); }
    bool CanRedo() const { return m_session.CanRedo(); }
    // Gather Pieces: the pieces not placed back in sight around the board.
    void GatherPieces();
    // Told whenever what Undo and Redo can do may have changed.
    void SetCommandsListener(std::function<void()> listener) { m_commandsListener = std::move(listener); }

    // Where a point of the board plane (board units) appears in the view, in
    // the widget's own (logical) pixels, for the board's current turn.
    QPointF BoardToClient(float x, float y) const;
    // Board units per logical pixel along the view's height, at the present
    // zoom: what a drag uses.
    double BoardUnitsPerPixel() const;

    // Zoom In and Zoom Out: about the pointer when it is over the view,
    // otherwise about the middle. Fit: the board fitted to the height again,
    // the picture the view shows unzoomed. The zoom lasts until Fit.
    static constexpr float kZoomStep = 1.25f;
    void ZoomIn();
    void ZoomOut();
    void ZoomAbout(float factor, QPointF at);
    void FitView();
    float Zoom() const { return m_scene.Zoom(); }
    // The part of the board plane in sight, as play keeps pieces within it.
    VisibleArea Sight() const;

    // The welcome card over the board: shown until the next press or key,
    // which then goes on to do what it does. dismissed is told when the
    // player takes it away.
    void ShowWelcome(std::function<void()> dismissed = {});
    bool WelcomeShown() const { return m_bWelcome; }
    // Where the card was last drawn, in device pixels from the top left.
    QRect WelcomeArea() const { return m_welcomeRect; }

    Board* GetBoard() const { return m_pBoard; }
    Camera* GetCamera() const { return m_pCamera; }
    const TimerTable& Timers() const { return m_timers; }
    const BoardScene& Scene() const { return m_scene; }
    RenderMode GetRenderMode() const { return m_renderMode; }
    // How many passes over the scene have been drawn; for checks and traces.
    long FramesDrawn() const { return m_nFramesDrawn; }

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
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    // Tab and Shift+Tab choose the current piece rather than the focus.
    bool focusNextPrevChild(bool next) override;

private:
    // The loader turns puzzles in through the view's board, timers and session.
    friend class CPuzzleLoader;

    void OnTimer(int id);
    // Whatever was searched on the board as it stood is out of date now.
    void BoardChanging() { m_hint.Drop(); }
    void OnHint(const HintSearch::Hint& hint, int piece, bool flippedX, bool flippedY);
    void Say(const QString& text);
    // The pick name of what lies under the point of the view (0: nothing).
    unsigned NameAt(double x, double y);
    void PickAt(double x, double y);
    // Starts turning the current piece over with the given flip timer.
    void StartFlip(int timer);
    // The current piece is let go (release: by the pointer); a solved board
    // moves on.
    void LetGo(bool release);
    // Keyboard moves not yet let go are let go, as if the piece were dropped.
    void FinishKeyMove();
    void OnSolved();
    // A move or a load under way: Undo, Redo and Gather wait for its end.
    bool Busy() const;
    // A puzzle is on the board and no other is on its way to replace it:
    // until then clicks and keys go nowhere (the board may still be empty).
    bool TakesPlay() const;
    void CommandsChanged();
    void ReleaseGl();
    void HideWelcome();
    // The card's picture over the frame just drawn.
    void DrawWelcome();
    // The hinted piece glows until the next move.
    void NamePiece(int number);

    CPuzzleApp* m_pApp;
    RenderMode m_renderMode = RenderMode::Draw;
    std::function<void()> m_solvedHandler;
    // Widget pixels of the last press or move.
    double m_lastX = 0.0;
    double m_lastY = 0.0;
    // Edge-on: the first spin or load turns it into view.
    BoardScene m_scene{90};
    PlaySession m_session{m_scene.GetBoard()};
    // The scene's, once the view has set it up.
    Camera* m_pCamera = nullptr;
    Board* m_pBoard = nullptr;

    TimerTable m_timers;
    CPuzzleLoader m_loader;
    CHintRunner m_hint;
    std::function<void(const QString&)> m_messageSink;
    Notifier* m_pNotifier = nullptr;
    std::function<void()> m_commandsListener;
    int m_viewportWidth = 0;
    int m_viewportHeight = 0;
    long m_nFramesDrawn = 0;
    QMetaObject::Connection m_contextGone;
    bool m_bWelcome = false;
    QRect m_welcomeRect;              // where the card was last drawn, in device pixels from the top left
    bool m_bPressClosedCard = false;  // the press only took the card away; so does its release
    std::function<void()> m_welcomeDismissed;
};

}  // namespace ostrel
