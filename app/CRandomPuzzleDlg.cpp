/*
 * Keeps one puzzle in step with the controls. Each change to size, pieces, grade, unique or seed
 * calls Remake. Remake builds a Request, ignores it if it equals m_asked, and otherwise clears the
 * document, disables OK and starts the maker, which drops any job still running. OnMade shows the
 * result's grade or error, loads the document into the preview and enables OK. A single-shot timer
 * shows the busy bar only when making outlasts kProgressDelay. reject stops the maker before the
 * dialog closes.
 */
#include "app/CRandomPuzzleDlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRandomGenerator>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/CKorvanView.h"
#include "app/PuzzleNames.h"
#include "solver/PuzzleGrade.h"
#include "solver/RandomPuzzleSizes.h"

namespace ostrel {

namespace {

// The size offered first: a middle one.
constexpr int kDefaultRows = 6;
constexpr int kDefaultCols = 8;

// Clamps the index into the list, so -1 (no current item) gives the first size. With five sizes,
// index 7 gives the fifth.
const RandomPuzzleSizes::Size& SizeAt(int index)
{
    const auto& sizes = RandomPuzzleSizes::All();
    return sizes[std::size_t(std::clamp(index, 0, int(sizes.size()) - 1))];
}

}  // namespace

CRandomPuzzleDlg::CRandomPuzzleDlg(const PuzzleOnBoard::RandomKind& kind, std::uint64_t seed, QWidget* parent)
    : QDialog(parent),
      m_size(this),
      m_pieces(this),
      m_grade(this),
      m_unique(this),
      m_seed(this),
      m_newSeed(this),
      m_status(this),
      m_progress(this),
      m_ok(this),
      m_cancel(this)
{
    setObjectName(QStringLiteral("CRandomPuzzleDlg"));
    setWindowTitle(tr("Random Puzzle"));

    const RandomPuzzleSizes::Size* start = RandomPuzzleSizes::Find(kind.rows, kind.cols);
    if (!start)
        start = RandomPuzzleSizes::Find(kDefaultRows, kDefaultCols);
    for (const RandomPuzzleSizes::Size& s : RandomPuzzleSizes::All())
        m_size.addItem(tr("%1 × %2 cells (%n trias)", nullptr, s.Trias()).arg(s.rows).arg(s.cols));
    // The combo index is start's distance from the first element of All(), so Find's pointer must
    // point into that same array.
    m_size.setCurrentIndex(int(start - RandomPuzzleSizes::All().data()));
    m_pieces.setRange(start->minPieces, start->maxPieces);
    // A count outside the size's range, such as 0 from an empty kind, gives the size's default
    // count instead.
    m_pieces.setValue(kind.pieces >= start->minPieces && kind.pieces <= start->maxPieces ? kind.pieces
                                                                                         : start->defaultPieces);
    ShowPiecesRange();
    // A number typed out of range is said so, with the range, rather than cut.
    m_pieces.SetOutOfRangeHandler([this](int typed) {
        m_status.setText(tr("%1 pieces cannot be: this size takes from %2 to %3 pieces.")
                             .arg(typed)
                             .arg(m_pieces.minimum())
                             .arg(m_pieces.maximum()));
    });
    m_grade.addItem(PuzzleNames::GradeName(PuzzleOnBoard::kAnyGrade));
    for (int g = 0; g < PuzzleGrade::kGrades; ++g)
        m_grade.addItem(PuzzleNames::GradeName(g));
    // Index 0 is any grade and grade g sits at g + 1. The clamp maps -1 or below to Any and too
    // large a grade to the last one. Example: grade 2 gives index 3.
    m_grade.setCurrentIndex(std::clamp(kind.grade, -1, PuzzleGrade::kGrades - 1) + 1);
    m_grade.setToolTip(tr("How much guessing the puzzle takes: Easy puzzles lead the way, Expert ones hide it"));
    m_unique.setText(tr("&Unique solution"));
    // A kind with no rows starts with Unique checked.
    m_unique.setChecked(kind.unique || kind.rows == 0);
    m_unique.setToolTip(tr("The pieces fit together only one way, and its mirror image"));
    m_seed.setRange(0, kMaxSeed);
    // A seed above kMaxSeed is cut to kMaxSeed so that it fits the int spin box, so Seed() can
    // differ from the seed passed in.
    m_seed.setValue(int(std::min<std::uint64_t>(seed, kMaxSeed)));
    m_seed.setToolTip(tr("The same size, pieces and seed always make the same puzzle"));
    m_newSeed.setText(tr("&New seed"));
    // Not auto-default, so Enter in the dialog still goes to OK.
    m_newSeed.setAutoDefault(false);

    m_status.setWordWrap(true);
    m_progress.setRange(0, 0);  // busy: how long it takes is not known
    m_progress.setTextVisible(false);
    m_progress.hide();

    m_ok.setText(tr("OK"));
    m_ok.setDefault(true);
    m_cancel.setText(tr("Cancel"));
    m_cancel.setAutoDefault(false);

    // The preview: a passive game view of its own, its pieces turning.
    m_pPreview = new CKorvanView(nullptr, this);
    m_pPreview->setFixedSize(kPreviewSize);
    m_pPreview->InitPreview();

    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(&m_seed, 1);
    seedRow->addWidget(&m_newSeed);
    auto* form = new QFormLayout;
    form->addRow(tr("Board &size:"), &m_size);
    form->addRow(tr("&Pieces:"), &m_pieces);
    form->addRow(tr("&Grade:"), &m_grade);
    form->addRow(QString(), &m_unique);
    // A row of its own layout takes no buddy from the form: the label gets
    // the seed box as its buddy here, so that its mnemonic shows as one.
    auto* seedLabel = new QLabel(tr("S&eed:"), this);
    seedLabel->setBuddy(&m_seed);
    form->addRow(seedLabel, seedRow);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(&m_status);
    left->addWidget(&m_progress);
    left->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(m_pPreview, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(&m_ok);
    buttons->addWidget(&m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(kProgressDelay);
    // The signals are connected only after every control has its first value, so setting them up
    // triggers no Remake. The single Remake at the end makes the first puzzle.
    connect(&m_progressDelay, &QTimer::timeout, this, &CRandomPuzzleDlg::ShowProgress);
    connect(&m_size, &QComboBox::currentIndexChanged, this, &CRandomPuzzleDlg::OnSizeChanged);
    connect(&m_pieces, &QSpinBox::valueChanged, this, &CRandomPuzzleDlg::Remake);
    connect(&m_grade, &QComboBox::currentIndexChanged, this, &CRandomPuzzleDlg::Remake);
    connect(&m_unique, &QCheckBox::toggled, this, &CRandomPuzzleDlg::Remake);
    connect(&m_seed, &QSpinBox::valueChanged, this, &CRandomPuzzleDlg::Remake);
    // A new seed reaches Remake through the seed box's valueChanged. A draw equal to the current
    // seed emits nothing and remakes nothing.
    connect(&m_newSeed, &QPushButton::clicked, this, [this] { m_seed.setValue(int(DrawSeed())); });
    connect(&m_ok, &QPushButton::clicked, this, [this] {
        // OK accepts only when a document exists and no newer puzzle is still being made.
        if (IsReady())
            accept();
    });
    connect(&m_cancel, &QPushButton::clicked, this, &CRandomPuzzleDlg::reject);
    Remake();
}

std::uint64_t CRandomPuzzleDlg::DrawSeed()
{
    // Short enough to read out to another player.
    return QRandomGenerator::global()->bounded(1, 1'000'000);
}

PuzzleOnBoard::RandomKind CRandomPuzzleDlg::Kind() const
{
    const RandomPuzzleSizes::Size& size = SizeAt(m_size.currentIndex());
    // Index 0 (Any) comes back as grade -1, matching the maker's "any".
    return {size.rows, size.cols, m_pieces.value(), m_grade.currentIndex() - 1, m_unique.isChecked()};
}

void CRandomPuzzleDlg::ShowPiecesRange()
{
    m_pieces.setToolTip(tr("From %1 to %2 pieces; fewer, larger pieces make a harder puzzle")
                            .arg(m_pieces.minimum())
                            .arg(m_pieces.maximum()));
}

void CRandomPuzzleDlg::OnSizeChanged()
{
    const RandomPuzzleSizes::Size& size = SizeAt(m_size.currentIndex());
    {
        // One puzzle for the new size, not one for each step of the range.
        const QSignalBlocker quiet(&m_pieces);
        // setRange may clamp the value and emit valueChanged, and setValue emits too. Both are
        // blocked, so the new size makes one puzzle, through the Remake below.
        m_pieces.setRange(size.minPieces, size.maxPieces);
        m_pieces.setValue(size.defaultPieces);
    }
    ShowPiecesRange();
    Remake();
}

void CRandomPuzzleDlg::Remake()
{
    // Enter in a spin box announces its value once more: the puzzle for it
    // is already there (and Enter then presses OK) or on its way.
    const PuzzleOnBoard::RandomKind kind = Kind();
    // moreSeeds 0 tries only the seed shown, so the same choices always give the same puzzle, or
    // no puzzle at all.
    CPuzzleMaker::Request request{kind.rows, kind.cols, kind.pieces, Seed(), 0};
    request.grade = kind.grade;
    request.unique = kind.unique;
    // m_asked is kept even when making failed, so the same choices are not tried again until one
    // of them changes.
    if (request == m_asked)
        return;
    m_asked = request;
    m_document.clear();
    m_ok.setEnabled(false);
    m_status.clear();
    // The callback runs on the dialog's thread. Starting again drops the earlier job, so only the
    // latest request's result reaches OnMade.
    m_maker.Start(request, [this](const CPuzzleMaker::Result& result) { OnMade(result); });
    // Restarting the timer counts the delay from this request, not from an earlier one.
    m_progressDelay.start();
}

void CRandomPuzzleDlg::ShowProgress()
{
    // A result that came in first has already hidden the bar, so nothing is shown.
    if (!m_maker.IsMaking())
        return;
    m_status.setText(tr("Making the puzzle..."));
    m_progress.show();
}

void CRandomPuzzleDlg::OnMade(const CPuzzleMaker::Result& result)
{
    m_progressDelay.stop();
    m_progress.hide();
    // On failure the document stays empty, as Remake left it, and OK stays disabled.
    if (!result.ok) {
        m_status.setText(
            tr("No puzzle could be made from these choices (%1). Try another seed, grade or number of pieces.")
                .arg(result.error));
        return;
    }
    m_status.setText(tr("Grade: %1").arg(PuzzleNames::GradeName(result.grade)));
    m_nGrade = result.grade;
    m_document = result.document;
    // The preview gets the dialog's own copy of the document, the same one Document() returns
    // after OK.
    m_pPreview->Loader().LoadDocument(m_document);
    m_pPreview->Render();
    m_ok.setEnabled(true);
}

void CRandomPuzzleDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The preview's turning starts only once the dialog is on screen.
    m_pPreview->StartPreviewRedraw();
}

void CRandomPuzzleDlg::reject()
{
    // Cancel stops a puzzle being made.
    m_maker.Stop();
    m_progressDelay.stop();
    m_progress.hide();
    QDialog::reject();
}

}  // namespace ostrel
