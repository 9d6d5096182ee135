#include "app/CKorvanView.h"

#include <GL/gl.h>

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <cmath>
#include <sstream>
#include <utility>

#include "app/CPuzzleApp.h"
#include "app/StartupTrace.h"
#include "document/GameFile.h"
#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/KeyboardPlay.h"
#include "model/VisibleArea.h"
#include "render/Camera.h"
#include "render/DisplayLists.h"
#include "solver/BoardSnapshot.h"

namespace ostrel {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

void* ResolveGl(const char* name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

}  // namespace

CKorvanView::CKorvanView(CPuzzleApp* app, QWidget* parent)
    : CBaseView(parent), m_pApp(app), m_timers([this](int id) { OnTimer(id); }, this)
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
    DrawScene();
    StartupTrace::Program().Mark("first-draw");
}

void CKorvanView::DrawScene()
{
    m_scene.Draw(m_renderMode);
}

unsigned CKorvanView::PickScene(double px, double py)
{
    // Records stand in drawing order: the object drawn first under the
    // pointer wins, whatever its depth.
    return m_scene.Pick(px, py).name;
}

void CKorvanView::StartFlip(int timer)
{
    // A turn-over is a move from its first moment: the hint's outline goes
    // now, not at the first step of the turn, which a busy machine may delay.
    if (m_pBoard && m_pBoard->current) {
        BoardChanging();
        m_pBoard->hintTrias.clear();
    }
    m_timers.Start(timer, kFlipInterval);
}

void CKorvanView::PickAt(double x, double y)
{
    if (!HasGLContext() || !m_pBoard)
        return;
    const double ratio = devicePixelRatioF();
    makeCurrent();
    const unsigned name = PickScene(x * ratio, y * ratio);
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
    // The board turns about its x axis, then the camera backs away along z
    // and projects with its field of view and aspect.
    const float angle = float(m_pBoard->turn.Angle()) * kDegreesToRadians;
    const double ey = double(y) * std::cos(angle);
    const double ez = double(y) * std::sin(angle) + double(m_pCamera->Position().z);
    const double f = 1.0 / std::tan(double(m_pCamera->Fovy()) * 0.5 * double(kDegreesToRadians));
    const double ndcX = f / double(m_pCamera->Aspect()) * double(x) / -ez;
    const double ndcY = f * ey / -ez;
    return QPointF((ndcX + 1.0) * 0.5 * width(), (1.0 - ndcY) * 0.5 * height());
}

void CKorvanView::mousePressEvent(QMouseEvent* event)
{
    if (m_bPassive || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    FinishKeyMove();
    m_bCaptured = true;
    m_lastX = event->position().x();
    m_lastY = event->position().y();
    PickAt(m_lastX, m_lastY);
    // The move begins with the piece just picked as the current one, so
    // that undoing it leaves that piece current where it was.
    if (m_pBoard)
        m_history.BeginMove(*m_pBoard);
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
    if (m_bCaptured && m_pBoard) {
        BoardChanging();
        // Board units per device pixel, so that the piece follows the
        // pointer one to one; screen-down is board-down.
        const double k = BoardUnitsPerPixel();
        m_pBoard->Drag(float(k * (x - m_lastX)), float(-(k * (y - m_lastY))));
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
    m_bCaptured = false;
    if (m_pBoard) {
        m_history.BeginMove(*m_pBoard);
        DropCurrent();
    }
    Render();
}

void CKorvanView::DropCurrent()
{
    BoardChanging();
    m_pBoard->Drop();
    if (m_pBoard->current)
        VisibleArea::Of(*m_pBoard).BringBack(*m_pBoard, *m_pBoard->current);
    // A drop while a turn-over still runs ends the move with the turn-over.
    if (!Flipping())
        m_history.EndMove(*m_pBoard);
    if (m_pBoard->IsSolved() && m_pApp)
        OnSolved();
    CommandsChanged();
}

void CKorvanView::AdvanceLevel()
{
    if (!m_bAdvancing)
        m_nLevelBeforeAdvance = m_pApp->GetCurrentLevel();
    const int next = m_pApp->GetCurrentLevel() + 1;
    StartLevel(next);
    m_bAdvancing = true;
    m_pApp->SetCurrentLevel(next);
}

void CKorvanView::CancelAdvance()
{
    m_timers.Kill(TIMER_LOAD_LEVEL);
    m_bAdvancing = false;
    m_nPendingLevel = 0;
    m_pendingDocument.clear();
    if (m_pApp)
        m_pApp->SetCurrentLevel(m_nLevelBeforeAdvance);
    // The board, part turned away, turns on round into view.
    m_timers.Start(TIMER_SPIN, kLoadInterval);
}

void CKorvanView::FinishKeyMove()
{
    if (m_pBoard && m_history.MoveOpen() && !m_bCaptured && !Flipping())
        DropCurrent();
}

bool CKorvanView::Flipping() const
{
    return m_timers.IsRunning(TIMER_FLIP_X) || m_timers.IsRunning(TIMER_FLIP_Y);
}

void CKorvanView::FlipEnded()
{
    BoardChanging();
    if (!m_bCaptured && !Flipping())
        m_history.EndMove(*m_pBoard);
    CommandsChanged();
}

bool CKorvanView::Busy() const
{
    return m_bPassive || !m_pBoard || m_bCaptured || Flipping() || m_timers.IsRunning(TIMER_LOAD_FILE) ||
           (m_timers.IsRunning(TIMER_LOAD_LEVEL) && !m_bAdvancing);
}

bool CKorvanView::CanUndo() const
{
    return m_history.CanUndo() || m_history.MoveOpen();
}

bool CKorvanView::CanRedo() const
{
    return m_history.CanRedo();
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
    if (!m_history.CanUndo())
        return;
    if (m_bAdvancing)
        CancelAdvance();
    BoardChanging();
    m_history.Undo(*m_pBoard);
    m_pBoard->PostProgress();
    CommandsChanged();
    Render();
}

void CKorvanView::Redo()
{
    if (Busy())
        return;
    FinishKeyMove();
    if (!m_history.CanRedo())
        return;
    BoardChanging();
    m_history.Redo(*m_pBoard);
    // A move that solved the board solves it again.
    if (m_pBoard->IsSolved() && m_pApp && !m_bAdvancing)
        OnSolved();
    CommandsChanged();
    Render();
}

void CKorvanView::GatherPieces()
{
    if (Busy() || m_bAdvancing)
        return;
    FinishKeyMove();
    BoardChanging();
    m_history.BeginMove(*m_pBoard);
    VisibleArea::Of(*m_pBoard).Gather(*m_pBoard);
    m_history.EndMove(*m_pBoard);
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
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const int key = event->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (arrow && shift) {
        // Shift+arrows move the current piece by half a tria width or one row.
        if (m_pBoard && m_pBoard->current) {
            BoardChanging();
            m_history.BeginMove(*m_pBoard);
            KeyboardPlay::MoveCurrent(*m_pBoard, key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0,
                                      key == Qt::Key_Up ? 1 : key == Qt::Key_Down ? -1 : 0);
            CommandsChanged();
        }
    } else if (arrow) {
        if (m_pBoard && m_pBoard->current)
            m_history.BeginMove(*m_pBoard);
        StartFlip(key == Qt::Key_Left || key == Qt::Key_Right ? TIMER_FLIP_X : TIMER_FLIP_Y);
    } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        if (m_pBoard && !m_bCaptured) {
            FinishKeyMove();
            KeyboardPlay::SelectNext(*m_pBoard, key == Qt::Key_Tab && !shift);
        }
    } else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_pBoard && !m_bCaptured) {
            m_history.BeginMove(*m_pBoard);
            DropCurrent();
        }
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
        StartNextLevel();
}

void CKorvanView::StartNextLevel()
{
    if (m_pApp)
        AdvanceLevel();
}

void CKorvanView::AdvanceToDocument(const std::string& document)
{
    if (!m_pApp)
        return;
    if (!m_bAdvancing)
        m_nLevelBeforeAdvance = m_pApp->GetCurrentLevel();
    StartDocument(document);
    m_bAdvancing = true;
}

void CKorvanView::StartLevel(int id)
{
    BoardChanging();
    ++m_nLoadRequests;
    m_bAdvancing = false;
    m_nPendingLevel = id;
    m_pendingDocument.clear();
    m_timers.Start(TIMER_LOAD_LEVEL, kLoadInterval);
}

void CKorvanView::StartDocument(const std::string& document)
{
    BoardChanging();
    ++m_nLoadRequests;
    m_bAdvancing = false;
    m_pendingDocument = document;
    m_timers.Start(TIMER_LOAD_LEVEL, kLoadInterval);
}

bool CKorvanView::LoadDocument(const std::string& document)
{
    if (!m_pBoard)
        return false;
    BoardChanging();
    PuzzleReader reader(m_pBoard);
    const bool loaded = reader.LoadText(document);
    m_history.Clear();
    CommandsChanged();
    RefreshLayout();
    return loaded;
}

void CKorvanView::AnnounceLoad(Loaded what, int level, const QString& file)
{
    if (m_loadedHandler)
        m_loadedHandler(what, level, file);
}

bool CKorvanView::LoadLevel(int id)
{
    if (!m_pBoard)
        return false;
    if (id > kLastLevel)
        id = kLastLevel;
    BoardChanging();
    PuzzleReader reader(m_pBoard);
    const bool loaded = reader.LoadResource(id);
    m_history.Clear();
    CommandsChanged();
    RefreshLayout();
    return loaded;
}

bool CKorvanView::SetGameFile(const QString& path, QString* reason)
{
    // The text is read now and parsed once the board has turned away, so
    // what loads is what was checked, whatever happens to the file meanwhile.
    GameFile file;
    if (!file.ReadGame(LocalPath(path))) {
        if (reason)
            *reason = ReasonText(file);
        return false;
    }
    BoardChanging();
    ++m_nLoadRequests;
    m_strGameFile = path;
    m_pendingGameText = file.Bytes();
    m_timers.Start(TIMER_LOAD_FILE, kLoadInterval);
    return true;
}

bool CKorvanView::HoldsGame(const QString& path, QString* reason)
{
    GameFile file;
    if (file.ReadGame(LocalPath(path)))
        return true;
    if (reason)
        *reason = ReasonText(file);
    return false;
}

QString CKorvanView::ReasonText(const GameFile& file)
{
    if (file.IsNotAGame())
        return tr("Not an Ostrel game.");
    // The system's reason, as a sentence.
    QString text = QString::fromLocal8Bit(file.Reason().c_str());
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
        text += QLatin1Char('.');
    }
    return text;
}

bool CKorvanView::SaveGameFile(const QString& path, QString* reason)
{
    // A game file or level chosen a moment ago and not yet on the board is
    // the game now: it goes on the board first, so that a game file is never
    // overwritten with the game it replaces, nor with an empty board. A
    // solved board on its way to the next level is still the player's game
    // (its last move can be taken back), and is saved as it is.
    if (m_timers.IsRunning(TIMER_LOAD_FILE))
        LoadPendingGame();
    if (m_timers.IsRunning(TIMER_LOAD_LEVEL) && !m_bAdvancing)
        LoadPendingLevel();
    std::ostringstream text;
    m_scene.Root().Write(text);

    GameFile file;
    if (file.Write(LocalPath(path), text.str()))
        return true;
    if (reason)
        *reason = QString::fromLocal8Bit(file.Reason().c_str());
    return false;
}

void CKorvanView::LoadPendingGame()
{
    m_timers.Kill(TIMER_LOAD_FILE);
    BoardChanging();
    PuzzleReader reader(m_pBoard);
    reader.LoadText(m_pendingGameText);
    m_pendingGameText.clear();
    m_history.Clear();
    CommandsChanged();
    RefreshLayout();
    m_pBoard->PostProgress();
    m_timers.Start(TIMER_SPIN, kLoadInterval);
    StartupTrace::Program().Mark("puzzle-loaded");
    AnnounceLoad(Loaded::File, 0, m_strGameFile);
}

void CKorvanView::LoadPendingLevel()
{
    m_timers.Kill(TIMER_LOAD_LEVEL);
    m_bAdvancing = false;
    // A document asked for after the last level wins, and the reverse.
    const Loaded what = m_pendingDocument.empty() ? Loaded::Level : Loaded::Document;
    if (what == Loaded::Document)
        LoadDocument(std::exchange(m_pendingDocument, {}));
    else
        LoadLevel(m_nPendingLevel);
    m_pBoard->PostProgress();
    m_timers.Start(TIMER_SPIN, kLoadInterval);
    StartupTrace::Program().Mark("puzzle-loaded");
    AnnounceLoad(what, m_nPendingLevel, {});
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
        if (!m_pBoard->TurnAwayStep())
            LoadPendingGame();
        break;
    case TIMER_LOAD_LEVEL:
        if (!m_pBoard->TurnAwayStep())
            LoadPendingLevel();
        break;
    case TIMER_FLIP_X:
        if (!m_pBoard->FlipStepX()) {
            m_timers.Kill(TIMER_FLIP_X);
            FlipEnded();
        }
        break;
    case TIMER_FLIP_Y:
        if (!m_pBoard->FlipStepY()) {
            m_timers.Kill(TIMER_FLIP_Y);
            FlipEnded();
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
