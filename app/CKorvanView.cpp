#include "app/CKorvanView.h"

#include <GL/gl.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>

#include "app/StartupTrace.h"
#include "model/Board.h"
#include "model/KeyboardPlay.h"
#include "model/VisibleArea.h"
#include "render/Camera.h"
#include "render/DisplayLists.h"
#include "solver/BoardSnapshot.h"

namespace ostrel {

namespace {

void* ResolveGl(const char* name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

}  // namespace

CKorvanView::CKorvanView(CPuzzleApp* app, QWidget* parent)
    : CBaseView(parent), m_pApp(app), m_timers([this](int id) { OnTimer(id); }, this), m_loader(*this, app)
{
    setObjectName(QStringLiteral("CKorvanView"));
}

CKorvanView::~CKorvanView()
{
    // The context goes with the base class, when this view is no longer one:
    // what it keeps is given back here, and the context's last signal must
    // not reach it.
    disconnect(m_contextGone);
    ReleaseGl();
}

void CKorvanView::ReleaseGl()
{
    if (!context() || !HasGLContext())
        return;
    makeCurrent();
    m_scene.ReleaseGl();
    doneCurrent();
}

void CKorvanView::InitMainView()
{
    SetPassive(false);
    m_renderMode = RenderMode::Draw;
    setFocusPolicy(Qt::StrongFocus);
    // Moves without a button draw too.
    setMouseTracking(true);
    InitScene();
}

void CKorvanView::InitPreview()
{
    SetPassive(true);
    m_renderMode = RenderMode::Preview;
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(false);
    InitScene();
    m_pBoard->turn.Set(1, 0, 0, 0);
}

void CKorvanView::InitScene()
{
    if (m_pBoard)
        return;
    m_pCamera = &m_scene.GetCamera();
    m_pBoard = &m_scene.GetBoard();
    m_pBoard->SetNotifier(m_pNotifier);
    const QSize size = DeviceSize();
    if (size.width() > 0 && size.height() > 0)
        OnSize(size.width(), size.height());
}

void CKorvanView::SetNotifier(Notifier* notifier)
{
    m_pNotifier = notifier;
    if (m_pBoard)
        m_pBoard->SetNotifier(notifier);
}

void CKorvanView::initializeGL()
{
    CBaseView::initializeGL();
    // The display lists live in the context group shared by every view, so
    // they are built once per run, by the main view.
    if (!m_bPassive && DisplayLists().sphereList == 0)
        BuildDisplayLists();
    m_scene.InitGl(&ResolveGl);
    // What the scene keeps in the context goes with it (a view moved to
    // another window gets a new one).
    disconnect(m_contextGone);
    m_contextGone = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] { ReleaseGl(); });
    StartupTrace::Program().Mark("gl-ready");
}

void CKorvanView::OnSize(int cx, int cy)
{
    m_viewportWidth = cx;
    m_viewportHeight = cy;
    // A view squeezed to nothing keeps the shape it had.
    m_scene.Size(cx, cy);
}

void CKorvanView::RefreshLayout()
{
    const QSize size = DeviceSize();
    OnSize(size.width(), size.height());
    Render();
}

void CKorvanView::Render()
{
    DrawNow();
}

void CKorvanView::OnDraw()
{
    ++m_nFramesDrawn;
    m_scene.Draw(m_renderMode);
    StartupTrace::Program().Mark("first-draw");
}

void CKorvanView::StartFlip(int timer)
{
    // The hint's search is out of date from the turn-over's first moment.
    if (m_pBoard && m_pBoard->current)
        BoardChanging();
    m_session.StartTurnOver(timer == TIMER_FLIP_X ? PlaySession::Axis::X : PlaySession::Axis::Y);
    m_timers.Start(timer, kFlipInterval);
}

void CKorvanView::PickAt(double x, double y)
{
    if (!HasGLContext() || !m_pBoard)
        return;
    const double ratio = devicePixelRatioF();
    makeCurrent();
    // Records stand in drawing order: the object drawn first under the
    // pointer wins, whatever its depth.
    const unsigned name = m_scene.Pick(x * ratio, y * ratio).name;
    doneCurrent();
    if (name == 0)
        m_pBoard->SelectPiece(Board::kDeselectAll);
    else if (name == unsigned(kFlipXPickName))
        StartFlip(TIMER_FLIP_X);
    else if (name == unsigned(kFlipYPickName))
        StartFlip(TIMER_FLIP_Y);
    else
        m_pBoard->SelectPiece(int(name));
}

double CKorvanView::BoardUnitsPerPixel() const
{
    if (!m_pBoard || m_viewportHeight <= 0)
        return 0.0;
    return double(m_pBoard->GetHeight()) / double(m_viewportHeight) * devicePixelRatioF();
}

QPointF CKorvanView::BoardToClient(float x, float y) const
{
    if (!m_pBoard || !m_pCamera)
        return {};
    const BoardScene::Point p = m_scene.BoardToWindow(x, y, width(), height());
    return QPointF(p.x, p.y);
}

bool CKorvanView::TakesPlay() const
{
    return m_pBoard && m_session.Puzzle().GetKind() != PuzzleOnBoard::Kind::None && !m_loader.Loading();
}

void CKorvanView::mousePressEvent(QMouseEvent* event)
{
    if (m_bPassive || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (!TakesPlay())
        return;
    FinishKeyMove();
    m_lastX = event->position().x();
    m_lastY = event->position().y();
    PickAt(m_lastX, m_lastY);
    // The move begins with the piece just picked as the current one.
    if (m_pBoard)
        m_session.Press();
    Render();
}

void CKorvanView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPassive) {
        event->ignore();
        return;
    }
    const double x = event->position().x();
    const double y = event->position().y();
    if (m_session.Holding() && m_pBoard) {
        BoardChanging();
        // Board units per device pixel, so that the piece follows the
        // pointer one to one; screen-down is board-down.
        const double k = BoardUnitsPerPixel();
        m_session.Drag(float(k * (x - m_lastX)), float(-(k * (y - m_lastY))));
    }
    m_lastX = x;
    m_lastY = y;
    Render();
}

void CKorvanView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bPassive || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A release whose press went nowhere lets nothing go.
    if (m_pBoard && (TakesPlay() || m_session.Holding()))
        LetGo(true);
    Render();
}

void CKorvanView::LetGo(bool release)
{
    BoardChanging();
    // A piece let go wholly out of sight comes back just inside.
    const VisibleArea sight = VisibleArea::Of(*m_pBoard);
    const bool solved = release ? m_session.Release(&sight) : m_session.LetGo(&sight);
    // A further drop on the solved board while it turns away moves on no
    // further: the next puzzle is already on its way.
    if (solved && m_pApp && !m_loader.Advancing())
        OnSolved();
    CommandsChanged();
}

void CKorvanView::FinishKeyMove()
{
    if (m_pBoard && m_session.KeyMoveOpen())
        LetGo(false);
}

bool CKorvanView::Busy() const
{
    return m_bPassive || !m_pBoard || m_session.MoveUnderWay() || m_loader.Loading();
}

void CKorvanView::CommandsChanged()
{
    if (m_commandsListener)
        m_commandsListener();
}

void CKorvanView::Undo()
{
    if (Busy())
        return;
    FinishKeyMove();
    if (!m_session.CanUndo())
        return;
    if (m_loader.Advancing())
        m_loader.CancelAdvance();
    BoardChanging();
    m_session.Undo();
    CommandsChanged();
    Render();
}

void CKorvanView::Redo()
{
    if (Busy())
        return;
    FinishKeyMove();
    if (!m_session.CanRedo())
        return;
    BoardChanging();
    m_session.Redo();
    // A move that solved the board solves it again.
    if (m_session.IsSolved() && m_pApp && !m_loader.Advancing())
        OnSolved();
    CommandsChanged();
    Render();
}

void CKorvanView::GatherPieces()
{
    if (Busy() || m_loader.Advancing())
        return;
    FinishKeyMove();
    BoardChanging();
    m_session.Gather(VisibleArea::Of(*m_pBoard));
    CommandsChanged();
    Render();
}

void CKorvanView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click picks nothing; its release is an
    // ordinary release.
    if (m_bPassive)
        event->ignore();
}

void CKorvanView::keyPressEvent(QKeyEvent* event)
{
    if (m_bPassive) {
        event->ignore();
        return;
    }
    if (!TakesPlay())
        return;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const int key = event->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (arrow && shift) {
        // Shift+arrows move the current piece by half a tria width or one row.
        if (m_pBoard && m_pBoard->current) {
            BoardChanging();
            m_session.StepCurrent(key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0,
                                  key == Qt::Key_Up ? 1 : key == Qt::Key_Down ? -1 : 0);
            CommandsChanged();
        }
    } else if (arrow) {
        StartFlip(key == Qt::Key_Left || key == Qt::Key_Right ? TIMER_FLIP_X : TIMER_FLIP_Y);
    } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        if (m_pBoard && !m_session.Holding()) {
            FinishKeyMove();
            KeyboardPlay::SelectNext(*m_pBoard, key == Qt::Key_Tab && !shift);
        }
    } else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_pBoard && !m_session.Holding())
            LetGo(false);
    }
    Render();
}

bool CKorvanView::focusNextPrevChild(bool next)
{
    if (m_bPassive)
        return CBaseView::focusNextPrevChild(next);
    return false;
}

void CKorvanView::keyReleaseEvent(QKeyEvent* event)
{
    if (m_bPassive)
        event->ignore();
}

void CKorvanView::StartPreviewRedraw()
{
    m_timers.Start(TIMER_PREVIEW, kPreviewInterval);
}

void CKorvanView::StartSpin()
{
    m_timers.Start(TIMER_SPIN, kSpinInterval);
}

void CKorvanView::OnSolved()
{
    if (m_solvedHandler)
        m_solvedHandler();
    else
        m_loader.StartNextLevel();
}

void CKorvanView::ToggleTriaGrid()
{
    m_bTriaGrid = !m_bTriaGrid;
    if (m_pBoard)
        m_pBoard->showTriaGrid = m_bTriaGrid;
    Render();
}

void CKorvanView::ToggleIndices()
{
    m_bIndices = !m_bIndices;
    if (m_pBoard)
        m_pBoard->showIndices = m_bIndices;
    Render();
}

void CKorvanView::ShowHint()
{
    if (m_bPassive || !m_pBoard)
        return;
    if (!m_pBoard->current) {
        Say(tr("Select a piece first"));
        return;
    }
    const Piece& current = *m_pBoard->current;
    const int piece = current.number;
    // The answer comes only if nothing moved meanwhile, so the piece is then
    // still turned over as it is now.
    const bool flippedX = current.flipX.IsFlipped();
    const bool flippedY = current.flipY.IsFlipped();
    Say(tr("Looking for a hint for piece %1...").arg(piece));
    m_hint.Start(BoardSnapshot::Take(*m_pBoard), piece, [this, piece, flippedX, flippedY](const HintSearch::Hint& hint) {
        OnHint(hint, piece, flippedX, flippedY);
    });
}

void CKorvanView::OnHint(const HintSearch::Hint& hint, int piece, bool flippedX, bool flippedY)
{
    if (hint.kind == HintSearch::Kind::Place) {
        // Shown until the player's next move, which clears it on the board.
        m_pBoard->hintTrias = hint.move.trias;
        Render();
    }
    Say(CHintRunner::Message(hint, piece, flippedX, flippedY));
}

void CKorvanView::Say(const QString& text)
{
    if (m_messageSink)
        m_messageSink(text);
}

void CKorvanView::OnTimer(int id)
{
    if (!m_pBoard)
        return;
    switch (id) {
    case TIMER_SPIN:
        if (!m_pBoard->SpinStep()) {
            m_timers.Kill(TIMER_SPIN);
            // The first end of a spin is the first puzzle turned into view.
            StartupTrace::Program().Finish("turned-in");
        }
        break;
    case TIMER_LOAD_FILE:
    case TIMER_LOAD_LEVEL:
        m_loader.OnTimer(id);
        break;
    case TIMER_FLIP_X:
    case TIMER_FLIP_Y:
        // The step that completes the turn-over ends the move, unless the
        // pointer still holds the piece or the other turn-over runs.
        if (!m_session.TurnOverStep(id == TIMER_FLIP_X ? PlaySession::Axis::X : PlaySession::Axis::Y)) {
            m_timers.Kill(id);
            BoardChanging();
            CommandsChanged();
        }
        break;
    case TIMER_PREVIEW:
        Render();
        break;
    default:
        return;
    }
    Render();
}

}  // namespace ostrel
