#include "ui/CGroupHeader.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

namespace ostrel {

CGroupHeader::CGroupHeader(const QString& text, const QFont& captionFont, QWidget* parent)
    : QWidget(parent), m_text(text), m_captionFont(captionFont)
{
}

void CGroupHeader::SetText(const QString& text)
{
    m_text = text;
    update();
}

void CGroupHeader::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect client = rect();
    const QColor white(255, 255, 255);

    // The tab: a round cap whose centre is the body's right edge, so body and
    // cap read as one white label with a round right end. Only the tab is
    // painted; the dialog's background shows around it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(white);
    const int capLeft = m_tabWidth + m_capOffset;
    painter.drawEllipse(QRectF(capLeft, 0, m_tabHeight, m_tabHeight));
    painter.fillRect(QRect(0, 0, m_textIndent + m_tabWidth + m_capOffset, m_tabHeight), white);

    // The caption, black on an opaque white ground, top-left at the indent.
    painter.setFont(m_captionFont);
    painter.setPen(QColor(0, 0, 0));
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(white);
    painter.drawText(QRect(m_textIndent, 0, qMax(0, client.width() - m_textIndent), client.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_text);
    painter.setBackgroundMode(Qt::TransparentMode);

    // The etched line goes last, over the tab, across the whole width: the
    // button-shadow colour on top, the button-highlight colour below it.
    const QPalette& colours = palette();
    painter.fillRect(QRect(0, 0, client.width(), 1), colours.color(QPalette::Dark));
    painter.fillRect(QRect(0, 1, client.width(), 1), colours.color(QPalette::Light));
}

}  // namespace ostrel
