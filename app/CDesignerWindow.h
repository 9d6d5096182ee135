// CDesignerWindow: the puzzle designer, a window of its own beside the game:
// the board size, the flat board on which the player paints trias into
// pieces, the tools (new piece, eraser, undo, redo), the live verdict on the
// design (worked out off the user-interface thread, with progress and
// Cancel), and Play, Save Design and Open Design.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CBackgroundJob.h"
#include "model/PuzzleDesign.h"
#include "model/PuzzleOnBoard.h"
#include "solver/DesignVerdict.h"

class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace ostrel {

class CDesignCanvas;
class Prompter;

class CDesignerWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CDesignerWindow)

public:
    // The count of ways stops here; more is no puzzle anyway.
    static constexpr std::uint64_t kCountLimit = 1000;
    // How often the count's progress is shown while it runs.
    static constexpr int kProgressInterval = 100;

    // "12 trias", "3 ways": counts in the player's language and plural forms.
    static QString TriasText(int n);
    static QString WaysText(std::uint64_t n);

    // Play hands the laid-out puzzle's document and its shape to this handler.
    using PlayHandler = std::function<void(const std::string& document, const PuzzleOnBoard::Shape& shape)>;

    // A window of its own that parent owns; rows and cols: the size it
    // starts with (another size the game reads when they are not one).
    CDesignerWindow(Prompter& prompter, int rows, int cols, QWidget* parent);
    ~CDesignerWindow() override;

    void SetPlayHandler(PlayHandler handler) { m_playHandler = std::move(handler); }

    // Starts an empty design of a board size the game reads; false for any other.
    bool NewDesign(int rows, int cols);
    // Reads a puzzle document (a saved design or any saved game) into the
    // designer: its pieces become the design. False, with why in reason.
    bool OpenDesign(const QString& path, QString* reason = nullptr);
    // Writes the design, laid out as a puzzle starts, as a puzzle document.
    bool SaveDesign(const QString& path, QString* reason = nullptr);
    // Lays the pieces out and hands the puzzle to the play handler.
    bool Play();
    // Painted trias that were not saved since the design was started or opened.
    bool HasUnsavedChanges() const;
    // Before a design with unsaved changes gives way (the program ends, the
    // designer closes, another design is opened or started): offers to save
    // it, as the game's save question does (Yes, No, Cancel). False when the
    // player cancels (or the save did not happen): what asked does not go on.
    bool AskToSaveDesign();
    // For an end of the run that nobody chose: writes a design with unsaved
    // changes into a new file in folder, named after name ("name.otr", else
    // "name (2).otr" ...), asking nothing. Its path, or empty when there was
    // nothing to keep or it could not be written (why in reason).
    QString KeepUnsavedDesign(const QString& folder, const QString& name, QString* reason = nullptr);

    PuzzleDesign& Design() { return m_design; }
    CDesignCanvas& Canvas() const { return *m_pCanvas; }
    // The last verdict shown, and whether it is the design's as it is now.
    const DesignVerdict& Verdict() const { return m_verdict; }
    bool VerdictCurrent() const { return m_bVerdictCurrent; }
    bool Counting() const { return m_verdictJob.IsRunning(); }
    // The text the verdict pane shows: its summary line and its notes.
    QString SummaryText() const;
    QString NotesText() const;
    // Whether the summary is shown as the mark of a good puzzle.
    bool SummaryIsGood() const { return m_bSummaryGood; }
    // Holds back the verdict's work before it starts (for tests).
    void SetVerdictGate(CBackgroundJob<DesignVerdict>::Gate gate) { m_verdictJob.SetGate(std::move(gate)); }

    // The commands, as the buttons and their keys run them.
    void OnNewPiece();
    void OnEraser(bool on);
    void OnUndo();
    void OnRedo();
    void OnCancelCount();
    void OnOpen();
    // Asks where and saves; false when cancelled or not written.
    bool OnSave();

    QComboBox* SizeBox() const { return m_pSize; }
    QAction* Command(const char* name) const;

protected:
    // Closing the designer gives the design up: it asks first, and No
    // starts an empty design of the same size.
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* AddCommand(const char* name, const QString& text, const QString& tip, const QList<QKeySequence>& keys);
    void BuildLayout();
    void OnSizeChosen(int item);
    // The design may have changed: the commands and, when its trias did, the verdict.
    void DesignChanged();
    void StartVerdict();
    void ShowVerdict();
    void ShowProgress();
    void UpdateCommands();
    void SelectSizeItem();
    QString VerdictSummary(const DesignVerdict& verdict, bool& good) const;
    QStringList VerdictNotes(const DesignVerdict& verdict) const;

    Prompter& m_prompter;
    PuzzleDesign m_design;
    // The trias as the verdict shown (or being counted) found them.
    std::vector<int> m_judgedOwners;
    // The trias as they were last saved, opened or started.
    std::vector<int> m_savedOwners;
    DesignVerdict m_verdict;
    bool m_bVerdictCurrent = false;
    bool m_bSummaryGood = false;
    PlayHandler m_playHandler;

    CDesignCanvas* m_pCanvas = nullptr;
    QComboBox* m_pSize = nullptr;
    QLabel* m_pPieceLabel = nullptr;
    QLabel* m_pSummary = nullptr;
    QLabel* m_pNotes = nullptr;
    QProgressBar* m_pProgress = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pPlay = nullptr;
    std::vector<QAction*> m_commands;

    // The count's share done and the player's Cancel, one pair per count,
    // shared with the work that counts.
    std::shared_ptr<std::atomic<double>> m_pCountProgress;
    std::shared_ptr<std::atomic<bool>> m_pCountCancel;
    QTimer m_progressTimer;
    // Last, so that it goes first and waits for its workers.
    CBackgroundJob<DesignVerdict> m_verdictJob;
};

}  // namespace ostrel
