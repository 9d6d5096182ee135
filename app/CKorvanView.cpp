#include "app/CKorvanView.h"

#include <GL/gl.h>

#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/CWelcomeCard.h"
#include "app/StartupTrace.h"
#include "model/Board.h"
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

// How close to the least zoom-out that gives the pieces room Gather comes.
constexpr float kGatherZoomPrecision = 0.02f;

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
    // Labels keep their look on a screen with more pixels to the point.
    m_scene.GetBoard().labelScale = std::clamp(int(std::lround(devicePixelRatioF())), 1, kMaxGlyphScale);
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
    if (m_bWelcome)
        DrawWelcome();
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

unsigned CKorvanView::NameAt(double x, double y)
{
    if (!HasGLContext() || !m_pBoard)
        return 0;
    const double ratio = devicePixelRatioF();
    makeCurrent();
    // Records stand in drawing order: the object drawn first under the
    // pointer wins, whatever its depth.
    const unsigned name = m_scene.Pick(x * ratio, y * ratio).name;
    doneCurrent();
    return name;
}

void CKorvanView::PickAt(double x, double y)
{
    if (!HasGLContext() || !m_pBoard)
        return;
    const unsigned name = NameAt(x, y);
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
    return m_scene.BoardUnitsPerPixel() * devicePixelRatioF();
}

VisibleArea CKorvanView::Sight() const
{
    const BoardScene::Sight sight = m_scene.InSight();
    return VisibleArea::Of(m_scene.GetBoard(), sight.centreX, sight.centreY, sight.width, sight.height);
}

void CKorvanView::ZoomAbout(float factor, QPointF at)
{
    if (m_bPassive || !m_pBoard)
        return;
    const double ratio = devicePixelRatioF();
    m_scene.ZoomAbout(factor, at.x() * ratio, at.y() * ratio);
    Render();
}

void CKorvanView::ZoomIn()
{
    const QPointF pointer = mapFromGlobal(QCursor::pos());
    ZoomAbout(kZoomStep, rect().contains(pointer.toPoint()) ? pointer : QPointF(rect().center()));
}

void CKorvanView::ZoomOut()
{
    const QPointF pointer = mapFromGlobal(QCursor::pos());
    ZoomAbout(1.0f / kZoomStep, rect().contains(pointer.toPoint()) ? pointer : QPointF(rect().center()));
}

void CKorvanView::FitView()
{
    if (m_bPassive)
        return;
    m_scene.Fit();
    Render();
}

void CKorvanView::wheelEvent(QWheelEvent* event)
{
    if (m_bPassive || !(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // One notch of a wheel is 120; a touchpad sends less at a time.
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    ZoomAbout(std::pow(kZoomStep, float(delta) / 120.0f), event->position());
}

bool CKorvanView::event(QEvent* event)
{
    // Any key takes the welcome card away, a menu's shortcut too.
    if (event->type() == QEvent::ShortcutOverride && m_bWelcome)
        HideWelcome();
    if (event->type() == QEvent::ToolTip && !m_bPassive && HasGLContext() && m_pBoard) {
        // The red arrows say what they do.
        auto* help = static_cast<QHelpEvent*>(event);
        const double ratio = devicePixelRatioF();
        unsigned name = 0;
        if (makeCurrent()) {
            name = m_scene.Pick(help->pos().x() * ratio, help->pos().y() * ratio).name;
            doneCurrent();
        }
        if (name == unsigned(kFlipXPickName))
            QToolTip::showText(help->globalPos(),
                               tr("Turn the current piece over left to right (Left or Right arrow key)"), this);
        else if (name == unsigned(kFlipYPickName))
            QToolTip::showText(help->globalPos(),
                               tr("Turn the current piece over top to bottom (Up or Down arrow key)"), this);
        else
            QToolTip::hideText();
        return true;
    }
    return CBaseView::event(event);
}

void CKorvanView::ShowWelcome(std::function<void()> dismissed)
{
    if (m_bPassive)
        return;
    m_bWelcome = true;
    m_welcomeDismissed = std::move(dismissed);
    Render();
}

void CKorvanView::HideWelcome()
{
    if (!m_bWelcome)
        return;
    m_bWelcome = false;
    if (auto dismissed = std::move(m_welcomeDismissed))
        dismissed();
    Render();
}

void CKorvanView::DrawWelcome()
{
    const double ratio = devicePixelRatioF();
    const QImage card = CWelcomeCard::Paint(ratio, size());
    m_welcomeRect = QRect();
    if (card.isNull())
        return;
    // Centred, its rows bottom up as OpenGL reads them.
    const QImage rows = card.convertToFormat(QImage::Format_RGBA8888).mirrored();
    const int x = std::max(0, (m_viewportWidth - rows.width()) / 2);
    const int y = std::max(0, (m_viewportHeight - rows.height()) / 2);
    m_welcomeRect = QRect(x, m_viewportHeight - y - rows.height(), rows.width(), rows.height());
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, double(m_viewportWidth), 0.0, double(m_viewportHeight), -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelZoom(1.0f, 1.0f);
    glRasterPos2i(x, y);
    glDrawPixels(rows.width(), rows.height(), GL_RGBA, GL_UNSIGNED_BYTE, rows.constBits());
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
    glFlush();
    // The card is not part of the scene: the next frame starts from the
    // scene as drawn.
    m_scene.FrameOverdrawn();
}

void CKorvanView::NamePiece(int number)
{
    if (m_pBoard)
        m_pBoard->NamePiece(number);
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
    m_bPressClosedCard = false;
    if (m_bWelcome) {
        // The click that takes the welcome card away does nothing else,
        // unless it falls on a piece or an arrow beside the card: the current
        // piece stays current for the keys the card names.
        const double ratio = devicePixelRatioF();
        const QPoint at(int(event->position().x() * ratio), int(event->position().y() * ratio));
        m_bPressClosedCard = m_welcomeRect.contains(at) || NameAt(event->position().x(), event->position().y()) == 0;
        HideWelcome();
        if (m_bPressClosedCard)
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
    if (std::exchange(m_bPressClosedCard, false))
        return;
    // A release whose press went nowhere lets nothing go.
    if (m_pBoard && (TakesPlay() || m_session.Holding()))
        LetGo(true);
    Render();
}

void CKorvanView::LetGo(bool release)
{
    BoardChanging();
    // A piece let go wholly out of sight comes back just inside.
    const VisibleArea sight = Sight();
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
    // No piece is laid over the board: when the view leaves too little room
    // around it, the view widens just enough, about the board.
    if (!Sight().RoomAroundBoard(*m_pBoard)) {
        // The view about the board's centre at a zoom.
        auto roomyAt = [this](float zoom) {
            return VisibleArea::Of(*m_pBoard, 0.0f, 0.0f, m_pBoard->viewWidth / zoom, m_pBoard->GetHeight() / zoom)
                .RoomAroundBoard(*m_pBoard);
        };
        float crowded = std::min(m_scene.Zoom(), 1.0f);
        float roomy = BoardScene::kMinZoom;
        if (crowded <= roomy || !roomyAt(roomy)) {
            Say(tr("There is no room around the board for the pieces: widen the window"));
            return;
        }
        // The largest zoom that leaves room, to within a few per cent.
        while (crowded - roomy > kGatherZoomPrecision * crowded) {
            const float middle = (crowded + roomy) * 0.5f;
            (roomyAt(middle) ? roomy : crowded) = middle;
        }
        m_scene.FitAbout(roomy);
    }
    BoardChanging();
    m_session.Gather(Sight());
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
    HideWelcome();
    if (!TakesPlay())
        return;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const int key = event->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (arrow && shift) {
        // Shift+arrows move the current piece by half a tria width or one row.
        if (m_pBoard && m_pBoard->current) {
            BoardChanging();
            m_session.StepCurrent(key == Qt::Key_Right  ? 1
                                  : key == Qt::Key_Left ? -1
                                                        : 0,
                                  key == Qt::Key_Up     ? 1
                                  : key == Qt::Key_Down ? -1
                                                        : 0);
            CommandsChanged();
        }
    } else if (arrow) {
        StartFlip(key == Qt::Key_Left || key == Qt::Key_Right ? TIMER_FLIP_X : TIMER_FLIP_Y);
    } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        if (m_pBoard && !m_session.Holding()) {
            FinishKeyMove();
            m_session.SelectNext(key == Qt::Key_Tab && !shift);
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
    m_hint.Start(
        BoardSnapshot::Take(*m_pBoard), piece,
        [this, piece, flippedX, flippedY](const HintSearch::Hint& hint) { OnHint(hint, piece, flippedX, flippedY); });
}

void CKorvanView::OnHint(const HintSearch::Hint& hint, int piece, bool flippedX, bool flippedY)
{
    if (hint.kind == HintSearch::Kind::Place) {
        // Shown until the player's next move, which clears it on the board.
        m_pBoard->hintTrias = hint.move.trias;
    }
    // The piece the message names glows, so the player sees which it is.
    if (hint.kind == HintSearch::Kind::Place)
        NamePiece(hint.move.piece ? hint.move.piece : piece);
    else if (hint.kind == HintSearch::Kind::Lift)
        NamePiece(hint.lift);
    Render();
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
