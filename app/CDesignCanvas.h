// CDesignCanvas: the designer's board, drawn flat: every tria with the grid,
// each piece in its own colour, and the keyboard's cursor. A press and drag
// paints (or erases) one stroke of the design; the arrows move the cursor
// and Space paints the tria under it.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QPointF>
#include <QPolygonF>
#include <QWidget>
#include <functional>

namespace ostrel {

class PuzzleDesign;

class CDesignCanvas : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CDesignCanvas)

public:
    explicit CDesignCanvas(QWidget* parent = nullptr);

    // The design shown and painted; the owner keeps it and tells the canvas
    // when it has been replaced.
    void SetDesign(PuzzleDesign* design);
    // Told after each stroke and each step of the cursor.
    void SetChangedHandler(std::function<void()> handler) { m_onChanged = std::move(handler); }

    // Where a tria (index from 1) lies in the widget, and which tria a point
    // of the widget falls in (0 for none).
    QPolygonF TriaPolygon(int index) const;
    QPointF TriaCentre(int index) const;
    int TriaAt(QPointF point) const;

    // The colour of a piece while designing; far apart for neighbouring numbers.
    static QColor PieceColour(int piece);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Pixels per board unit and the top left corner of the lattice, fitted
    // to the widget with a margin.
    double Scale() const;
    QPointF Origin() const;
    void PaintStrokeAt(QPointF point);
    // The stroke goes on from m_lastPoint to point.
    void PaintStrokeTo(QPointF point);
    void EndStroke();
    void Changed();

    PuzzleDesign* m_pDesign = nullptr;
    std::function<void()> m_onChanged;
    bool m_bStroking = false;
    // A stroke with the right button erases whatever tool is chosen.
    bool m_bErasingStroke = false;
    // Where the stroke's pointer was last: a quick drag paints every tria
    // between its events.
    QPointF m_lastPoint;
};

}  // namespace ostrel
