#include "app/CNewGameDlg.h"

#include <QResizeEvent>
#include <QShowEvent>

#include "app/CKorvanView.h"
#include "ui/DialogUnits.h"

namespace ostrel {

namespace {

// The bands of four levels, top to bottom, with their headers' places (DLU).
struct Band {
    const char* caption;
    int headerY;
    int buttonY;
};
constexpr Band kBands[] = {{"Novice", 10, 25}, {"Challenge", 40, 55}, {"Cryptic", 70, 85}};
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
      m_noviceHeader(QString::fromLatin1(kBands[0].caption), captionFont, this),
      m_challengeHeader(QString::fromLatin1(kBands[1].caption), captionFont, this),
      m_crypticHeader(QString::fromLatin1(kBands[2].caption), captionFont, this),
      m_ok(this),
      m_cancel(this)
{
    setObjectName(QStringLiteral("CNewGameDlg"));
    setWindowTitle(QStringLiteral("New Game"));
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
    m_pPreview->LoadLevel(m_nLevel);
}

void CNewGameDlg::OnInitDialog()
{
    const DialogUnits du(font());
    setFixedSize(du.Rect(0, 0, 287, 126).size());

    // The template's order, which is also the order of the focus chain:
    // levels 1 to 9, the headers, OK and Cancel, then the last three levels.
    auto makeButton = [&](int index) {
        const int id = kFirstLevel + index;
        auto* button = new QRadioButton(QString::number(index % 4 + 1), this);
        button->setObjectName(QString::number(id));
        // The caption stands left of the button.
        button->setLayoutDirection(Qt::RightToLeft);
        // Reached by clicking, not by the Tab key.
        button->setFocusPolicy(Qt::ClickFocus);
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

    m_ok.setText(QStringLiteral("OK"));
    m_ok.setGeometry(du.Rect(75, 105, 55, 14));
    connect(&m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_cancel.setText(QStringLiteral("Cancel"));
    m_cancel.setGeometry(du.Rect(155, 105, 55, 14));
    m_cancel.setAutoDefault(false);
    connect(&m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_ok.raise();
    m_cancel.raise();

    for (int index = 9; index < kLevels; ++index)
        makeButton(index);

    // One group across the three bands: checking one level unchecks the others.
    m_levels.setExclusive(true);
    connect(&m_levels, &QButtonGroup::idClicked, this, [this](int id) { OnLevelButton(unsigned(id)); });

    // A level with no button (the one after the last) checks none.
    if (QRadioButton* button = LevelButton(m_nLevel))
        button->setChecked(true);
    m_ok.setFocus(Qt::OtherFocusReason);
}

QRadioButton* CNewGameDlg::LevelButton(int id) const
{
    const int index = id - kFirstLevel;
    if (index < 0 || index >= kLevels)
        return nullptr;
    return m_buttons[std::size_t(index)];
}

void CNewGameDlg::OnLevelButton(unsigned id)
{
    m_nLevel = int(id);
    // A level without a document leaves the preview as it was.
    m_pPreview->LoadLevel(m_nLevel);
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
