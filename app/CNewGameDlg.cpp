#include "app/CNewGameDlg.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <vector>

#include "app/CKorvanView.h"
#include "app/PuzzleNames.h"
#include "ui/DialogUnits.h"

namespace ostrel {

namespace {

// The bands of four levels, top to bottom, with their headers' places (DLU).
struct Band {
    int headerY;
    int buttonY;
};
constexpr Band kBands[] = {{10, 25}, {40, 55}, {70, 85}};
constexpr int kBandWidth = 125;
constexpr int kHeaderHeight = 9;
constexpr int kButtonX0 = 5;
constexpr int kButtonStep = 30;
constexpr QSize kButtonSize(20, 8);

}  // namespace

CNewGameDlg::CNewGameDlg(int level, CKorvanView* shareView, const QFont& captionFont, QWidget* parent)
    : QDialog(parent),
      m_nLevel(level),
      m_pShareView(shareView),
      m_noviceHeader(PuzzleNames::BandName(0), captionFont, this),
      m_challengeHeader(PuzzleNames::BandName(1), captionFont, this),
      m_crypticHeader(PuzzleNames::BandName(2), captionFont, this),
      m_ok(this),
      m_cancel(this)
{
    setObjectName(QStringLiteral("CNewGameDlg"));
    setWindowTitle(tr("New Game"));
    // A fixed frame with a title and a close box, nothing to resize or minimise.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(DialogUnits::DialogFont());
    OnCreate();
    OnInitDialog();
}

void CNewGameDlg::OnCreate()
{
    // The preview is a passive game view of its own: it shows the level
    // chosen with its pieces turning, takes no input and keeps the dialog's
    // cursor. Its board posts where the game's board does, so the status bar
    // shows the size of the level previewed while the dialog is open.
    m_pPreview = new CKorvanView(nullptr, this);
    if (m_pShareView)
        m_pPreview->SetNotifier(m_pShareView->GetNotifier());
    m_pPreview->setGeometry(0, 0, 100, 100);
    m_pPreview->InitPreview();
    m_pPreview->Loader().LoadLevel(m_nLevel);
}

void CNewGameDlg::OnInitDialog()
{
    const DialogUnits du(font());
    setFixedSize(du.Rect(0, 0, 287, 126).size());

    // The template's order, which is also the order of the focus chain:
    // levels 1 to 9, the headers, OK and Cancel, then the last three levels.
    auto makeButton = [&](int index) {
        const int id = Levels::kFirst + index;
        auto* button = new QRadioButton(QString::number(index % 4 + 1), this);
        button->setObjectName(QString::number(id));
        // The caption stands left of the button.
        button->setLayoutDirection(Qt::RightToLeft);
        // Tab stops at one button of the group (UpdateTabStop); the arrow
        // keys move from there.
        button->setFocusPolicy(Qt::ClickFocus);
        button->installEventFilter(this);
        const Band& band = kBands[index / 4];
        button->setGeometry(
            du.Rect(kButtonX0 + kButtonStep * (index % 4), band.buttonY, kButtonSize.width(), kButtonSize.height()));
        m_levels.addButton(button, id);
        m_buttons[std::size_t(index)] = button;
    };
    for (int index = 0; index < 9; ++index)
        makeButton(index);

    CGroupHeader* headers[] = {&m_noviceHeader, &m_challengeHeader, &m_crypticHeader};
    const int headerIds[] = {IDC_NOVICE, IDC_CHALLENGE, IDC_CRYPTIC};
    for (int band = 0; band < 3; ++band) {
        headers[band]->setObjectName(QString::number(headerIds[band]));
        headers[band]->setGeometry(du.Rect(0, kBands[band].headerY, kBandWidth, kHeaderHeight));
    }

    m_ok.setText(tr("OK"));
    m_ok.setGeometry(du.Rect(75, 105, 55, 14));
    connect(&m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_cancel.setText(tr("Cancel"));
    m_cancel.setGeometry(du.Rect(155, 105, 55, 14));
    // Enter presses the button that has the focus, or OK while a level
    // button has it (and OK is then framed as the button Enter presses).
    m_ok.setAutoDefault(true);
    m_ok.setDefault(true);
    m_cancel.setAutoDefault(true);
    connect(&m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_ok.installEventFilter(this);
    m_cancel.installEventFilter(this);
    m_ok.raise();
    m_cancel.raise();

    for (int index = 9; index < Levels::kCount; ++index)
        makeButton(index);

    // The focus chain in the template's order.
    std::vector<QWidget*> chain(m_buttons.begin(), m_buttons.begin() + 9);
    chain.push_back(&m_ok);
    chain.push_back(&m_cancel);
    chain.insert(chain.end(), m_buttons.begin() + 9, m_buttons.end());
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    // One group across the three bands: checking one level unchecks the others.
    m_levels.setExclusive(true);
    connect(&m_levels, &QButtonGroup::idClicked, this, [this](int id) { OnLevelButton(unsigned(id)); });
    connect(&m_levels, &QButtonGroup::idToggled, this, [this] { UpdateTabStop(); });

    // A level with no button (the one after the last) checks none.
    if (QRadioButton* button = LevelButton(m_nLevel))
        button->setChecked(true);
    UpdateTabStop();
    m_ok.setFocus(Qt::OtherFocusReason);
}

void CNewGameDlg::UpdateTabStop()
{
    QAbstractButton* stop = m_levels.checkedButton() ? m_levels.checkedButton() : m_buttons[0];
    for (QRadioButton* button : m_buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

int CNewGameDlg::LevelAfterKey(int id, int key)
{
    const int index = id - Levels::kFirst;
    switch (key) {
    case Qt::Key_Left:
        return Levels::kFirst + (index + Levels::kCount - 1) % Levels::kCount;
    case Qt::Key_Right:
        return Levels::kFirst + (index + 1) % Levels::kCount;
    case Qt::Key_Up:
        return Levels::kFirst + (index + Levels::kCount - Levels::kPerBand) % Levels::kCount;
    case Qt::Key_Down:
        return Levels::kFirst + (index + Levels::kPerBand) % Levels::kCount;
    default:
        return 0;
    }
}

bool CNewGameDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool arrow = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Up ||
                       key->key() == Qt::Key_Down;
    // On OK and Cancel the arrow keys go from one to the other and never into
    // the levels, so that they cannot change the level chosen by the way.
    if ((watched == &m_ok || watched == &m_cancel) && plain && arrow) {
        const bool back = key->key() == Qt::Key_Left || key->key() == Qt::Key_Up;
        (back ? m_ok : m_cancel).setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }
    auto* button = qobject_cast<QRadioButton*>(watched);
    const int id = button ? m_levels.id(button) : -1;
    const int next = (id >= 0 && plain) ? LevelAfterKey(id, key->key()) : 0;
    if (next == 0)
        return QDialog::eventFilter(watched, event);
    // As a click on that button: checked, chosen and shown at once.
    QRadioButton* target = LevelButton(next);
    target->setFocus(Qt::TabFocusReason);
    target->click();
    return true;
}

QRadioButton* CNewGameDlg::LevelButton(int id) const
{
    const int index = id - Levels::kFirst;
    if (index < 0 || index >= Levels::kCount)
        return nullptr;
    return m_buttons[std::size_t(index)];
}

void CNewGameDlg::OnLevelButton(unsigned id)
{
    m_nLevel = int(id);
    // A level without a document leaves the preview as it was.
    m_pPreview->Loader().LoadLevel(m_nLevel);
    m_pPreview->Render();
}

void CNewGameDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_pPreview->setGeometry(kPreviewRect);
    m_pPreview->Render();
}

void CNewGameDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_pPreview->StartPreviewRedraw();
}

}  // namespace ostrel
