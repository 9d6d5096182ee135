#include "ui/CHyperLink.h"

#include <QFileInfo>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QRegularExpression>

#include "ui/DesktopLinkOpener.h"

namespace ostrel {

namespace {

DesktopLinkOpener g_desktopOpener;
LinkOpener* g_opener = &g_desktopOpener;

}  // namespace

CHyperLink::CHyperLink(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

CHyperLink::CHyperLink(const QString& text, QWidget* parent) : QLabel(parent)
{
    // Plain text: an address must never be read as markup.
    setTextFormat(Qt::PlainText);
    setText(text);
}

void CHyperLink::SetOpener(LinkOpener* opener)
{
    g_opener = opener ? opener : &g_desktopOpener;
}

void CHyperLink::Attach()
{
    if (m_attached) {
        return;
    }
    m_attached = true;

    if (m_target.isEmpty()) {
        m_target = text();
    }
    const QString shown = text();
    if (shown.isEmpty()) {
        setText(m_target);
    }

    m_linkFont = font();
    m_linkFont.setUnderline((m_options & HL_UNDERLINE) != 0);
    setFont(m_linkFont);
    FitToText();

    // Blue in every state, on whatever the parent paints behind it.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
    colours.setColor(QPalette::Text, QColor(0, 0, 255));
    setPalette(colours);
    setAutoFillBackground(false);

    setCursor(Qt::PointingHandCursor);
    setToolTip(shown);
    // Moves must arrive without a button held, so that hovering is seen.
    setMouseTracking(true);
}

QUrl CHyperLink::TargetUrl(const QString& target)
{
    const QString address = target.trimmed();
    if (address.isEmpty()) {
        return QUrl();
    }
    const QFileInfo file(address);
    if (file.isAbsolute() && file.exists()) {
        return QUrl::fromLocalFile(address);
    }
    // "name:" starts a scheme, unless digits follow the colon (a host and its
    // port, as in "example.org:8080/path").
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9])"));
    if (scheme.match(address).hasMatch()) {
        return QUrl(address, QUrl::TolerantMode);
    }
    return QUrl(QStringLiteral("https://") + address, QUrl::TolerantMode);
}

bool CHyperLink::OpenTarget()
{
    const QUrl url = TargetUrl(m_target);
    if (!url.isValid() || url.isEmpty()) {
        return false;
    }
    return g_opener->Open(url);
}

void CHyperLink::FitToText()
{
    if ((m_options & HL_FIT_TO_TEXT) == 0) {
        return;
    }
    // Work on the contents box, then add the frame back.
    const QRect outer = geometry();
    const QRect inner = contentsRect();
    const int dx = outer.width() - inner.width();
    const int dy = outer.height() - inner.height();
    int left = outer.x();
    int top = outer.y();
    int width = inner.width();
    int height = inner.height();

    const QSize textSize = QFontMetrics(m_linkFont).size(Qt::TextSingleLine, text());
    const int cx = textSize.width();
    const int cy = textSize.height();

    // Centring moves both edges inwards by half the difference, truncated, so
    // an odd difference leaves the box one pixel larger than the text.
    const Qt::Alignment align = alignment();
    if (align & Qt::AlignVCenter) {
        const int shrink = (height - cy) / 2;
        top += shrink;
        height -= 2 * shrink;
    } else {
        height = cy;
    }
    if (align & Qt::AlignHCenter) {
        const int shrink = (width - cx) / 2;
        left += shrink;
        width -= 2 * shrink;
    } else if (align & Qt::AlignRight) {
        left += width - cx;
        width = cx;
    } else {
        width = cx;
    }
    setGeometry(left, top, width + dx, height + dy);
}

void CHyperLink::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_hover) {
        m_hover = true;
        update();
        grabMouse();
    } else if (!rect().contains(event->position().toPoint())) {
        m_hover = false;
        releaseMouse();
        update();
    }
    event->accept();
}

void CHyperLink::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (m_options & HL_FOCUS_ON_CLICK) {
            setFocus(Qt::MouseFocusReason);
        }
        m_armed = true;
    }
    event->accept();
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event)
{
    // Stays armed: a later release opens again, until the focus goes elsewhere.
    if (event->button() == Qt::LeftButton && m_armed) {
        OpenTarget();
    }
    event->accept();
}

void CHyperLink::focusInEvent(QFocusEvent* event)
{
    m_armed = true;
    update();
    QLabel::focusInEvent(event);
}

void CHyperLink::focusOutEvent(QFocusEvent* event)
{
    m_hover = false;
    m_armed = false;
    update();
    QLabel::focusOutEvent(event);
}

void CHyperLink::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        OpenTarget();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void CHyperLink::hideEvent(QHideEvent* event)
{
    // A hidden control cannot follow the pointer: give the grab back.
    if (QWidget::mouseGrabber() == this) {
        releaseMouse();
    }
    m_hover = false;
    QLabel::hideEvent(event);
}

}  // namespace ostrel
