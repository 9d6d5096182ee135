/*
 * Shows the player's records from Records in a three-column table. Fill clears the table, adds one
 * row for each built-in level and then one for each random kind recorded, each through AddRow by
 * key, and sets the daily summary. Play turns the chosen date into a day number in m_playDay and
 * accepts. Close also accepts, leaving DayToPlay empty, which is how a caller tells the two apart.
 * Reset asks through the Prompter, then clears and refills.
 */
#include "app/CRecordsDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/PuzzleNames.h"
#include "model/Levels.h"
#include "platform/Prompter.h"
#include "platform/Records.h"
#include "solver/DailyPuzzle.h"

namespace ostrel {

namespace {

QDate ToQDate(std::int64_t day)
{
    // Turns the day number into a calendar date with DailyPuzzle's own calendar, so the date box
    // and DayNumber agree.
    const DailyPuzzle::Date d = DailyPuzzle::FromDayNumber(day);
    return QDate(d.year, d.month, d.day);
}

}  // namespace

CRecordsDlg::CRecordsDlg(Records& records, Prompter& prompter, std::int64_t today, QWidget* parent)
    : QDialog(parent),
      m_records(records),
      m_prompter(prompter),
      m_table(this),
      m_daily(this),
      m_date(this),
      m_play(this),
      m_reset(this),
      m_close(this),
      m_nToday(today)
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

    // Any date from the first daily puzzle to today.
    m_date.setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // Dates run from 2000-01-01 to today. The box opens on the day before today.
    m_date.setDateRange(QDate(2000, 1, 1), ToQDate(today));
    m_date.setDate(ToQDate(today - 1));
    m_date.setToolTip(tr("The daily puzzle of this date"));
    m_play.setText(tr("&Play"));
    m_play.setToolTip(tr("Play the daily puzzle of the date chosen"));
    m_play.setAutoDefault(false);
    connect(&m_play, &QPushButton::clicked, this, [this] {
        const QDate date = m_date.date();
        // DayNumber turns the chosen date back into a day number. It is stored before accept, so
        // the caller reads it once exec returns.
        m_playDay = DailyPuzzle::DayNumber({date.year(), date.month(), date.day()});
        accept();
    });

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
    auto* daily = new QHBoxLayout;
    daily->addWidget(&m_daily, 1);
    auto* dateLabel = new QLabel(tr("Daily puzzle of &date:"), this);
    dateLabel->setBuddy(&m_date);
    daily->addWidget(dateLabel);
    daily->addWidget(&m_date);
    daily->addWidget(&m_play);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&m_table);
    layout->addLayout(daily);
    layout->addLayout(buttons);
    Fill();
    // Every row in sight, up to a height that fits any screen.
    constexpr int kMaxTableHeight = 600;
    // The height is the rows' total, the header and both frame edges, capped at 600. Example: 10
    // rows of 30 px, a 25 px header and a 1 px frame give 300 + 25 + 2 = 327.
    const int rows = m_table.verticalHeader()->length() + m_table.horizontalHeader()->sizeHint().height() +
                     2 * m_table.frameWidth();
    m_table.setMinimumHeight(std::min(rows, kMaxTableHeight));
    // 120 px more than the columns need leaves room beside the stretched Puzzle column.
    m_table.setMinimumWidth(m_table.horizontalHeader()->length() + 2 * m_table.frameWidth() + 120);
    // This runs after Fill, so the size fits the rows already in the table.
    adjustSize();
}

void CRecordsDlg::AddRow(const QString& name, const QString& key)
{
    const Records::Entry entry = m_records.Get(key);
    const int row = m_table.rowCount();
    m_table.insertRow(row);
    // A negative best time means no time recorded, shown as a dash.
    auto* best = new QTableWidgetItem(entry.bestSeconds < 0 ? QStringLiteral("—")
                                                            : Records::FormatTime(entry.bestSeconds));
    auto* solved = new QTableWidgetItem(QString::number(entry.timesSolved));
    best->setTextAlignment(Qt::AlignCenter);
    solved->setTextAlignment(Qt::AlignCenter);
    // The table takes ownership of each item it is given.
    m_table.setItem(row, kPuzzleColumn, new QTableWidgetItem(name));
    m_table.setItem(row, kBestColumn, best);
    m_table.setItem(row, kSolvedColumn, solved);
}

void CRecordsDlg::Fill()
{
    // Clearing the rows first lets Fill run again after a reset without repeating rows.
    m_table.setRowCount(0);
    // Every level from kFirst to kLast inclusive gets a row, even one never solved.
    for (int id = Levels::kFirst; id <= Levels::kLast; ++id)
        AddRow(PuzzleNames::LevelName(id), Records::LevelKey(id));
    // Only the random kinds that Records lists get rows, in the order it gives them.
    for (const Records::RandomKind& kind : m_records.RandomKinds())
        AddRow(PuzzleNames::RandomKindName({kind.rows, kind.cols, kind.pieces, kind.grade}),
               Records::RandomKey(kind.rows, kind.cols, kind.pieces, kind.grade));
    const int days = int(m_records.DailyDaysSolved().size());
    // %n picks the plural form from the number of days solved. The streak is counted up to the
    // today passed in.
    m_daily.setText(tr("Daily puzzles: %n days solved, streak %1", nullptr, days).arg(m_records.DailyStreak(m_nToday)));
}

void CRecordsDlg::OnReset()
{
    // No, or closing the question, leaves every record as it was.
    if (!m_prompter.AskYesNo(this, tr("Ostrel"),
                             tr("Do you want to clear every best time and count of solved puzzles?")))
        return;
    m_records.Clear();
    Fill();
}

}  // namespace ostrel
