// CGameSession: follows the puzzle on the main board as the player plays it:
// names it in the window title, times it in the status bar's clock pane
// (running only while the player can play), says when it is solved and in
// what time, keeps the records, and moves on to the next puzzle.
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>

#include "app/CKorvanView.h"
#include "app/CPuzzleMaker.h"
#include "model/GameClock.h"
#include "model/PuzzleOnBoard.h"
#include "platform/Records.h"

namespace ostrel {

class CMainFrame;
class CPuzzleApp;

class CGameSession : public QObject {
    // The class's own name is the context of its texts in the translations.
    Q_DECLARE_TR_FUNCTIONS(CGameSession)

public:
    // How often the clock looks at whether the player can play, and shows
    // its time.
    static constexpr int kTickInterval = 100;
    using TimeSource = std::function<std::chrono::milliseconds()>;

    // Listens to the frame's game view and adds the clock pane to its status
    // bar; a child of the frame.
    CGameSession(CPuzzleApp& app, CMainFrame& frame);

    // The puzzle on the board, as the view's play session knows it.
    const PuzzleOnBoard& OnBoard() const;
    // The game on the board has been written to a file.
    void OnSaved();
    // Turns in a random puzzle made from kind and seed, of the given grade;
    // solving it brings the next seed's puzzle of the same kind.
    void StartRandom(const PuzzleOnBoard::RandomKind& kind, std::uint64_t seed, const std::string& document,
                     int grade = PuzzleOnBoard::kAnyGrade);
    // Makes the daily puzzle of a day (from 1970-01-01) off the
    // user-interface thread and turns it in, unless the player asks for
    // something else meanwhile.
    void StartDaily(std::int64_t day);
    // Today's number from 1970-01-01, in UTC, as the daily puzzle counts days.
    static std::int64_t Today();
    // The kind last chosen in this run, for the Random Puzzle dialog to open on.
    const PuzzleOnBoard::RandomKind& LastRandomKind() const { return m_lastRandomKind; }
    // Makes the next seed's puzzle after a random puzzle is solved.
    CPuzzleMaker& NextPuzzleMaker() { return m_nextMaker; }

    // Shows text in the status bar for as long as the board stays as it is:
    // the next move, undo or puzzle takes it away and the ready text is back.
    void Say(const QString& text);

    Records& GetRecords() { return m_records; }
    // The play session's clock, which this object runs and stops.
    const GameClock& Clock() const;
    // Whole seconds played on the puzzle on the board.
    int SecondsPlayed() const;
    QLabel* ClockPane() const { return m_pClockPane.data(); }
    // Where the clock reads the time; a steady clock unless a test sets one.
    void SetTimeSource(TimeSource now);
    // The record a puzzle's solves are kept under; empty for a saved game,
    // whose puzzle is not known.
    static QString RecordKey(const PuzzleOnBoard& puzzle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnLoaded();
    // The view's session's clock; none once the view has gone.
    GameClock* PlayClock();
    void OnSolved();
    void StartNextRandom();
    // Asks the view for a random puzzle; advancing: it follows a solved one.
    void TurnInRandom(const PuzzleOnBoard::RandomKind& kind, std::uint64_t seed, const std::string& document, int grade,
                      bool advancing);
    // Runs or stops the clock as the game window and the board now allow,
    // and shows its time.
    void UpdateClock();
    bool CanPlay() const;
    void ShowTitle();
    // Takes away a message that the board has outlived.
    void ForgetStaleMessage();
    QString SolvedMessage(int seconds);

    CPuzzleApp& m_app;
    CMainFrame& m_frame;
    // The frame's view, which goes before this object when the frame closes.
    QPointer<CKorvanView> m_pView;
    PuzzleOnBoard::RandomKind m_lastRandomKind;
    CPuzzleMaker m_nextMaker;
    Records m_records;
    // Owned by the status bar, which may go first when the frame closes.
    QPointer<QLabel> m_pClockPane;
    QTimer m_tick;
    TimeSource m_now;
    // A puzzle is on the board and not yet solved.
    bool m_bPlaying = false;
    // The puzzle on the board has been solved (the move may since have
    // been undone), and its solve counted in the records.
    bool m_bSolved = false;
    bool m_bRecorded = false;
    // The play session's change count when the message now shown was said.
    std::uint64_t m_nSaidAt = 0;
    QString m_strSaid;
};

}  // namespace ostrel
