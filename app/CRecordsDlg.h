// CRecordsDlg: Help > Records: the player's best time and number of solves
// for each built-in level and each kind and grade of random puzzle played,
// the days of daily puzzles solved and the current streak, the daily puzzle
// of any earlier date to play, and a way to clear the records after a
// question.
#pragma once

#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <cstdint>
#include <optional>

namespace ostrel {

class Prompter;
class Records;

class CRecordsDlg : public QDialog {
    // The class's own name is the context of its texts in the translations.
    Q_DECLARE_TR_FUNCTIONS(CRecordsDlg)

public:
    enum Column { kPuzzleColumn, kBestColumn, kSolvedColumn };

    // today: the day's number from 1970-01-01 (UTC), for the streak and the
    // latest date that can be played.
    CRecordsDlg(Records& records, Prompter& prompter, std::int64_t today, QWidget* parent = nullptr);

    // Asks whether to clear every record; on Yes clears them and shows the
    // empty table.
    void OnReset();

    QTableWidget& Table() { return m_table; }
    QPushButton& ResetButton() { return m_reset; }
    QPushButton& CloseButton() { return m_close; }
    QLabel& DailyText() { return m_daily; }
    QDateEdit& DateBox() { return m_date; }
    QPushButton& PlayButton() { return m_play; }
    // The day whose daily puzzle the player chose to play, after Play.
    const std::optional<std::int64_t>& DayToPlay() const { return m_playDay; }

private:
    void Fill();
    void AddRow(const QString& name, const QString& key);

    Records& m_records;
    Prompter& m_prompter;
    QTableWidget m_table;
    QLabel m_daily;
    QDateEdit m_date;
    QPushButton m_play;
    QPushButton m_reset;
    QPushButton m_close;
    std::int64_t m_nToday;
    std::optional<std::int64_t> m_playDay;
};

}  // namespace ostrel
