#include "app/CRecordsDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/PuzzleNames.h"
#include "model/Levels.h"
#include "platform/Prompter.h"
#include "platform/Records.h"

namespace ostrel {

namespace {


}  // namespace

CRecordsDlg::CRecordsDlg(Records& records, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_records(records), m_prompter(prompter), m_table(this), m_reset(this), m_close(this)
{
    setObjectName(QStringLiteral("CRecordsDlg"));
    setWindowTitle(tr("Records"));

    m_table.setColumnCount(3);
    m_table.setHorizontalHeaderLabels({tr("Puzzle"), tr("Best time"), tr("Times solved")});
    m_table.verticalHeader()->hide();
    m_table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table.setSelectionMode(QAbstractItemView::NoSelection);
    m_table.setFocusPolicy(Qt::NoFocus);
    m_table.horizontalHeader()->setSectionResizeMode(kPuzzleColumn, QHeaderView::Stretch);
    m_table.horizontalHeader()->setSectionResizeMode(kBestColumn, QHeaderView::ResizeToContents);
    m_table.horizontalHeader()->setSectionResizeMode(kSolvedColumn, QHeaderView::ResizeToContents);

    m_reset.setText(tr("&Reset..."));
    m_reset.setToolTip(tr("Clear every best time and count"));
    m_reset.setAutoDefault(false);
    m_close.setText(tr("Close"));
    m_close.setDefault(true);
    connect(&m_reset, &QPushButton::clicked, this, &CRecordsDlg::OnReset);
    connect(&m_close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&m_reset);
    buttons->addStretch();
    buttons->addWidget(&m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&m_table);
    layout->addLayout(buttons);
    Fill();
    // Every row in sight, up to a height that fits any screen.
    constexpr int kMaxTableHeight = 600;
    const int rows = m_table.verticalHeader()->length() + m_table.horizontalHeader()->sizeHint().height() +
                     2 * m_table.frameWidth();
    m_table.setMinimumHeight(std::min(rows, kMaxTableHeight));
    m_table.setMinimumWidth(m_table.horizontalHeader()->length() + 2 * m_table.frameWidth() + 120);
    adjustSize();
}

void CRecordsDlg::AddRow(const QString& name, const QString& key)
{
    const Records::Entry entry = m_records.Get(key);
    const int row = m_table.rowCount();
    m_table.insertRow(row);
    auto* best = new QTableWidgetItem(entry.bestSeconds < 0 ? QStringLiteral("—")
                                                            : Records::FormatTime(entry.bestSeconds));
    auto* solved = new QTableWidgetItem(QString::number(entry.timesSolved));
    best->setTextAlignment(Qt::AlignCenter);
    solved->setTextAlignment(Qt::AlignCenter);
    m_table.setItem(row, kPuzzleColumn, new QTableWidgetItem(name));
    m_table.setItem(row, kBestColumn, best);
    m_table.setItem(row, kSolvedColumn, solved);
}

void CRecordsDlg::Fill()
{
    m_table.setRowCount(0);
    for (int id = Levels::kFirst; id <= Levels::kLast; ++id)
        AddRow(PuzzleNames::LevelName(id), Records::LevelKey(id));
    for (const Records::RandomKind& kind : m_records.RandomKinds())
        AddRow(PuzzleNames::RandomKindName({kind.rows, kind.cols, kind.pieces}),
               Records::RandomKey(kind.rows, kind.cols, kind.pieces));
}

void CRecordsDlg::OnReset()
{
    if (!m_prompter.AskYesNo(this, tr("Ostrel"),
                             tr("Do you want to clear every best time and count of solved puzzles?")))
        return;
    m_records.Clear();
    Fill();
}

}  // namespace ostrel
