#include "app/CGameSession.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QStyle>

#include "app/CMainFrame.h"
#include "app/CPuzzleApp.h"
#include "app/PuzzleNames.h"
#include "model/Board.h"
#include "model/Levels.h"
#include "solver/DailyPuzzle.h"

namespace ostrel {

namespace {

std::chrono::milliseconds SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

CGameSession::CGameSession(CPuzzleApp& app, CMainFrame& frame)
    : QObject(&frame), m_app(app), m_frame(frame), m_records(app.GetProfile()), m_now(&SteadyNow)
{
    m_pView = frame.GetView();
    CKorvanView* view = m_pView.data();
    view->Loader().SetLoadedHandler([this] { OnLoaded(); });
    view->Loader().SetPlayedSource([this] { return std::int64_t(SecondsPlayed()); });
    view->SetSolvedHandler([this] { OnSolved(); });

    // A pane of the status bar, as wide as an hour's time.
    auto* pane = new QLabel(Records::FormatTime(0));
    pane->setObjectName(QStringLiteral("ID_INDICATOR_CLOCK"));
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    const int margin = 2 * pane->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 6;
    pane->setFixedWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("0:00:00")) + margin);
    pane->setToolTip(tr("Time spent on this puzzle"));
    frame.GetStatusBar().addPermanentWidget(pane);
    m_pClockPane = pane;

    // Activation and minimising arrive as events; the board's turns are
    // looked at on each tick.
    frame.installEventFilter(this);
    connect(&m_tick, &QTimer::timeout, this, &CGameSession::UpdateClock);
    m_tick.start(kTickInterval);
    ShowTitle();
}

QString CGameSession::RecordKey(const PuzzleOnBoard& puzzle)
{
    switch (puzzle.GetKind()) {
    case PuzzleOnBoard::Kind::Level:
        return Records::LevelKey(Levels::Loaded(puzzle.GetLevel()));
    case PuzzleOnBoard::Kind::Random: {
        const PuzzleOnBoard::RandomKind& kind = puzzle.GetRandomKind();
        return Records::RandomKey(kind.rows, kind.cols, kind.pieces, kind.grade);
    }
    case PuzzleOnBoard::Kind::Daily:
        return Records::DailyKey(puzzle.GetDay());
    case PuzzleOnBoard::Kind::File:
    case PuzzleOnBoard::Kind::Designed:
    case PuzzleOnBoard::Kind::Code:
    case PuzzleOnBoard::Kind::None:
        break;
    }
    return {};
}

const PuzzleOnBoard& CGameSession::OnBoard() const
{
    static const PuzzleOnBoard kNone;
    return m_pView ? m_pView->Session().Puzzle() : kNone;
}

const GameClock& CGameSession::Clock() const
{
    static const GameClock kStopped;
    return m_pView ? m_pView->Session().Clock() : kStopped;
}

GameClock* CGameSession::PlayClock()
{
    return m_pView ? &m_pView->Session().Clock() : nullptr;
}

void CGameSession::OnLoaded()
{
    // The session has put its clock back to zero with the new puzzle. Only
    // a game read from a file has a file of its own; a level or random
    // puzzle (a new game, or the next one after a solve) is saved nowhere
    // until the player names a file for it.
    m_frame.m_bNeedsFileName = OnBoard().GetFile().empty();
    ShowTitle();
    m_bPlaying = true;
    m_bSolved = false;
    m_bRecorded = false;
    UpdateClock();
}

void CGameSession::StartRandom(const PuzzleOnBoard::RandomKind& kind, std::uint64_t seed, const std::string& document,
                               int grade)
{
    m_nextMaker.Stop();
    TurnInRandom(kind, seed, document, grade, false);
}

std::int64_t CGameSession::Today()
{
    const QDate today = QDateTime::currentDateTimeUtc().date();
    return DailyPuzzle::DayNumber({today.year(), today.month(), today.day()});
}

void CGameSession::StartDaily(std::int64_t day)
{
    if (!m_pView)
        return;
    const long requests = m_pView->Loader().LoadRequests();
    const QString date = PuzzleNames::DateText(day);
    Say(tr("Making the daily puzzle of %1...").arg(date));
    CPuzzleMaker::Request request;
    request.day = day;
    m_nextMaker.Start(request, [this, day, date, requests](const CPuzzleMaker::Result& result) {
        // Something else asked for meanwhile: the player goes on with that.
        if (!m_pView || m_pView->Loader().LoadRequests() != requests)
            return;
        if (!result.ok) {
            Say(tr("The daily puzzle of %1 could not be made: %2").arg(date, result.error));
            return;
        }
        Say(QString());
        m_pView->Loader().StartDocument(result.document, PuzzleOnBoard::Daily(day, result.grade));
    });
}

void CGameSession::TurnInRandom(const PuzzleOnBoard::RandomKind& kind, std::uint64_t seed, const std::string& document,
                                int grade, bool advancing)
{
    m_lastRandomKind = kind;
    if (!m_pView)
        return;
    const PuzzleOnBoard puzzle = PuzzleOnBoard::Random(kind, seed, grade);
    if (advancing)
        m_pView->Loader().AdvanceToDocument(document, puzzle);
    else
        m_pView->Loader().StartDocument(document, puzzle);
}

void CGameSession::StartNextRandom()
{
    if (m_nextMaker.IsMaking())
        return;
    if (!m_pView)
        return;
    const PuzzleOnBoard::RandomKind kind = OnBoard().GetRandomKind();
    // Whatever the player asks for meanwhile wins over the next seed.
    const long requests = m_pView->Loader().LoadRequests();
    // A seed that makes no puzzle (rare at the counts offered) gives way to
    // the one after it.
    constexpr int kMoreSeeds = 20;
    CPuzzleMaker::Request request{kind.rows, kind.cols, kind.pieces, OnBoard().GetSeed() + 1, kMoreSeeds};
    request.grade = kind.grade;
    request.unique = kind.unique;
    m_nextMaker.Start(request, [this, kind, requests](const CPuzzleMaker::Result& result) {
        // Undone meanwhile, or something else asked for: the
        // player goes on with that.
        if (!m_pView || m_pView->Loader().LoadRequests() != requests || !m_pView->GetBoard() ||
            !m_pView->GetBoard()->IsSolved())
            return;
        if (result.ok)
            TurnInRandom(kind, result.seed, result.document, result.grade, true);
        else
            Say(tr("The next puzzle could not be made: %1").arg(result.error));
    });
}

void CGameSession::OnSaved()
{
    ShowTitle();
}

void CGameSession::SetTimeSource(TimeSource now)
{
    // A running stretch goes on from the new source's present.
    GameClock* clock = PlayClock();
    const bool running = clock && clock->IsRunning();
    if (clock)
        clock->SetRunning(false, m_now());
    m_now = std::move(now);
    if (clock)
        clock->SetRunning(running, m_now());
}

int CGameSession::SecondsPlayed() const
{
    return int(Clock().Elapsed(m_now()).count() / 1000);
}

bool CGameSession::CanPlay() const
{
    if (!m_bPlaying || !m_pView || !m_frame.isActiveWindow() || m_frame.isMinimized())
        return false;
    const TimerTable& timers = m_pView->Timers();
    for (int turning : {CKorvanView::TIMER_SPIN, CKorvanView::TIMER_LOAD_FILE, CKorvanView::TIMER_LOAD_LEVEL})
        if (timers.IsRunning(turning))
            return false;
    return true;
}

void CGameSession::UpdateClock()
{
    // The move that solved the board was undone: play goes on, the clock
    // from where it stopped.
    if (m_bSolved && !m_bPlaying && m_pView && m_pView->GetBoard() && !m_pView->GetBoard()->IsSolved() &&
        !m_pView->Timers().IsRunning(CKorvanView::TIMER_LOAD_LEVEL) &&
        !m_pView->Timers().IsRunning(CKorvanView::TIMER_LOAD_FILE))
        m_bPlaying = true;
    if (GameClock* clock = PlayClock())
        clock->SetRunning(CanPlay(), m_now());
    ForgetStaleMessage();
    const QString text = Records::FormatTime(SecondsPlayed());
    if (m_pClockPane && m_pClockPane->text() != text)
        m_pClockPane->setText(text);
}

bool CGameSession::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ActivationChange:
    case QEvent::WindowStateChange:
    case QEvent::Show:
    case QEvent::Hide:
        UpdateClock();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QString CGameSession::SolvedMessage(int seconds)
{
    const QString name = PuzzleNames::Name(OnBoard());
    const QString time = Records::FormatTime(seconds);
    const QString key = RecordKey(OnBoard());
    if (key.isEmpty())
        return tr("%1 solved in %2").arg(name, time);
    // Solved again after an undo: counted once.
    if (m_bRecorded)
        return tr("%1 solved in %2 (best %3)").arg(name, time, Records::FormatTime(m_records.Get(key).bestSeconds));
    m_bRecorded = true;
    const Records::Entry before = m_records.Add(key, seconds);
    if (OnBoard().GetKind() == PuzzleOnBoard::Kind::Daily) {
        const int streak = m_records.DailyStreak(Today());
        return tr("%1 solved in %2; daily streak: %3").arg(name, time).arg(streak);
    }
    if (before.bestSeconds < 0)
        return tr("%1 solved in %2, the first time").arg(name, time);
    if (seconds < before.bestSeconds)
        return tr("%1 solved in %2, a new best (was %3)").arg(name, time, Records::FormatTime(before.bestSeconds));
    return tr("%1 solved in %2 (best %3)").arg(name, time, Records::FormatTime(before.bestSeconds));
}

void CGameSession::OnSolved()
{
    // A further drop on the solved board, while it turns away, is no new solve.
    if (m_bPlaying) {
        UpdateClock();
        m_bPlaying = false;
        m_bSolved = true;
        if (GameClock* clock = PlayClock())
            clock->SetRunning(false, m_now());
        Say(SolvedMessage(SecondsPlayed()));
    }
    if (OnBoard().GetKind() == PuzzleOnBoard::Kind::Random)
        StartNextRandom();
    else if (OnBoard().GetKind() == PuzzleOnBoard::Kind::Daily ||
             OnBoard().GetKind() == PuzzleOnBoard::Kind::Designed || OnBoard().GetKind() == PuzzleOnBoard::Kind::Code)
        return;  // a puzzle of its own: the solved board stays until the player picks another
    else if (m_pView)
        m_pView->Loader().StartNextLevel();
}

void CGameSession::ShowTitle()
{
    m_frame.setWindowTitle(PuzzleNames::Title(OnBoard()));
}

void CGameSession::Say(const QString& text)
{
    m_strSaid = text;
    m_nSaidAt = m_pView ? m_pView->Session().Changes() : 0;
    m_frame.GetStatusBar().showMessage(text);
}

void CGameSession::ForgetStaleMessage()
{
    if (m_strSaid.isEmpty() || !m_pView || m_pView->Session().Changes() == m_nSaidAt)
        return;
    // Only our own message goes; one shown since (a menu's tip) stays.
    if (m_frame.GetStatusBar().currentMessage() == m_strSaid)
        m_frame.GetStatusBar().clearMessage();
    m_strSaid.clear();
}

}  // namespace ostrel
