#pragma once

#include "GdiMapping.h"
#include "GdiObject.h"
#include "MetafileBudget.h"

#include <QByteArrayView>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QRegion>
#include <QTransform>

#include <optional>
#include <vector>

class QPainter;

// A Windows drawing context played onto a QPainter: the state that metafile
// records set and the drawing they do, in logical coordinates. Shapes are
// drawn without antialiasing, as Windows draws them. Text needs a
// QGuiApplication; without one it is left out. Every shape is paid for from
// the budget first, widened by its pen; once the budget is spent nothing
// more is drawn, and the player refuses the picture.
//
// Between beginPath() and endPath() the shapes are not drawn but gathered
// into the path, in picture coordinates as Windows keeps them in device
// ones, until a record fills, strokes or clips with it. The clip is kept in
// picture pixels too.
class MetafileCanvas
{
public:
    enum class Shape { Polygon, Polyline, PolylineTo, Bezier, BezierTo };
    enum class ArcShape { Arc, Chord, Pie };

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
    void setArcDirection(quint32 direction) { m_state.arcDirection = direction; }
    // The world transform, applied before the mapping. 'mode' is one of the
    // ModifyWorldTransform modes; a transform with factors beyond a billion
    // or that cannot be inverted is ignored.
    void setWorldTransform(const QTransform &transform, quint32 mode);
    // Makes a pen, brush or font the current one; other objects are ignored.
    void select(const GdiObject &object);
    // Saves the whole state. restore(-n) returns to the n-th latest saved
    // state, restore(n) to the n-th saved one, dropping those saved after
    // it; a state that was never saved is ignored.
    void save();
    void restore(qint32 which);

    void moveTo(QPointF point);
    void lineTo(QPointF point);
    void rectangle(const QRectF &box);
    void ellipse(const QRectF &box);
    void roundRect(const QRectF &box, QSizeF corner);
    // The *To shapes start at the current position and move it to their end.
    void poly(Shape shape, const QPolygonF &points);
    // Polygons filled as one, so that their overlaps follow the fill mode.
    void polyPolygon(const QList<QPolygonF> &polygons);
    // An arc of the ellipse in 'box' from the ray through 'start' to the
    // ray through 'end', in the arc direction; a chord closes it with a
    // line, a pie with two lines to the centre.
    void arc(ArcShape shape, const QRectF &box, QPointF start, QPointF end);
    // An arc joined by a line to the current position, which moves to its
    // end.
    void arcTo(const QRectF &box, QPointF start, QPointF end);
    // An arc of a circle, 'start' and 'sweep' in degrees counter-clockwise,
    // joined by a line to the current position, which moves to its end.
    void angleArc(QPointF centre, qreal radius, qreal start, qreal sweep);
    // Lines and curves from the current position, each point's PolyDraw
    // type in 'types'.
    void polyDraw(const QPolygonF &points, QByteArrayView types);

    void beginPath();
    void endPath() { m_pathOpen = false; }
    void abortPath();
    void closeFigure();
    // Fills and or strokes the path, which is then gone.
    void drawPath(bool fill, bool stroke);
    void flattenPath();
    // Turns the path into the outline of its stroke with the current pen.
    void widenPath();
    // Combines the path, which is then gone, with the clip by a RegionMode.
    void selectClipPath(quint32 mode);
    // Combines the rectangles 'deviceRects' (in device units) with the clip
    // by a RegionMode; RGN_COPY with none removes the clip.
    void selectClipRegion(const QList<QRectF> &deviceRects, quint32 mode);
    void intersectClip(const QRectF &box);
    void excludeClip(const QRectF &box);
    // Moves the clip by 'offset' logical units.
    void offsetClip(QPointF offset);

    // With ETO_OPAQUE in 'options', 'box' is first filled with the
    // background colour; with ETO_CLIPPED the text stays within it.
    // With TA_UPDATECP in the text alignment, the text starts at the current
    // position instead of 'reference', and moves it. 'advances', when they
    // are given for every character, are the logical distances from each
    // character to the next.
    void text(QPointF reference, const QString &text, quint32 options, const QRectF &box,
        const QList<qreal> &advances = {});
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
    // How TransparentBlt and AlphaBlend lay a bitmap over the drawing.
    struct Blend
    {
        // Pixels of this colour are left out.
        std::optional<QColor> colourKey {};
        // Of the whole bitmap, from 0 to 1.
        qreal opacity = 1;
        // A 32-bit bitmap's fourth bytes are its premultiplied alpha.
        bool pixelAlpha = false;
    };
    // Draws the part 'source' (rows from the top) of 'dib' into 'target'.
    QString blendDib(const QRectF &target, const QRectF &source, QByteArrayView dib, const Blend &blend);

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
        quint32 arcDirection = Gdi::AD_COUNTERCLOCKWISE;
        QTransform world;
        // In picture pixels; none clips nothing.
        std::optional<QRegion> clip;
    };

    QTransform logicalToPicture() const
    {
        return m_state.world * m_state.mapping.transform() * m_deviceToPicture;
    }
    // The pen as it draws on the picture itself.
    QPen picturePen() const;
    // The current font as drawn on the picture through 'transform'.
    QFont textFont(const QTransform &transform) const;
    // How far the world transform turns text, in degrees clockwise on the
    // picture.
    qreal worldTurn() const;
    // Clips the painter to the clip, leaving it on picture coordinates.
    void applyClip();
    // Where a clip region is kept: the picture and a little more.
    QRectF clipBounds() const;
    // The region 'onPicture' covers within clipBounds().
    QRegion regionOf(const QPolygonF &onPicture, Qt::FillRule rule) const;
    // The region the logical 'box' covers.
    QRegion boxRegion(const QRectF &box) const;
    // Combines 'region' (picture pixels) with the clip by a RegionMode.
    void combineClip(const QRegion &region, quint32 mode);
    // While a path is open, adds 'shape' (logical) to it and returns true.
    // 'continues' joins it to the figure the path is drawing, as a line
    // from the current position does.
    bool gather(const QPainterPath &shape, bool continues);
    // Draws 'shape' (logical), or gathers it into the open path.
    void drawShape(const QPainterPath &shape, bool filled, bool continues);
    QPainterPath arcPath(const QRectF &box, QPointF start, QPointF end) const;
    QString drawDib(const QRectF &target, QRectF source, QByteArrayView dib, bool sourceFromDibOrigin,
        const Blend &blend);
    // Draws a line from the current position to the start of 'curve', then
    // the curve, and moves the current position to its end.
    void drawFromPosition(const QPainterPath &curve);
    Qt::FillRule fillRule() const;
    // Sets the painter up for a shape: transform, pen, brush when filled.
    void prepare(bool filled);
    // Pays for a shape whose outline joins 'points' (logical), closed when
    // 'closed', and which is filled when 'filled'; an unfilled outline is
    // drawn with the pen only. False when the budget is spent and the shape
    // must not be drawn.
    bool afford(const QPolygonF &points, bool closed, bool filled);
    // The same for 'onPicture', already in picture pixels, outlined with a
    // pen 'penWidth' pixels wide when 'outlined'.
    bool affordMapped(QPolygonF onPicture, bool closed, bool filled, bool outlined, qreal penWidth);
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
    std::optional<QPainterPath> m_path;
    bool m_pathOpen = false;
    // Whether the path's last figure is open for lines to join.
    bool m_figureOpen = false;
    // Whether the path is the outline of a stroke, by widenPath().
    bool m_pathWidened = false;
    // The clip the painter has, when known.
    std::optional<QRegion> m_painterClip;
    bool m_painterClipKnown = false;
};
