#include "ui/CCtrlStatus.h"

#include <QPalette>
#include <QStyle>
#include <algorithm>

namespace ostrel {

namespace {

const QString kProgressIndicator = QString(29, QLatin1Char(' '));
const QString kRowsIndicator = QString(8, QLatin1Char('_'));
const QString kColsIndicator = QString(7, QLatin1Char('_'));

}  // namespace

CCtrlStatus::CCtrlStatus(QWidget* parent) : QStatusBar(parent), m_progress(this), m_rows(this), m_cols(this)
{
    setObjectName(QStringLiteral("CCtrlStatus"));
    setSizeGripEnabled(true);

    m_progress.setObjectName(QStringLiteral("ID_INDICATOR_PROGRESS"));
    m_progress.setTextVisible(false);
    QPalette palette = m_progress.palette();
    palette.setColor(QPalette::Highlight, QColor::fromRgb(kProgressColour));
    m_progress.setPalette(palette);
    m_progress.setRange(0, 100);
    m_progress.setValue(0);
    m_progress.setFixedWidth(PaneWidth(kProgressIndicator));

    m_rows.setObjectName(QStringLiteral("ID_INDICATOR_ROWS"));
    m_rows.setText(kRowsIndicator);
    // The panes hold their indicator, or a two-digit count in the player's
    // language if that is wider.
    m_rows.setFixedWidth(std::max(PaneWidth(kRowsIndicator), PaneWidth(RowsText(88))));
    m_cols.setObjectName(QStringLiteral("ID_INDICATOR_COLS"));
    m_cols.setText(kColsIndicator);
    m_cols.setFixedWidth(std::max(PaneWidth(kColsIndicator), PaneWidth(ColsText(88))));
    for (QLabel* pane : {&m_rows, &m_cols}) {
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
    }

    addPermanentWidget(&m_progress);
    addPermanentWidget(&m_rows);
    addPermanentWidget(&m_cols);

    showMessage(tr("Ostrel Ready"));
    // Once a command prompt has been shown and taken away, the pane shows the idle text.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            showMessage(tr("Ready"));
    });
}

int CCtrlStatus::PaneWidth(const QString& indicator) const
{
    // The frame and a little room on either side, as the panes of a status bar have.
    const int margin = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 6;
    return fontMetrics().horizontalAdvance(indicator) + margin;
}

QString CCtrlStatus::RowsText(int rows) const
{
    //: Status bar pane: the rows of the board; keep it short.
    return tr("ROWS %1").arg(rows);
}

QString CCtrlStatus::ColsText(int cols) const
{
    //: Status bar pane: the columns of the board; keep it short.
    return tr("COLS %1").arg(cols);
}

void CCtrlStatus::SetRowsCols(int rows, int cols)
{
    m_rows.setText(RowsText(rows));
    m_rows.repaint();
    m_cols.setText(ColsText(cols));
    m_cols.repaint();
}

void CCtrlStatus::SetProgressPos(int position)
{
    m_progress.setValue(std::clamp(position, m_progress.minimum(), m_progress.maximum()));
}

}  // namespace ostrel
