/*
 * Holds one PuzzleDesign that the canvas paints into and, after each change to which piece owns
 * which tria, counts the design's tilings in the background through DesignVerdict. A timer polls
 * the count's progress until the verdict comes back and is shown as a summary and notes. Saving
 * and playing both lay the design out with DesignLayout under a fresh random seed: saving writes
 * the laid-out puzzle through GameFile, and playing hands its document to the play handler.
 * m_savedOwners holds the owners at the last save, open or new board, and AskToSaveDesign compares
 * against it before a size change, an open or a close.
 */
#include "app/CDesignerWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

#include "app/CDesignCanvas.h"
#include "app/CMainFrame.h"
#include "document/GameFile.h"
#include "document/PuzzleDescription.h"
#include "document/PuzzleReader.h"
#include "model/Board.h"
#include "platform/Prompter.h"
#include "solver/DesignLayout.h"
#include "solver/RandomPuzzleSizes.h"

namespace ostrel {

namespace {

// GameFile takes a std::string path, so the path goes through Qt's file-name encoding rather than
// plain UTF-8.
std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Joins piece numbers for the warning notes: {3, 7} gives "3, 7".
QString PieceList(const std::vector<int>& numbers)
{
    QStringList names;
    for (int number : numbers)
        names << QString::number(number);
    return names.join(QStringLiteral(", "));
}

}  // namespace

// %Ln lets the translation choose the singular or plural form for n.
QString CDesignerWindow::TriasText(int n)
{
    return tr("%Ln trias", nullptr, n);
}

// tr takes its plural count as an int, so the 64-bit count is clamped before the conversion.
QString CDesignerWindow::WaysText(std::uint64_t n)
{
    // The count stops at kCountLimit, far below the largest int.
    return tr("%Ln ways", nullptr, int(std::min<std::uint64_t>(n, std::numeric_limits<int>::max())));
}

// m_design starts as a 2 by 8 board so that the member exists while BuildLayout runs. A size the
// reader does not admit falls back to that same 2 by 8 board.
CDesignerWindow::CDesignerWindow(Prompter& prompter, int rows, int cols, QWidget* parent)
    : QWidget(parent, Qt::Window), m_prompter(prompter), m_design(2, 8)
{
    setObjectName(QStringLiteral("CDesignerWindow"));
    setWindowTitle(tr("Puzzle Designer — Ostrel"));
    BuildLayout();
    // While a count runs, the timer copies the shared progress value into the bar at this
    // interval.
    m_progressTimer.setInterval(kProgressInterval);
    connect(&m_progressTimer, &QTimer::timeout, this, &CDesignerWindow::ShowProgress);
    if (!NewDesign(rows, cols))
        NewDesign(2, 8);
}

CDesignerWindow::~CDesignerWindow()
{
    // The canvas outlives the design by a moment, as a child: it must not
    // reach back into it (a focus change while it goes).
    m_pCanvas->SetChangedHandler(nullptr);
    m_pCanvas->SetDesign(nullptr);
    // Raising the count's own flag makes a running Judge give up early, so the background job,
    // which waits for its workers when it is destroyed, is not held up by a long count.
    if (m_pCountCancel)
        m_pCountCancel->store(true);
}

// Added to the window with WindowShortcut, so a key works wherever the focus is inside this
// window. m_commands lets Command find the action again by its object name.
QAction* CDesignerWindow::AddCommand(const char* name, const QString& text, const QString& tip,
                                     const QList<QKeySequence>& keys)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(tip);
    action->setStatusTip(tip);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    m_commands.push_back(action);
    return action;
}

// A linear search by object name that returns null for an unknown name; UpdateCommands uses the
// result without checking, so the names there must match those given in BuildLayout.
QAction* CDesignerWindow::Command(const char* name) const
{
    for (QAction* action : m_commands)
        if (action->objectName() == QLatin1String(name))
            return action;
    return nullptr;
}

void CDesignerWindow::BuildLayout()
{
    m_pSize = new QComboBox(this);
    m_pSize->setObjectName(QStringLiteral("designSize"));
    // Each item's data is the list {rows, cols}, which SelectSizeItem finds again with findData
    // and OnSizeChosen reads back.
    for (const RandomPuzzleSizes::Size& size : RandomPuzzleSizes::All())
        m_pSize->addItem(tr("%1 rows × %2 columns (%3 trias)").arg(size.rows).arg(size.cols).arg(size.Trias()),
                         QList<QVariant>{size.rows, size.cols});
    auto* sizeLabel = new QLabel(tr("&Board:"), this);
    sizeLabel->setBuddy(m_pSize);
    // activated fires only on a user's choice, not on setCurrentIndex, so SelectSizeItem never
    // calls OnSizeChosen again.
    connect(m_pSize, &QComboBox::activated, this, &CDesignerWindow::OnSizeChosen);

    QAction* newPiece = AddCommand("newPiece", tr("&New Piece"), tr("Paint a piece of its own from now on (N)"),
                                   {QKeySequence(Qt::Key_N)});
    connect(newPiece, &QAction::triggered, this, &CDesignerWindow::OnNewPiece);
    QAction* eraser = AddCommand("eraser", tr("&Eraser"),
                                 tr("Take trias out of their pieces; a stroke with the right button erases too (E)"),
                                 {QKeySequence(Qt::Key_E)});
    // A checkable action: toggled fires only when the checked state changes, and OnEraser switches
    // the design's tool to match.
    eraser->setCheckable(true);
    connect(eraser, &QAction::toggled, this, &CDesignerWindow::OnEraser);
    QAction* undo = AddCommand("undo", tr("&Undo"), tr("Take back the last stroke"),
                               {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    connect(undo, &QAction::triggered, this, &CDesignerWindow::OnUndo);
    QAction* redo = AddCommand("redo", tr("&Redo"), tr("Paint the last stroke taken back again"),
                               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(redo, &QAction::triggered, this, &CDesignerWindow::OnRedo);
    QAction* open = AddCommand("open", tr("&Open Design..."), tr("Open a saved design or game to design on"),
                               {QKeySequence(Qt::CTRL | Qt::Key_O)});
    connect(open, &QAction::triggered, this, &CDesignerWindow::OnOpen);
    QAction* save = AddCommand("save", tr("&Save Design..."),
                               tr("Save the design as a puzzle file that any Ostrel opens"),
                               {QKeySequence(Qt::CTRL | Qt::Key_S)});
    connect(save, &QAction::triggered, this, &CDesignerWindow::OnSave);
    QAction* play = AddCommand("play", tr("&Play"), tr("Lay the pieces out around the board and play the design"),
                               {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    // Play's result is only needed by callers that test it; the action ignores it.
    connect(play, &QAction::triggered, this, [this] { Play(); });

    auto* tools = new QHBoxLayout;
    tools->addWidget(sizeLabel);
    tools->addWidget(m_pSize);
    // Play is left out of the tool row; it has its own button in the verdict panel.
    for (QAction* action : {newPiece, eraser, undo, redo, open, save}) {
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tools->addWidget(button);
    }
    tools->addStretch(1);

    m_pCanvas = new CDesignCanvas(this);
    m_pCanvas->SetChangedHandler([this] { DesignChanged(); });
    m_pPieceLabel = new QLabel(this);
    m_pPieceLabel->setObjectName(QStringLiteral("designPiece"));
    auto* hint = new QLabel(tr("Drag over the trias to paint the current piece. Arrows move the cursor, "
                               "Space paints under it."),
                            this);
    hint->setWordWrap(true);
    auto* left = new QVBoxLayout;
    left->addWidget(m_pCanvas, 1);
    left->addWidget(m_pPieceLabel);
    left->addWidget(hint);

    auto* heading = new QLabel(tr("<b>Verdict</b>"), this);
    m_pSummary = new QLabel(this);
    m_pSummary->setObjectName(QStringLiteral("verdictSummary"));
    m_pSummary->setWordWrap(true);
    m_pSummary->setTextFormat(Qt::PlainText);
    m_pNotes = new QLabel(this);
    m_pNotes->setObjectName(QStringLiteral("verdictNotes"));
    m_pNotes->setWordWrap(true);
    m_pNotes->setTextFormat(Qt::PlainText);
    m_pNotes->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_pProgress = new QProgressBar(this);
    m_pProgress->setObjectName(QStringLiteral("verdictProgress"));
    m_pProgress->setRange(0, 100);
    m_pCancel = new QPushButton(tr("&Cancel Count"), this);
    m_pCancel->setObjectName(QStringLiteral("verdictCancel"));
    m_pCancel->setToolTip(tr("Stop counting the ways; the ways found so far are shown"));
    connect(m_pCancel, &QPushButton::clicked, this, &CDesignerWindow::OnCancelCount);
    // The button mirrors the play action's text and tip, and a click triggers the action. Its
    // enabled state is not linked to the action's, so UpdateCommands sets both.
    m_pPlay = new QPushButton(this);
    m_pPlay->setObjectName(QStringLiteral("designPlay"));
    m_pPlay->setText(play->text());
    m_pPlay->setToolTip(play->toolTip());
    connect(m_pPlay, &QPushButton::clicked, play, &QAction::trigger);

    auto* right = new QVBoxLayout;
    right->addWidget(heading);
    right->addWidget(m_pSummary);
    right->addWidget(m_pNotes, 1);
    right->addWidget(m_pProgress);
    right->addWidget(m_pCancel);
    right->addSpacing(12);
    right->addWidget(m_pPlay);
    auto* panel = new QWidget(this);
    panel->setLayout(right);
    // The verdict panel is fixed at the width of 34 'x' characters, so long notes wrap rather than
    // widen it.
    panel->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 34);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(panel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(tools);
    all->addLayout(body, 1);
    resize(900, 560);
}

// Rejects any size PuzzleReader would not read back. The empty new board is recorded as saved, and
// clearing m_judgedOwners makes DesignChanged start a fresh verdict.
bool CDesignerWindow::NewDesign(int rows, int cols)
{
    if (!PuzzleReader::IsAdmittedSize(rows, cols))
        return false;
    m_design = PuzzleDesign(rows, cols);
    m_savedOwners = m_design.Owners();
    m_pCanvas->SetDesign(&m_design);
    if (QAction* eraser = Command("eraser"))
        eraser->setChecked(false);
    SelectSizeItem();
    m_judgedOwners.clear();
    DesignChanged();
    return true;
}

// A size not in the list, such as one from an opened file, leaves the combo box as it was.
void CDesignerWindow::SelectSizeItem()
{
    const QList<QVariant> wanted{m_design.Rows(), m_design.Cols()};
    const int item = m_pSize->findData(wanted);
    if (item >= 0)
        m_pSize->setCurrentIndex(item);
}

// Choosing the current size does nothing. If the user cancels the save question, the combo box
// goes back to the design's own size.
void CDesignerWindow::OnSizeChosen(int item)
{
    const QList<QVariant> size = m_pSize->itemData(item).toList();
    if (size.size() != 2)
        return;
    const int rows = size[0].toInt();
    const int cols = size[1].toInt();
    if (rows == m_design.Rows() && cols == m_design.Cols())
        return;
    if (!AskToSaveDesign()) {
        SelectSizeItem();
        return;
    }
    NewDesign(rows, cols);
}

// Unchecking the eraser fires toggled when it was on, which sets the paint tool. Focus returns to
// the canvas so that the arrows and Space act on the board.
void CDesignerWindow::OnNewPiece()
{
    m_design.NewPiece();
    if (QAction* eraser = Command("eraser"))
        eraser->setChecked(false);
    DesignChanged();
    m_pCanvas->setFocus();
}

void CDesignerWindow::OnEraser(bool on)
{
    m_design.SetTool(on ? PuzzleDesign::Tool::Erase : PuzzleDesign::Tool::Paint);
    UpdateCommands();
}

void CDesignerWindow::OnUndo()
{
    if (m_design.Undo())
        DesignChanged();
}

void CDesignerWindow::OnRedo()
{
    if (m_design.Redo())
        DesignChanged();
}

// The canvas also reports cursor moves here; they leave the owners as they were, so no new count
// starts. An empty m_judgedOwners forces a count.
void CDesignerWindow::DesignChanged()
{
    m_pCanvas->update();
    UpdateCommands();
    if (m_design.Owners() != m_judgedOwners || m_judgedOwners.empty())
        StartVerdict();
}

void CDesignerWindow::UpdateCommands()
{
    Command("undo")->setEnabled(m_design.CanUndo());
    Command("redo")->setEnabled(m_design.CanRedo());
    const bool painted = m_design.PaintedCount() > 0;
    Command("save")->setEnabled(painted);
    // A board with a tria in no piece can never be covered.
    const bool full = m_design.TriaCount() > 0 && m_design.PaintedCount() == m_design.TriaCount();
    Command("play")->setEnabled(full);
    m_pPlay->setEnabled(full);
    // The label is filled with the current piece's colour only while painting; while erasing it
    // shows plain text.
    const int piece = m_design.CurrentPiece();
    m_pPieceLabel->setText(m_design.CurrentTool() == PuzzleDesign::Tool::Erase ? tr("Erasing")
                                                                               : tr("Painting piece %1").arg(piece));
    QPalette colours = m_pPieceLabel->palette();
    colours.setColor(QPalette::Window, CDesignCanvas::PieceColour(piece));
    m_pPieceLabel->setAutoFillBackground(m_design.CurrentTool() == PuzzleDesign::Tool::Paint);
    m_pPieceLabel->setPalette(colours);
}

// Each call replaces the shared progress and cancel values. The worker holds its own shared
// pointers, so it never reads values that have been freed or reset.
void CDesignerWindow::StartVerdict()
{
    if (m_pCountCancel)
        m_pCountCancel->store(true);
    m_judgedOwners = m_design.Owners();
    m_bVerdictCurrent = false;
    auto progress = std::make_shared<std::atomic<double>>(0.0);
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    m_pCountProgress = progress;
    m_pCountCancel = cancel;
    // A snapshot of the design taken now: the worker never reads m_design, which the user may go
    // on editing.
    DesignVerdict::Input input = DesignVerdict::From(m_design);
    m_verdictJob.Start(
        [input = std::move(input), progress, cancel](const std::atomic<bool>&) {
            DesignVerdict::Options options;
            options.limit = kCountLimit;
            // A newer design raises this flag as well as the job's own.
            options.cancel = cancel.get();
            options.progress = progress.get();
            return DesignVerdict::Judge(input, options);
        },
        [this](const DesignVerdict& verdict) {
            m_verdict = verdict;
            m_bVerdictCurrent = true;
            m_progressTimer.stop();
            ShowVerdict();
        });
    // Shown until the result arrives; m_bSummaryGood stays false meanwhile.
    m_pSummary->setText(tr("Counting the ways..."));
    m_pSummary->setStyleSheet({});
    m_bSummaryGood = false;
    m_pProgress->setValue(0);
    m_pCancel->setEnabled(true);
    m_progressTimer.start();
}

// Maps the shared fraction to percent by truncation: 0.375 shows as 37.
void CDesignerWindow::ShowProgress()
{
    if (m_pCountProgress)
        m_pProgress->setValue(int(m_pCountProgress->load() * 100.0));
}

// Only the count's own flag is raised, not the job's stop. The job therefore runs on and delivers
// its partial result, which ShowVerdict displays.
void CDesignerWindow::OnCancelCount()
{
    // The count stops and says what it found so far.
    if (m_verdictJob.IsRunning() && m_pCountCancel)
        m_pCountCancel->store(true);
}

// Checks run in order: no pieces, then unpainted trias, then the kind of count. Only an Exact
// count reaches the tiling number, and good is set only for exactly 2. For example, Exact with 4
// gives "4 ways, counted exactly." with good false.
QString CDesignerWindow::VerdictSummary(const DesignVerdict& verdict, bool& good) const
{
    good = false;
    if (verdict.pieces == 0)
        return tr("No pieces yet: paint trias into pieces.");
    if (!verdict.unpainted.empty())
        return tr("Cannot be solved yet: %1 in no piece.").arg(TriasText(int(verdict.unpainted.size())));
    const QString ways = WaysText(verdict.tilings);
    switch (verdict.count) {
    case DesignVerdict::Count::NotCounted:
        return tr("Not counted.");
    case DesignVerdict::Count::Cancelled:
        return tr("Count cancelled after %1.").arg(ways);
    case DesignVerdict::Count::AtLeast:
        return tr("At least %1: the player has many ways to go.").arg(ways);
    case DesignVerdict::Count::Exact:
        break;
    }
    if (verdict.tilings == 0)
        return tr("0 ways: the pieces cannot tile the board.");
    if (verdict.tilings == 2) {
        good = true;
        return tr("2 ways: exactly 2, the puzzle and its mirror. A good puzzle.");
    }
    return tr("%1, counted exactly.").arg(ways);
}

// One line per finding. Each disconnected piece gets its own note, while oversized and single-tria
// pieces are listed together in one note each.
QStringList CDesignerWindow::VerdictNotes(const DesignVerdict& verdict) const
{
    QStringList notes;
    if (verdict.pieces == 0)
        return notes;
    notes << (verdict.unpainted.empty() ? tr("Every tria is in a piece.")
                                        : tr("%1 in no piece.").arg(TriasText(int(verdict.unpainted.size()))));
    if (verdict.disconnected.empty())
        notes << tr("Each piece is connected.");
    for (int number : verdict.disconnected)
        notes << tr("Piece %1 is in parts that do not share an edge.").arg(number);
    if (!verdict.oversized.empty())
        notes << tr("Warning: larger than any piece of the built-in levels (%2 trias): piece %1.")
                     .arg(PieceList(verdict.oversized))
                     .arg(DesignVerdict::LargestBuiltInPiece());
    if (!verdict.singleTria.empty())
        notes << tr("Warning: a single tria: piece %1.").arg(PieceList(verdict.singleTria));
    if (verdict.count == DesignVerdict::Count::Exact && verdict.tilings > 2)
        notes << tr("More ways than the puzzle and its mirror: the player may find a way you did not mean.");
    return notes;
}

// A cancelled count leaves the bar at its last polled value; any other finished count fills it.
void CDesignerWindow::ShowVerdict()
{
    bool good = false;
    m_pSummary->setText(VerdictSummary(m_verdict, good));
    m_bSummaryGood = good;
    // Green for the mark of a good puzzle, the palette's own colour otherwise.
    m_pSummary->setStyleSheet(good ? QStringLiteral("QLabel { color: #1a7f37; font-weight: bold; }") : QString());
    m_pNotes->setText(VerdictNotes(m_verdict).join(QLatin1Char('\n')));
    m_pProgress->setValue(m_verdict.count == DesignVerdict::Count::Cancelled ? m_pProgress->value() : 100);
    m_pCancel->setEnabled(false);
}

QString CDesignerWindow::SummaryText() const
{
    return m_pSummary->text();
}

QString CDesignerWindow::NotesText() const
{
    return m_pNotes->text();
}

// Checks the same condition that enables the command, so a call from anywhere else also gets an
// explanation. The handler receives the laid-out document with its rows, columns and piece count.
bool CDesignerWindow::Play()
{
    if (m_design.PaintedCount() != m_design.TriaCount()) {
        m_prompter.Tell(this, windowTitle(),
                        tr("Every tria must be in a piece before the design can be played: %1 in none.")
                            .arg(TriasText(m_design.TriaCount() - m_design.PaintedCount())));
        return false;
    }
    // A new seed on each call, so each play may arrange the pieces differently.
    const DesignLayout::Result laid = DesignLayout::Lay(m_design, QRandomGenerator::global()->generate64());
    if (!laid.ok) {
        m_prompter.Tell(this, windowTitle(),
                        tr("The design cannot be played yet:\n%1").arg(QString::fromStdString(laid.error)));
        return false;
    }
    if (m_playHandler)
        m_playHandler(laid.puzzle.Document(), {laid.puzzle.rows, laid.puzzle.cols, int(laid.puzzle.pieces.size())});
    return true;
}

// Lays the design out again with a new seed, so two saves of one design may place the pieces
// differently. The owners are recorded as saved only after the write succeeds.
bool CDesignerWindow::SaveDesign(const QString& path, QString* reason)
{
    const DesignLayout::Result laid = DesignLayout::Lay(m_design, QRandomGenerator::global()->generate64());
    if (!laid.ok) {
        if (reason)
            *reason = QString::fromStdString(laid.error);
        return false;
    }
    GameFile file;
    if (!file.Write(LocalPath(path), laid.puzzle.Document())) {
        if (reason)
            *reason = QString::fromLocal8Bit(file.Reason().c_str());
        return false;
    }
    m_savedOwners = m_design.Owners();
    return true;
}

// A board with nothing painted never counts as unsaved, so a design erased down to nothing is
// dropped without asking.
bool CDesignerWindow::HasUnsavedChanges() const
{
    return m_design.PaintedCount() > 0 && m_design.Owners() != m_savedOwners;
}

// True means the caller may go on. On Yes, the result of OnSave is returned, so a cancelled file
// chooser or a failed save keeps the current design.
bool CDesignerWindow::AskToSaveDesign()
{
    if (!HasUnsavedChanges())
        return true;
    switch (m_prompter.AskYesNoCancel(this, windowTitle(), tr("Do you want to save the puzzle you are designing?"))) {
    case Prompter::Answer::Yes:
        return OnSave();
    case Prompter::Answer::No:
        return true;
    case Prompter::Answer::Cancel:
        break;
    }
    return false;
}

// The file is read as a game, loaded into a Board, and turned back into a description. Each
// piece's tria list becomes one piece of the new design. A failure with no reason given reports
// the file as not an Ostrel game.
bool CDesignerWindow::OpenDesign(const QString& path, QString* reason)
{
    GameFile file;
    if (!file.ReadGame(LocalPath(path))) {
        if (reason)
            *reason = QString::fromLocal8Bit(file.ReasonText().c_str());
        return false;
    }
    Board board;
    PuzzleDescription puzzle;
    std::string why;
    if (!PuzzleReader(&board).LoadText(file.Bytes()) || !PuzzleDescription::FromBoard(board, puzzle, why)) {
        if (reason)
            *reason = why.empty() ? tr("Not an Ostrel game.") : QString::fromStdString(why);
        return false;
    }
    std::vector<std::vector<int>> pieces;
    for (const PuzzleDescription::PieceStart& piece : puzzle.pieces)
        pieces.push_back(piece.trias);
    m_design = PuzzleDesign(puzzle.rows, puzzle.cols, pieces);
    // Recorded as saved before NewPiece, so the opened design counts as unchanged while painting
    // starts on a piece of its own.
    m_savedOwners = m_design.Owners();
    m_design.NewPiece();
    m_pCanvas->SetDesign(&m_design);
    if (QAction* eraser = Command("eraser"))
        eraser->setChecked(false);
    SelectSizeItem();
    m_judgedOwners.clear();
    DesignChanged();
    return true;
}

void CDesignerWindow::closeEvent(QCloseEvent* event)
{
    // Taken before asking, because a Yes that saves clears the unsaved state.
    const bool unsaved = HasUnsavedChanges();
    if (!AskToSaveDesign()) {
        event->ignore();
        return;
    }
    // Not saved (No): what was said to be given up is, so that the
    // question is not put again when the program ends.
    if (unsaved && HasUnsavedChanges())
        NewDesign(m_design.Rows(), m_design.Cols());
    event->accept();
}

// Returns the path kept, or an empty string when nothing was unsaved or keeping failed, with the
// reason set on failure. It tries "name", then "name (2)" and so on up to 999: when "x.otr"
// exists, "x (2).otr" is tried next.
QString CDesignerWindow::KeepUnsavedDesign(const QString& folder, const QString& name, QString* reason)
{
    if (!HasUnsavedChanges())
        return {};
    // The name is taken by making the file, so that another instance of the
    // program keeping its own design at the same moment takes another.
    for (int n = 1; n < 1000; ++n) {
        const QString file = n == 1 ? name : QStringLiteral("%1 (%2)").arg(name).arg(n);
        const QString path = QDir(folder).filePath(file + QStringLiteral(".otr"));
        // O_EXCL fails with EEXIST when the name already exists, which claims a free name in the
        // same step that creates the file. The empty file is closed and then written over by
        // SaveDesign.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            if (reason)
                *reason = QString::fromLocal8Bit(std::strerror(errno));
            return {};
        }
        ::close(fd);
        if (SaveDesign(path, reason))
            return path;
        // Removes the claimed empty file when the save fails, so no empty design is left behind.
        QFile::remove(path);
        return {};
    }
    if (reason)
        *reason = QStringLiteral("every name is taken");
    return {};
}

void CDesignerWindow::OnOpen()
{
    if (!AskToSaveDesign())
        return;
    // The question comes before the chooser: cancelling it leaves the current design untouched.
    const QString path = m_prompter.ChooseFileToOpen(this, CMainFrame::GameFilesFolder(),
                                                     tr("Ostrel Game Files (*.otr);;All Files (*)"));
    if (path.isEmpty())
        return;
    QString reason;
    if (!OpenDesign(path, &reason))
        m_prompter.Tell(this, windowTitle(),
                        tr("Ostrel could not open\n%1\n\n%2").arg(QDir::toNativeSeparators(path), reason));
}

// An empty path means the chooser was cancelled; the false result lets AskToSaveDesign stop the
// action it guards.
bool CDesignerWindow::OnSave()
{
    const QString path = m_prompter.ChooseFileToSave(this, CMainFrame::GameFilesFolder(),
                                                     QStringLiteral("design-1.otr"), QStringLiteral("otr"),
                                                     tr("Ostrel Game Files (*.otr)"));
    if (path.isEmpty())
        return false;
    QString reason;
    if (SaveDesign(path, &reason))
        return true;
    m_prompter.Tell(this, windowTitle(),
                    tr("The design could not be saved to\n%1\n\n%2").arg(QDir::toNativeSeparators(path), reason));
    return false;
}

}  // namespace ostrel
