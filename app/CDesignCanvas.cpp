#include "app/CDesignCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "model/PuzzleDesign.h"

namespace ostrel {

namespace {

// Board units: a tria's edge is 1, a row of trias 0.866 high.
constexpr double kRowHeight = 0.8660254037844386;
constexpr double kMarginPixels = 12.0;

}  // namespace

CDesignCanvas::CDesignCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("designCanvas"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Design board"));
}

void CDesignCanvas::SetDesign(PuzzleDesign* design)
{
    m_pDesign = design;
    m_bStroking = false;
    m_bErasingStroke = false;
    update();
}

QSize CDesignCanvas::sizeHint() const
{
    return {560, 420};
}

QSize CDesignCanvas::minimumSizeHint() const
{
    return {240, 180};
}

double CDesignCanvas::Scale() const
{
    if (!m_pDesign || m_pDesign->TriaCount() == 0)
        return 1.0;
    // A row of 2 x cols trias spans cols + 0.5 units, its neighbours shifted by half.
    const double unitsWide = m_pDesign->Cols() + 0.5;
    const double unitsHigh = m_pDesign->Rows() * kRowHeight;
    const double w = std::max(1.0, width() - 2 * kMarginPixels);
    const double h = std::max(1.0, height() - 2 * kMarginPixels);
    return std::min(w / unitsWide, h / unitsHigh);
}

QPointF CDesignCanvas::Origin() const
{
    if (!m_pDesign)
        return {};
    const double scale = Scale();
    const double w = (m_pDesign->Cols() + 0.5) * scale;
    const double h = m_pDesign->Rows() * kRowHeight * scale;
    return {(width() - w) / 2.0, (height() - h) / 2.0};
}

QPolygonF CDesignCanvas::TriaPolygon(int index) const
{
    if (!m_pDesign || index < 1 || index > m_pDesign->TriaCount())
        return {};
    int row = 0, place = 0;
    m_pDesign->RowAndPlace(index, row, place);
    // The rows 0, 2, 4 ... begin with a downward tria, the others with an
    // upward one; the tria in place p spans p / 2 to p / 2 + 1 units.
    const bool down = (place % 2 == 0) == (row % 2 == 0);
    const double scale = Scale();
    const QPointF origin = Origin();
    const double left = origin.x() + place * 0.5 * scale;
    const double top = origin.y() + row * kRowHeight * scale;
    const double bottom = top + kRowHeight * scale;
    const double right = left + scale;
    const double middle = (left + right) / 2.0;
    if (down)
        return QPolygonF({QPointF(left, top), QPointF(right, top), QPointF(middle, bottom)});
    return QPolygonF({QPointF(middle, top), QPointF(right, bottom), QPointF(left, bottom)});
}

QPointF CDesignCanvas::TriaCentre(int index) const
{
    const QPolygonF corners = TriaPolygon(index);
    if (corners.size() != 3)
        return {};
    return (corners[0] + corners[1] + corners[2]) / 3.0;
}

int CDesignCanvas::TriaAt(QPointF point) const
{
    if (!m_pDesign || m_pDesign->TriaCount() == 0)
        return 0;
    const double scale = Scale();
    const QPointF local = (point - Origin()) / scale;
    const int row = int(std::floor(local.y() / kRowHeight));
    if (row < 0 || row >= m_pDesign->Rows())
        return 0;
    // The point lies in one of the trias whose span holds its x.
    const int near = int(std::floor(local.x() * 2.0));
    for (int place = near - 1; place <= near; ++place) {
        const int index = m_pDesign->IndexAt(row, place);
        if (index && TriaPolygon(index).containsPoint(point, Qt::OddEvenFill))
            return index;
    }
    // On an edge: the nearest centre of the candidates.
    int best = 0;
    double bestDistance = scale;
    for (int place = near - 1; place <= near + 1; ++place) {
        const int index = m_pDesign->IndexAt(row, place);
        if (!index)
            continue;
        const QPointF d = TriaCentre(index) - point;
        const double distance = std::hypot(d.x(), d.y());
        if (distance < bestDistance && TriaPolygon(index).boundingRect().adjusted(-1, -1, 1, 1).contains(point)) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

QColor CDesignCanvas::PieceColour(int piece)
{
    // Hues a golden angle apart, so that pieces numbered one after the other
    // never look alike; three lightness steps for the many pieces of a large board.
    const int hue = int(std::lround(std::fmod(piece * 137.50776, 360.0)));
    const int value = 235 - 30 * (piece / 12 % 3);
    return QColor::fromHsv(hue, 150, value);
}

void CDesignCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (!m_pDesign || m_pDesign->TriaCount() == 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);

    const QColor empty = palette().color(QPalette::Window);
    const QPen grid(palette().color(QPalette::Mid), 1.0);
    for (int index = 1; index <= m_pDesign->TriaCount(); ++index) {
        const int owner = m_pDesign->OwnerOf(index);
        painter.setPen(grid);
        painter.setBrush(owner == PuzzleDesign::kNoPiece ? empty : PieceColour(owner));
        painter.drawPolygon(TriaPolygon(index));
    }

    // The pieces' outlines: every tria edge between two different owners.
    QPen outline(palette().color(QPalette::WindowText), 2.5);
    outline.setCapStyle(Qt::RoundCap);
    painter.setPen(outline);
    for (int index = 1; index <= m_pDesign->TriaCount(); ++index) {
        const int owner = m_pDesign->OwnerOf(index);
        if (owner == PuzzleDesign::kNoPiece)
            continue;
        const QPolygonF corners = TriaPolygon(index);
        for (int i = 0; i < 3; ++i) {
            const QPointF a = corners[i];
            const QPointF b = corners[(i + 1) % 3];
            // What lies just beyond the edge's middle.
            const QPointF middle = (a + b) / 2.0;
            const QPointF outward = middle - TriaCentre(index);
            const int beyond = TriaAt(middle + outward * 0.5);
            if (m_pDesign->OwnerOf(beyond) != owner)
                painter.drawLine(a, b);
        }
    }

    // The keyboard's cursor.
    QPen cursor(palette().color(QPalette::Highlight), hasFocus() ? 3.0 : 1.5,
                hasFocus() ? Qt::SolidLine : Qt::DashLine);
    painter.setPen(cursor);
    painter.setBrush(Qt::NoBrush);
    const QPolygonF at = TriaPolygon(m_pDesign->Cursor());
    const QPointF centre = TriaCentre(m_pDesign->Cursor());
    // Drawn a little inside the tria, so that it shows over the outlines.
    QPolygonF inside;
    for (const QPointF& corner : at)
        inside << centre + (corner - centre) * 0.7;
    painter.drawPolygon(inside);
}

void CDesignCanvas::PaintStrokeAt(QPointF point)
{
    if (const int index = TriaAt(point)) {
        m_pDesign->SetCursor(index);
        m_pDesign->PaintAt(index);
        update();
    }
}

void CDesignCanvas::PaintStrokeTo(QPointF point)
{
    const QPointF step = point - m_lastPoint;
    const double length = std::hypot(step.x(), step.y());
    // A quarter of a tria's edge between samples misses no tria the line crosses widely.
    const int samples = std::clamp(int(std::ceil(length / (Scale() / 4.0))), 1, 1000);
    const PuzzleDesign::Tool chosen = m_pDesign->CurrentTool();
    if (m_bErasingStroke)
        m_pDesign->SetTool(PuzzleDesign::Tool::Erase);
    for (int i = 1; i <= samples; ++i)
        PaintStrokeAt(m_lastPoint + step * (double(i) / samples));
    // A stroke with the right button keeps the tool chosen for the next.
    m_pDesign->SetTool(chosen);
    m_lastPoint = point;
}

void CDesignCanvas::mousePressEvent(QMouseEvent* event)
{
    if (!m_pDesign || m_bStroking || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    m_bStroking = true;
    m_bErasingStroke = event->button() == Qt::RightButton;
    m_pDesign->BeginStroke();
    m_lastPoint = event->position();
    PaintStrokeTo(event->position());
}

void CDesignCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bStroking || !m_pDesign)
        return;
    PaintStrokeTo(event->position());
}

void CDesignCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bStroking && (event->button() == Qt::LeftButton) != m_bErasingStroke)
        EndStroke();
}

void CDesignCanvas::EndStroke()
{
    m_bStroking = false;
    m_bErasingStroke = false;
    if (m_pDesign)
        m_pDesign->EndStroke();
    Changed();
}

void CDesignCanvas::focusOutEvent(QFocusEvent* event)
{
    // A stroke the pointer never let go of (the window lost the grab) ends here.
    if (m_bStroking)
        EndStroke();
    QWidget::focusOutEvent(event);
    update();
}

void CDesignCanvas::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void CDesignCanvas::keyPressEvent(QKeyEvent* event)
{
    if (!m_pDesign || m_bStroking || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        m_pDesign->MoveCursor(PuzzleDesign::Direction::Left);
        break;
    case Qt::Key_Right:
        m_pDesign->MoveCursor(PuzzleDesign::Direction::Right);
        break;
    case Qt::Key_Up:
        m_pDesign->MoveCursor(PuzzleDesign::Direction::Up);
        break;
    case Qt::Key_Down:
        m_pDesign->MoveCursor(PuzzleDesign::Direction::Down);
        break;
    case Qt::Key_Space:
        if (event->isAutoRepeat())
            return;
        m_pDesign->PaintAtCursor();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    Changed();
}

void CDesignCanvas::Changed()
{
    update();
    if (m_onChanged)
        m_onChanged();
}

}  // namespace ostrel
