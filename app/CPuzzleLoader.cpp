#include "app/CPuzzleLoader.h"

#include <QFile>
#include <algorithm>
#include <chrono>
#include <sstream>
#include <utility>

#include "app/CKorvanView.h"
#include "app/CPuzzleApp.h"
#include "app/StartupTrace.h"
#include "document/GameFile.h"
#include "document/GameNotes.h"
#include "document/PuzzleProblems.h"
#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "model/Levels.h"
#include "solver/PuzzleGrade.h"
#include "solver/RandomPuzzleSizes.h"

namespace ostrel {

namespace {

std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// A grade noted in a file, if the game has that grade.
int KnownGrade(int grade)
{
    return grade >= 0 && grade < PuzzleGrade::kGrades ? grade : PuzzleOnBoard::kAnyGrade;
}

// The puzzle a saved game says it is: the random puzzle its notes name when
// the game can make one of that size and piece count, or the day's puzzle
// they name, else just the file's.
PuzzleOnBoard SavedPuzzle(const GameNotes& notes, const std::string& path)
{
    PuzzleOnBoard puzzle = PuzzleOnBoard::File(path);
    if (notes.random) {
        const GameNotes::Random& random = *notes.random;
        const RandomPuzzleSizes::Size* size = RandomPuzzleSizes::Find(random.rows, random.cols);
        if (size && random.pieces >= size->minPieces && random.pieces <= size->maxPieces) {
            puzzle = PuzzleOnBoard::Random(
                {random.rows, random.cols, random.pieces, KnownGrade(random.grade), random.unique}, random.seed,
                KnownGrade(notes.grade));
            puzzle.SetFile(path);
        }
    } else if (notes.day && KnownGrade(notes.grade) != PuzzleOnBoard::kAnyGrade) {
        puzzle = PuzzleOnBoard::Daily(*notes.day, notes.grade);
        puzzle.SetFile(path);
    }
    return puzzle;
}

// What the game on the board says of itself in its file.
GameNotes NotesOf(const PuzzleOnBoard& puzzle, std::int64_t secondsPlayed)
{
    GameNotes notes;
    if (puzzle.GetKind() == PuzzleOnBoard::Kind::Random) {
        const PuzzleOnBoard::RandomKind& kind = puzzle.GetRandomKind();
        notes.random = GameNotes::Random{kind.rows, kind.cols, kind.pieces, puzzle.GetSeed(), kind.grade, kind.unique};
        notes.grade = puzzle.GetGrade();
    } else if (puzzle.GetKind() == PuzzleOnBoard::Kind::Daily) {
        notes.day = puzzle.GetDay();
        notes.grade = puzzle.GetGrade();
    }
    if (secondsPlayed > 0)
        notes.secondsPlayed = std::min(secondsPlayed, GameNotes::kMaxSecondsPlayed);
    return notes;
}

}  // namespace

CPuzzleLoader::CPuzzleLoader(CKorvanView& view, CPuzzleApp* app) : m_view(view), m_pApp(app)
{
}

bool CPuzzleLoader::Loading() const
{
    const TimerTable& timers = m_view.Timers();
    return timers.IsRunning(CKorvanView::TIMER_LOAD_FILE) ||
           (timers.IsRunning(CKorvanView::TIMER_LOAD_LEVEL) && !m_bAdvancing);
}

void CPuzzleLoader::StartNextLevel()
{
    if (!m_pApp)
        return;
    if (!m_bAdvancing)
        m_nLevelBeforeAdvance = m_pApp->GetCurrentLevel();
    const int next = m_pApp->GetCurrentLevel() + 1;
    StartLevel(next);
    m_bAdvancing = true;
    m_pApp->SetCurrentLevel(next);
}

void CPuzzleLoader::AdvanceToDocument(const std::string& document, const PuzzleOnBoard& puzzle)
{
    if (!m_pApp)
        return;
    if (!m_bAdvancing)
        m_nLevelBeforeAdvance = m_pApp->GetCurrentLevel();
    StartDocument(document, puzzle);
    m_bAdvancing = true;
}

void CPuzzleLoader::CancelAdvance()
{
    m_view.m_timers.Kill(CKorvanView::TIMER_LOAD_LEVEL);
    m_bAdvancing = false;
    m_nPendingLevel = 0;
    m_pendingDocument.clear();
    if (m_pApp)
        m_pApp->SetCurrentLevel(m_nLevelBeforeAdvance);
    // The board, part turned away, turns on round into view.
    m_view.m_timers.Start(CKorvanView::TIMER_SPIN, CKorvanView::kLoadInterval);
}

void CPuzzleLoader::StartLevel(int id)
{
    m_view.BoardChanging();
    ++m_nLoadRequests;
    m_bAdvancing = false;
    m_nPendingLevel = id;
    m_pendingDocument.clear();
    m_view.m_timers.Start(CKorvanView::TIMER_LOAD_LEVEL, CKorvanView::kLoadInterval);
}

void CPuzzleLoader::StartDocument(const std::string& document, const PuzzleOnBoard& puzzle)
{
    m_view.BoardChanging();
    ++m_nLoadRequests;
    m_bAdvancing = false;
    m_pendingDocument = document;
    m_pendingPuzzle = puzzle;
    m_view.m_timers.Start(CKorvanView::TIMER_LOAD_LEVEL, CKorvanView::kLoadInterval);
}

bool CPuzzleLoader::LoadDocument(const std::string& document, const PuzzleOnBoard& puzzle)
{
    Board* board = m_view.GetBoard();
    if (!board)
        return false;
    m_view.BoardChanging();
    const bool loaded = PuzzleReader(board).LoadText(document);
    AfterLoad(puzzle);
    return loaded;
}

bool CPuzzleLoader::LoadLevel(int id)
{
    Board* board = m_view.GetBoard();
    if (!board)
        return false;
    m_view.BoardChanging();
    const bool loaded = PuzzleReader(board).LoadResource(Levels::Loaded(id));
    AfterLoad(PuzzleOnBoard::Level(id));
    return loaded;
}

void CPuzzleLoader::AfterLoad(const PuzzleOnBoard& puzzle)
{
    m_startPuzzle = {};
    m_strStartProblem.clear();
    m_bStartKnown = PuzzleDescription::FromBoard(*m_view.GetBoard(), m_startPuzzle, m_strStartProblem);
    m_view.m_session.Loaded(puzzle);
    m_view.CommandsChanged();
    m_view.RefreshLayout();
}

bool CPuzzleLoader::StartPuzzle(PuzzleDescription& out, std::string& reason) const
{
    if (!m_bStartKnown) {
        reason = m_strStartProblem;
        return false;
    }
    out = m_startPuzzle;
    return true;
}

bool CPuzzleLoader::SetGameFile(const QString& path, QString* reason)
{
    // The text is read now and parsed once the board has turned away, so
    // what loads is what was checked, whatever happens to the file meanwhile.
    GameFile file;
    if (!file.ReadGame(LocalPath(path))) {
        if (reason)
            *reason = QString::fromLocal8Bit(file.ReasonText().c_str());
        return false;
    }
    m_view.BoardChanging();
    ++m_nLoadRequests;
    m_strGameFile = path;
    m_pendingGameText = file.Bytes();
    m_strStampPath = path;
    m_stamp = FileStamp::Of(LocalPath(path));
    m_view.m_timers.Start(CKorvanView::TIMER_LOAD_FILE, CKorvanView::kLoadInterval);
    return true;
}

void CPuzzleLoader::FinishLoading()
{
    // A game file or level chosen a moment ago and not yet on the board is
    // the game now: it goes on the board first, so that a game file is never
    // overwritten with the game it replaces, nor with an empty board. A
    // solved board on its way to the next level is still the player's game
    // (its last move can be taken back), and is saved as it is.
    FinishLoadingGameFile();
    if (m_view.Timers().IsRunning(CKorvanView::TIMER_LOAD_LEVEL) && !m_bAdvancing)
        LoadPendingLevel();
}

void CPuzzleLoader::FinishLoadingGameFile()
{
    if (m_view.Timers().IsRunning(CKorvanView::TIMER_LOAD_FILE))
        LoadPendingGame();
}

CPuzzleLoader::SaveResult CPuzzleLoader::SaveGameFile(const QString& path, QString* reason, SaveMode mode)
{
    FinishLoading();
    std::ostringstream text;
    const std::int64_t played = m_playedSource ? m_playedSource() : 0;
    m_view.m_scene.GetBoard().WriteWithAttributes(text, NotesOf(m_view.m_session.Puzzle(), played).Attributes());

    GameFile file;
    bool written = false;
    if (mode == SaveMode::New)
        written = file.WriteNew(LocalPath(path), text.str());
    else if (mode == SaveMode::IfUnchanged && path == m_strStampPath && m_stamp)
        written = file.WriteIfUnchanged(LocalPath(path), text.str(), *m_stamp);
    else
        written = file.Write(LocalPath(path), text.str());
    if (written) {
        m_strStampPath = path;
        m_stamp = file.Written();
        m_view.m_session.Saved(path.toStdString());
        return SaveResult::Saved;
    }
    if (reason)
        *reason = QString::fromLocal8Bit(file.Reason().c_str());
    if (file.IsChanged())
        return SaveResult::Changed;
    return mode == SaveMode::New && file.IsNameTaken() ? SaveResult::NameTaken : SaveResult::Failed;
}

bool CPuzzleLoader::ChangedElsewhere(const QString& path) const
{
    if (path != m_strStampPath || !m_stamp)
        return false;
    const std::optional<FileStamp> now = FileStamp::Of(LocalPath(path));
    return now && *now != *m_stamp;
}

void CPuzzleLoader::OnTimer(int id)
{
    if (m_view.GetBoard()->TurnAwayStep())
        return;
    if (id == CKorvanView::TIMER_LOAD_FILE)
        LoadPendingGame();
    else
        LoadPendingLevel();
}

void CPuzzleLoader::LoadPendingGame()
{
    m_view.m_timers.Kill(CKorvanView::TIMER_LOAD_FILE);
    m_view.BoardChanging();
    // The board shows what the file holds, whatever its problems.
    PuzzleReader reader(m_view.GetBoard());
    reader.LoadText(m_pendingGameText);
    const std::vector<std::string> problems = PuzzleProblems::Find(*m_view.GetBoard(), reader.GetReport());
    const GameNotes notes = GameNotes::Read(m_pendingGameText);
    m_pendingGameText.clear();
    // A game that lost something on its way in is no longer the file's:
    // saving it there would throw away what the board could not take.
    AfterLoad(problems.empty()
                  ? SavedPuzzle(notes, m_strGameFile.toStdString())
                  : PuzzleOnBoard::ReadWithLosses(m_strGameFile.toStdString(), PuzzleProblems::Join(problems)));
    // The clock goes on from the time the game had been played.
    if (notes.secondsPlayed)
        m_view.m_session.Clock().ResetTo(std::chrono::seconds(*notes.secondsPlayed));
    TurnIn();
    if (m_loadedHandler)
        m_loadedHandler();
    if (!problems.empty() && m_problemsHandler)
        m_problemsHandler(m_strGameFile, QString::fromStdString(PuzzleProblems::Join(problems)));
}

void CPuzzleLoader::LoadPendingLevel()
{
    m_view.m_timers.Kill(CKorvanView::TIMER_LOAD_LEVEL);
    m_bAdvancing = false;
    // A document asked for after the last level wins, and the reverse.
    if (!m_pendingDocument.empty())
        LoadDocument(std::exchange(m_pendingDocument, {}), m_pendingPuzzle);
    else
        LoadLevel(m_nPendingLevel);
    TurnIn();
    if (m_loadedHandler)
        m_loadedHandler();
}

void CPuzzleLoader::TurnIn()
{
    m_view.GetBoard()->PostProgress();
    m_view.m_timers.Start(CKorvanView::TIMER_SPIN, CKorvanView::kLoadInterval);
    StartupTrace::Program().Mark("puzzle-loaded");
}

}  // namespace ostrel
