// CPuzzleCodeDlg: File > Open Puzzle Code: the player pastes or types a
// puzzle code; OK reads it, and a code that does not read is refused with
// the reason beside it while the dialog stays open, so nothing half-read
// ever reaches the board.
#pragma once

#include <QCoreApplication>
#include <QDialog>

#include "document/PuzzleCode.h"

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;

namespace ostrel {

class CPuzzleCodeDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CPuzzleCodeDlg)

public:
    explicit CPuzzleCodeDlg(QWidget* parent = nullptr);

    // The code as the player gave it, and what it read as once accepted.
    QString CodeText() const;
    void SetCodeText(const QString& text);
    const PuzzleCode::Decoded& Decoded() const { return m_decoded; }
    // Why the last code tried was refused; empty when none was.
    QString ProblemText() const;

    void accept() override;

private:
    QPlainTextEdit* m_pCode = nullptr;
    QLabel* m_pProblem = nullptr;
    QDialogButtonBox* m_pButtons = nullptr;
    PuzzleCode::Decoded m_decoded;
};

}  // namespace ostrel
