// CCtrlStatus: the main window's status bar: the message pane, a red progress
// bar showing how much of the puzzle is covered, and the board's rows and columns.
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

namespace ostrel {

class CCtrlStatus : public QStatusBar {
    // The class's own name is the context of its texts in the translations.
    Q_DECLARE_TR_FUNCTIONS(CCtrlStatus)

public:
    static constexpr int ID_INDICATOR_ROWS = 57683;
    static constexpr int ID_INDICATOR_PROGRESS = 57684;
    static constexpr int ID_INDICATOR_COLS = 57685;
    // The progress bar's colour, RGB(235, 0, 0).
    static constexpr QRgb kProgressColour = 0xFFEB0000;

    explicit CCtrlStatus(QWidget* parent = nullptr);

    void SetRowsCols(int rows, int cols);
    // Positions outside 0 to 100 are held to that range.
    void SetProgressPos(int position);

    QProgressBar m_progress;
    QLabel m_rows;
    QLabel m_cols;

private:
    // The width of an indicator pane: its indicator string in the bar's font.
    int PaneWidth(const QString& indicator) const;
    QString RowsText(int rows) const;
    QString ColsText(int cols) const;
};

}  // namespace ostrel
