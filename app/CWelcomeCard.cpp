/*
 * Builds the welcome card as one image. Title and Lines give the translated text, and Paint
 * measures that text with the fonts it picks and sizes a rounded panel around it. It then scales
 * the panel down for a small view and up to device pixels, and draws the panel, heading and body
 * lines into a transparent image. All drawing is done in card units under a single painter scale,
 * so padding, gaps and corner radius keep their proportions at every size.
 */
#include "app/CWelcomeCard.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

// Card units, before the fit scale and device ratio: the space between the border and the text on
// every side.
constexpr qreal kPadding = 18.0;
constexpr qreal kLineGap = 6.0;
constexpr qreal kCorner = 12.0;
// The view around the card stays in sight.
constexpr qreal kViewShare = 0.92;

}  // namespace

QString CWelcomeCard::Title()
{
    return tr("Welcome to Ostrel");
}

QStringList CWelcomeCard::Lines()
{
    return {
        tr("Drag a piece onto the board."),
        tr("Turn it over with the arrow keys or the red arrows."),
        tr("Cover every tria (the small triangles) to solve the puzzle."),
        tr("H gives a hint; Ctrl+Z takes a move back."),
        tr("Ctrl+wheel or Ctrl++ and Ctrl+- zoom, Ctrl+0 fits; F11 is full screen."),
        tr("Click or press a key to start."),
    };
}

QImage CWelcomeCard::Paint(double ratio, QSize viewSize)
{
    // A non-positive ratio, or a view under 40 logical pixels either way, gives a null image
    // instead of a card.
    if (ratio <= 0.0 || viewSize.width() < 40 || viewSize.height() < 40)
        return {};
    QFont body;
    // The body font is at least 10 points before the 1.15 enlargement, so a 9-point default
    // becomes 11.5 points.
    body.setPointSizeF(std::max<qreal>(body.pointSizeF(), 10.0) * 1.15);
    QFont heading = body;
    heading.setBold(true);
    heading.setPointSizeF(body.pointSizeF() * 1.35);

    const QStringList lines = Lines();
    const QFontMetricsF bodyMetrics(body);
    const QFontMetricsF headingMetrics(heading);
    qreal textWidth = headingMetrics.horizontalAdvance(Title());
    for (const QString& line : lines)
        textWidth = std::max(textWidth, bodyMetrics.horizontalAdvance(line));
    const qreal textHeight = headingMetrics.height() + kLineGap * 2 + lines.size() * (bodyMetrics.height() + kLineGap);
    const QSizeF natural(textWidth + 2 * kPadding, textHeight + 2 * kPadding);
    // A small view gets the card scaled down to fit, never cut off.
    const qreal scale = std::min<qreal>(
        {1.0, viewSize.width() * kViewShare / natural.width(), viewSize.height() * kViewShare / natural.height()});
    // For example, a natural card of 500×200 in a 400×300 view gives scale = min(1, 368/500,
    // 276/200) = 0.736; at ratio 2 that is ceil(736) × ceil(294.4) = 736×295 pixels.
    const QSize pixels(int(std::ceil(natural.width() * scale * ratio)),
                       int(std::ceil(natural.height() * scale * ratio)));
    if (pixels.isEmpty())
        return {};

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale * ratio, scale * ratio);
    QPainterPath card;
    // The outline runs half a unit inside the image edges, so part of the centred border stroke
    // falls inside the image.
    card.addRoundedRect(QRectF(QPointF(0.5, 0.5), natural - QSizeF(1, 1)), kCorner, kCorner);
    painter.fillPath(card, QColor(18, 24, 40, 230));
    painter.setPen(QPen(QColor(255, 220, 90), 2.0));
    painter.drawPath(card);

    qreal y = kPadding;
    painter.setFont(heading);
    painter.setPen(QColor(255, 220, 90));
    // Text is placed by its baseline, so each line is drawn at its top plus the ascent; y advances
    // by the same amounts textHeight added up, so the last line ends inside the bottom padding.
    painter.drawText(QPointF(kPadding, y + headingMetrics.ascent()), Title());
    y += headingMetrics.height() + kLineGap * 2;
    painter.setFont(body);
    painter.setPen(QColor(240, 240, 240));
    for (const QString& line : lines) {
        painter.drawText(QPointF(kPadding, y + bodyMetrics.ascent()), line);
        y += bodyMetrics.height() + kLineGap;
    }
    // The painter must let go of the image before the image is converted and returned.
    painter.end();
    // Premultiplied pixels would darken twice under the view's blend.
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace ostrel
