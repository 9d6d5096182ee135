// CRecordsDlg: Help > Records: the player's best time and number of solves
// for each built-in level and each kind of random puzzle played, and a way to
// clear them after a question.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

namespace ostrel {

class Prompter;
class Records;

class CRecordsDlg : public QDialog {
public:
    enum Column { kPuzzleColumn, kBestColumn, kSolvedColumn };

    CRecordsDlg(Records& records, Prompter& prompter, QWidget* parent = nullptr);

    // Asks whether to clear every record; on Yes clears them and shows the
    // empty table.
    void OnReset();

    QTableWidget& Table() { return m_table; }
    QPushButton& ResetButton() { return m_reset; }
    QPushButton& CloseButton() { return m_close; }

private:
    void Fill();
    void AddRow(const QString& name, const QString& key);

    Records& m_records;
    Prompter& m_prompter;
    QTableWidget m_table;
    QPushButton m_reset;
    QPushButton m_close;
};

}  // namespace ostrel
