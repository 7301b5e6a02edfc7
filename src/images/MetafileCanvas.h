#pragma once

#include "GdiMapping.h"
#include "GdiObject.h"
#include "MetafileBudget.h"

#include <QByteArrayView>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <vector>

class QPainter;

// A Windows drawing context played onto a QPainter: the state that metafile
// records set and the drawing they do, in logical coordinates. Shapes are
// drawn without antialiasing, as Windows draws them. Text needs a
// QGuiApplication; without one it is left out. Every shape is paid for from
// the budget first, widened by its pen; once the budget is spent nothing
// more is drawn, and the player refuses the picture.
class MetafileCanvas
{
public:
    enum class Shape { Polygon, Polyline, PolylineTo, Bezier, BezierTo };

    // Draws with 'painter', which must be active on the picture.
    // 'deviceToPicture' maps the metafile's device coordinates onto the
    // picture; 'mapping' is the mapping the metafile starts with.
    MetafileCanvas(QPainter &painter, const QTransform &deviceToPicture, const GdiMapping &mapping);

    GdiMapping &mapping() { return m_state.mapping; }
    MetafileBudget &budget() { return m_budget; }
    void setBackgroundMode(quint32 mode) { m_state.backgroundMode = mode; }
    void setBackgroundColor(QColor color) { m_state.backgroundColor = color; }
    void setTextColor(QColor color) { m_state.textColor = color; }
    void setTextAlign(quint32 align) { m_state.textAlign = align; }
    void setPolyFillMode(quint32 mode) { m_state.polyFillMode = mode; }
    // Makes a pen, brush or font the current one; other objects are ignored.
    void select(const GdiObject &object);
    // Saves the whole state. restore(-n) returns to the n-th latest saved
    // state, restore(n) to the n-th saved one, dropping those saved after
    // it; a state that was never saved is ignored.
    void save();
    void restore(qint32 which);

    void moveTo(QPointF point) { m_state.position = point; }
    void lineTo(QPointF point);
    void rectangle(const QRectF &box);
    void ellipse(const QRectF &box);
    void roundRect(const QRectF &box, QSizeF corner);
    // The *To shapes start at the current position and move it to their end.
    void poly(Shape shape, const QPolygonF &points);
    // Polygons filled as one, so that their overlaps follow the fill mode.
    void polyPolygon(const QList<QPolygonF> &polygons);
    // With ETO_OPAQUE in 'options', 'box' is first filled with the
    // background colour.
    void text(QPointF reference, const QString &text, quint32 options, const QRectF &box);
    // PATCOPY fills 'box' with the brush, BLACKNESS and WHITENESS with black
    // and white; other raster operations are not drawn.
    void fill(const QRectF &box, quint32 rasterOperation);
    // Draws the part 'source' of the device-independent bitmap 'dib' into
    // 'target'. With 'sourceFromDibOrigin', 'source' counts rows from the
    // bitmap's first stored row (the bottom one in a bottom-up bitmap), as
    // StretchDIBits does; otherwise from its top. Only SRCCOPY is drawn.
    // Returns the error when the bitmap is damaged.
    QString dib(const QRectF &target, QRectF source, QByteArrayView dib, quint32 rasterOperation,
        bool sourceFromDibOrigin);

private:
    struct State
    {
        GdiMapping mapping;
        LogPen pen;
        LogBrush brush;
        LogFont font;
        QColor textColor = Qt::black;
        QColor backgroundColor = Qt::white;
        quint32 backgroundMode = Gdi::OPAQUE;
        quint32 textAlign = Gdi::TA_LEFT | Gdi::TA_TOP;
        quint32 polyFillMode = Gdi::ALTERNATE;
        QPointF position;
    };

    QTransform logicalToPicture() const { return m_state.mapping.transform() * m_deviceToPicture; }
    Qt::FillRule fillRule() const;
    // Sets the painter up for a shape: transform, pen, brush when filled.
    void prepare(bool filled);
    // Pays for a shape whose outline joins 'points' (logical), closed when
    // 'closed', and which is filled when 'filled'; an unfilled outline is
    // drawn with the pen only. False when the budget is spent and the shape
    // must not be drawn.
    bool afford(const QPolygonF &points, bool closed, bool filled);
    // The same for a box outlined with the pen and filled.
    bool affordBox(const QRectF &box);
    // Pays for filling 'box' (logical) without an outline.
    bool affordFill(const QRectF &box);
    // Pays for painting 'box' in picture pixels.
    bool affordOnPicture(const QRectF &box);

    QPainter &m_painter;
    QTransform m_deviceToPicture;
    State m_state;
    std::vector<State> m_saved;
    MetafileBudget m_budget;
};
