/*
 * A modal dialog that takes a pasted puzzle code and checks it when OK is pressed. accept decodes
 * the trimmed text with PuzzleCode::Decode and either stores the result and closes, or writes the
 * reason into a hidden problem label under the text and keeps the dialog open. Any edit hides that
 * label again, and ProblemText reads the label only while it is shown.
 */
#include "app/CPuzzleCodeDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "document/PuzzleProblems.h"

namespace ostrel {

CPuzzleCodeDlg::CPuzzleCodeDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CPuzzleCodeDlg"));
    setWindowTitle(tr("Open Puzzle Code"));
    // The prompt shows the mark and version character that every code starts with, so a player can
    // tell a truncated paste at a glance.
    auto* prompt = new QLabel(tr("&Paste the puzzle code a friend sent you (it begins with %1):")
                                  .arg(QString::fromLatin1(PuzzleCode::kMark) + QLatin1Char(PuzzleCode::kVersion)),
                              this);
    m_pCode = new QPlainTextEdit(this);
    m_pCode->setObjectName(QStringLiteral("codeText"));
    m_pCode->setTabChangesFocus(true);
    m_pCode->setPlaceholderText(QStringLiteral("OS1..."));
    // The buddy lets the &P mnemonic in the prompt move focus to the text field.
    prompt->setBuddy(m_pCode);
    m_pProblem = new QLabel(this);
    m_pProblem->setObjectName(QStringLiteral("codeProblem"));
    m_pProblem->setWordWrap(true);
    // Plain text keeps a reason from the decoder from being read as rich-text markup.
    m_pProblem->setTextFormat(Qt::PlainText);
    m_pProblem->setStyleSheet(QStringLiteral("QLabel { color: #b42318; }"));
    m_pProblem->hide();
    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &CPuzzleCodeDlg::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &CPuzzleCodeDlg::reject);
    // A stale reason goes away as soon as the code is edited, so ProblemText answers empty until
    // OK is pressed again.
    connect(m_pCode, &QPlainTextEdit::textChanged, this, [this] { m_pProblem->hide(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_pCode, 1);
    layout->addWidget(m_pProblem);
    layout->addWidget(m_pButtons);
    resize(480, 220);
}

QString CPuzzleCodeDlg::CodeText() const
{
    return m_pCode->toPlainText();
}

void CPuzzleCodeDlg::SetCodeText(const QString& text)
{
    m_pCode->setPlainText(text);
}

QString CPuzzleCodeDlg::ProblemText() const
{
    // A hidden label still holds its last text, so it is reported only while it is visible.
    return m_pProblem->isHidden() ? QString() : m_pProblem->text();
}

void CPuzzleCodeDlg::accept()
{
    // Trimming drops whitespace picked up when pasting, so text that is only whitespace counts as
    // empty.
    const QString text = CodeText().trimmed();
    if (text.isEmpty()) {
        m_pProblem->setText(tr("Paste a puzzle code first."));
        m_pProblem->show();
        return;
    }
    // Only plain ASCII can be a code; anything else is refused as such
    // rather than read through a lossy conversion.
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
    PuzzleCode::Decoded decoded;
    if (ascii)
        decoded = PuzzleCode::Decode(text.toLatin1().toStdString());
    else
        decoded.error = "it holds characters that are not in any code";
    // This check comes before the generic one so that a code that decoded but cannot be played
    // gets its specific message.
    if (!decoded.ok && !decoded.problems.empty()) {
        // The code came whole: what it was made from cannot be played, so
        // copying it again would not help. Nothing is opened.
        m_pProblem->setText(tr("This code came through whole, but the puzzle in it cannot be played: %1. Nothing "
                               "was opened.")
                                .arg(QString::fromStdString(PuzzleProblems::Join(decoded.problems))));
        m_pProblem->show();
        m_pCode->setFocus();
        return;
    }
    if (!decoded.ok) {
        m_pProblem->setText(tr("This is not a puzzle code Ostrel can read: %1. Check that it was copied whole "
                               "and nothing in it was changed.")
                                .arg(QString::fromStdString(decoded.error)));
        m_pProblem->show();
        m_pCode->setFocus();
        return;
    }
    // The stored result changes only on success, so a refused code leaves Decoded as it was.
    m_decoded = std::move(decoded);
    QDialog::accept();
}

}  // namespace ostrel
