// CPuzzleLoader: what the game view turns in on its board and when: a level,
// a puzzle document the program made, or a saved game. Each is asked for,
// waits while the board turns away, then goes onto the board and turns into
// view. After a solve it moves on to the next level or puzzle (an undo while
// the board turns away keeps the solved one), and it writes the game on the
// board to a file.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "document/FileStamp.h"
#include "document/PuzzleDescription.h"
#include "model/PuzzleOnBoard.h"

namespace ostrel {

class CKorvanView;
class CPuzzleApp;

class CPuzzleLoader {
public:
    // app receives the current level on each advance; a preview has none.
    CPuzzleLoader(CKorvanView& view, CPuzzleApp* app);

    // Told when a puzzle has turned in on the board (the view's play session
    // then says which).
    void SetLoadedHandler(std::function<void()> handler) { m_loadedHandler = std::move(handler); }
    // Told, once a saved game is on the board, when its puzzle can never be
    // finished: the file and the problems in plain words.
    void SetProblemsHandler(std::function<void(const QString&, const QString&)> handler)
    {
        m_problemsHandler = std::move(handler);
    }
    // Where a save reads the seconds played on the game it writes.
    void SetPlayedSource(std::function<std::int64_t()> source) { m_playedSource = std::move(source); }

    // Turns the board away, then loads level id (ids past the last load the
    // last level).
    void StartLevel(int id);
    // Loads level id at once; false when it could not be read.
    bool LoadLevel(int id);
    // A puzzle document made by the program (a random puzzle), named puzzle:
    // turned in as a level is, or loaded at once.
    void StartDocument(const std::string& document, const PuzzleOnBoard& puzzle = {});
    bool LoadDocument(const std::string& document, const PuzzleOnBoard& puzzle = {});
    // Moves on to the level after the current one and makes it current.
    void StartNextLevel();
    // Moves on from a solved board to a puzzle document, as StartNextLevel
    // moves on to a level.
    void AdvanceToDocument(const std::string& document, const PuzzleOnBoard& puzzle);
    // Reads the saved game at path and starts loading it onto the board.
    // False, with nothing changed and why in reason, when the file cannot be
    // read or holds no game (GameFile's rules).
    bool SetGameFile(const QString& path, QString* reason = nullptr);
    // How a save treats the file it writes into.
    enum class SaveMode {
        Replace,      // whatever is there
        IfUnchanged,  // only while it is as last read or written here (or gone)
        New,          // only where no file is yet
    };
    enum class SaveResult { Saved, Failed, Changed, NameTaken };
    // Writes the board's document to path whole or not at all, checked as
    // mode says in one step with the replace (GameFile's lock), so that
    // another instance's save never comes between. Failed, with the
    // system's reason in reason, when it could not be written; Changed or
    // NameTaken when mode's check kept it from being written.
    SaveResult SaveGameFile(const QString& path, QString* reason = nullptr, SaveMode mode = SaveMode::Replace);
    // A game file chosen a moment ago and not yet on the board goes on it
    // now: whether the game has a file of its own
    // (a file read with losses has none) is known once it is on the board.
    void FinishLoadingGameFile();

    // Whether path is the file last read or written here and has been
    // changed by another program since (a file gone is not changed).
    bool ChangedElsewhere(const QString& path) const;

    // Set while the board turns away after a solve, until the next puzzle loads.
    bool Advancing() const { return m_bAdvancing; }
    // Undo of the move that solved the board: the puzzle stays.
    void CancelAdvance();
    // A load asked for and not yet on the board (not counting an advance).
    bool Loading() const;
    // One step of a load timer's turn-away.
    void OnTimer(int id);

    // The puzzle on the board as it was loaded, before any move: what a
    // puzzle code holds. False, with why in reason, when the board holds no
    // puzzle a code can carry.
    bool StartPuzzle(PuzzleDescription& out, std::string& reason) const;

    // How many loads (level, file, document) have been asked for so far.
    long LoadRequests() const { return m_nLoadRequests; }
    const QString& GetGameFile() const { return m_strGameFile; }
    int GetPendingLevel() const { return m_nPendingLevel; }

private:
    // A game file or level chosen a moment ago and not yet on the board goes
    // on it now: what a save writes is then the game on the board.
    void FinishLoading();
    // Parses the chosen game file's text onto the board and turns it into view.
    void LoadPendingGame();
    void LoadPendingLevel();
    // A new document has gone onto the board, or failed to.
    void AfterLoad(const PuzzleOnBoard& puzzle);
    void TurnIn();

    CKorvanView& m_view;
    CPuzzleApp* m_pApp;
    int m_nPendingLevel = 0;
    std::string m_pendingDocument;
    PuzzleOnBoard m_pendingPuzzle;
    long m_nLoadRequests = 0;
    std::function<void()> m_loadedHandler;
    std::function<std::int64_t()> m_playedSource;
    std::function<void(const QString&, const QString&)> m_problemsHandler;
    QString m_strGameFile;
    // The game file's text, read when it was chosen, until the board has
    // turned away and it is parsed.
    std::string m_pendingGameText;
    bool m_bAdvancing = false;
    // The game file as last read or written, to notice another program's changes.
    QString m_strStampPath;
    std::optional<FileStamp> m_stamp;
    int m_nLevelBeforeAdvance = 0;
    // Taken from the board as each puzzle went onto it.
    PuzzleDescription m_startPuzzle;
    bool m_bStartKnown = false;
    std::string m_strStartProblem;
};

}  // namespace ostrel
