/*
 * Plays GDI drawing records onto a QPainter. The pen, brush, font, world transform, clip, current
 * position and modes live in m_state; save() and restore() copy it whole. Each drawing call first
 * offers its shape to gather(), which collects it into m_path in picture coordinates while a path
 * is open. Otherwise the afford functions charge the MetafileBudget and refuse once it is spent,
 * and then prepare() sets the clip, transform, pen and brush before the painter draws. Clip
 * regions are kept in picture pixels and passed to the painter by applyClip() only when they
 * change.
 */
#include "MetafileCanvas.h"

#include "BmpReader.h"
#include "DibBlending.h"
#include "DibHeader.h"
#include "LittleEndianReader.h"
#include "PictureLimits.h"
#include "PolygonClip.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// Each save takes a copy of the state; a file of nothing but saves must not
// take all the memory there is.
constexpr size_t MaxSavedStates = 1024;
// QPen refuses widths from 2^15 up.
constexpr qreal MaxPenWidth = 32767;
// Windows' default font is about 12 points high.
constexpr qreal DefaultFontPixels = 16;

// Indexed by the style bits of a pen. penStyle() turns any style past the end into a solid line.
// PS_INSIDEFRAME and PS_USERSTYLE begin as solid lines, and makePen() then gives a user style its
// dashes.
constexpr std::array<Qt::PenStyle, 9> PenStyles {
    Qt::SolidLine, // PS_SOLID
    Qt::DashLine, // PS_DASH
    Qt::DotLine, // PS_DOT
    Qt::DashDotLine, // PS_DASHDOT
    Qt::DashDotDotLine, // PS_DASHDOTDOT
    Qt::NoPen, // PS_NULL
    Qt::SolidLine, // PS_INSIDEFRAME
    Qt::SolidLine, // PS_USERSTYLE
    Qt::DotLine, // PS_ALTERNATE
};

// Keyed by the masked end-cap bits. Any other value, such as round, falls to the Qt::RoundCap
// default that makePen() passes.
constexpr std::array<std::pair<quint32, Qt::PenCapStyle>, 2> PenCaps {{
    {Gdi::PS_ENDCAP_SQUARE, Qt::SquareCap},
    {Gdi::PS_ENDCAP_FLAT, Qt::FlatCap},
}};

constexpr std::array<std::pair<quint32, Qt::PenJoinStyle>, 2> PenJoins {{
    {Gdi::PS_JOIN_BEVEL, Qt::BevelJoin},
    {Gdi::PS_JOIN_MITER, Qt::MiterJoin},
}};

constexpr std::array<Qt::BrushStyle, 6> HatchPatterns {
    Qt::HorPattern, // HS_HORIZONTAL
    Qt::VerPattern, // HS_VERTICAL
    Qt::FDiagPattern, // HS_FDIAGONAL
    Qt::BDiagPattern, // HS_BDIAGONAL
    Qt::CrossPattern, // HS_CROSS
    Qt::DiagCrossPattern // HS_DIAGCROSS
};

// Linear search on the first member of each pair. A key that is not in the table gives
// 'otherwise'.
template<typename Value, size_t Size>
Value lookUp(const std::array<std::pair<quint32, Value>, Size> &table, quint32 key, Value otherwise)
{
    const auto found = std::ranges::find(table, key, &std::pair<quint32, Value>::first);
    return found == table.end() ? otherwise : found->second;
}

Qt::PenStyle penStyle(const LogPen &pen)
{
    const quint32 style = pen.style & Gdi::PS_STYLE_MASK;
    return style < PenStyles.size() ? PenStyles[style] : Qt::SolidLine;
}

// The longer of the mapped unit axes. For example, a scale of 2 across and 3 down gives 3, so a
// pen is never drawn thinner than its widest direction asks.
qreal largestScale(const QTransform &transform)
{
    return std::max(
        std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
}

// Width 0 stays a cosmetic one-pixel pen. A wider pen scales with the
// mapping, but is kept within the largest picture a metafile can make along
// either axis, and within what QPen accepts.
qreal logicalPenWidth(const LogPen &pen, const QTransform &transform)
{
    if (pen.width <= 0)
        return 0;
    const qreal scale = largestScale(transform);
    const qreal width = std::min(pen.width, MaxPenWidth);
    // A pen asking for width 100000 is first cut to 32767 logical units. A degenerate mapping with
    // scale 0 is capped by MaxPenWidth alone.
    return scale > 0 ? std::min(width, PictureLimits::MaxMetafileSide / scale) : width;
}

QPen makePen(const LogPen &pen, const QTransform &transform)
{
    const Qt::PenStyle qtStyle = penStyle(pen);
    if (qtStyle == Qt::NoPen)
        return Qt::NoPen;
    const qreal width = logicalPenWidth(pen, transform);
    // Cap and join bits that are not in the tables give round caps and joins.
    QPen qtPen(QBrush(pen.color), width, qtStyle,
        lookUp(PenCaps, pen.style & Gdi::PS_ENDCAP_MASK, Qt::RoundCap),
        lookUp(PenJoins, pen.style & Gdi::PS_JOIN_MASK, Qt::RoundJoin));
    if ((pen.style & Gdi::PS_STYLE_MASK) == Gdi::PS_USERSTYLE && !pen.dashes.isEmpty()) {
        // Qt counts dashes in pen widths, and wants them in pairs. A dash
        // shorter than a pixel is drawn a pixel long, so that a pattern
        // never cuts a line into more pieces than it has pixels.
        const qreal pixels = largestScale(transform);
        const qreal unit = std::max<qreal>(width, 1);
        QList<qreal> pattern;
        for (const qreal dash : pen.dashes)
            pattern.append(std::max(dash, pixels > 0 ? 1 / pixels : 1) / unit);
        // Repeating an odd list once keeps GDI's alternation. With lengths 3, 1 and 2, the second
        // pass starts with a gap: 3 on, 1 off, 2 on, 3 off, 1 on, 2 off.
        if (pattern.size() % 2 != 0)
            pattern += pattern;
        qtPen.setDashPattern(pattern);
    }
    return qtPen;
}

QBrush makeBrush(const LogBrush &brush)
{
    // BS_SOLID and any unknown style, like a pattern brush whose bitmap is null, fall through to a
    // solid brush of the brush's colour. A hatch index past the table is solid too.
    switch (brush.style) {
    case Gdi::BS_NULL:
        return Qt::NoBrush;
    case Gdi::BS_HATCHED:
        return QBrush(
            brush.color, brush.hatch < HatchPatterns.size() ? HatchPatterns[brush.hatch] : Qt::SolidPattern);
    case Gdi::BS_PATTERN:
    case Gdi::BS_DIBPATTERN:
    case Gdi::BS_DIBPATTERNPT:
        if (!brush.pattern.isNull())
            return QBrush(brush.pattern);
        break;
    }
    return QBrush(brush.color);
}

// Keyed by the masked family bits of pitchAndFamily.
constexpr std::array<std::pair<quint32, QFont::StyleHint>, 5> FontFamilies {{
    {Gdi::FF_ROMAN, QFont::Serif},
    {Gdi::FF_SWISS, QFont::SansSerif},
    {Gdi::FF_MODERN, QFont::Monospace},
    {Gdi::FF_SCRIPT, QFont::Cursive},
    {Gdi::FF_DECORATIVE, QFont::Decorative},
}};

// Fontconfig finds an installed font for a face the machine lacks, such as
// a serif for "Times New Roman"; the family in the font's pitch and family
// guides it when the face is unknown to it too.
QFont makeFont(const LogFont &logFont, qreal pixels)
{
    QFont font;
    if (!logFont.faceName.isEmpty())
        font.setFamily(logFont.faceName);
    const bool fixedPitch = (logFont.pitchAndFamily & Gdi::PITCH_MASK) == Gdi::FIXED_PITCH;
    font.setStyleHint(lookUp(FontFamilies, logFont.pitchAndFamily & Gdi::FAMILY_MASK,
        fixedPitch ? QFont::Monospace : QFont::AnyStyle));
    // Qt refuses a pixel size below 1, so tiny mapped heights are drawn one pixel high.
    font.setPixelSize(std::max(1, qRound(pixels)));
    // QFont::Weight in Qt 6 runs from 1 to 1000, as the metafile's weight does, so the value
    // passes unchanged. Zero and negative weights give Normal.
    font.setWeight(
        QFont::Weight(logFont.weight > 0 ? std::clamp(logFont.weight, 1, 1000) : int(QFont::Normal)));
    font.setItalic(logFont.italic);
    font.setUnderline(logFont.underline);
    font.setStrikeOut(logFont.strikeOut);
    return font;
}

// The angle of 'point' as seen from the centre of the ellipse in 'box', in
// the degrees QPainterPath::arcTo() takes for that ellipse.
qreal ellipseAngle(const QRectF &box, QPointF point)
{
    const QPointF from = point - box.center();
    // Dividing by the box's sides turns the ellipse into a circle, so the angle matches arcTo's
    // angle for the ellipse. A zero side leaves that offset undivided. y is negated because it
    // grows downwards while arcTo's angles turn counter-clockwise. For example, in box
    // (0,0,200,100) the point (100,0) gives atan2(0.5, 0) = 90°.
    const qreal x = box.width() != 0 ? from.x() / box.width() : from.x();
    const qreal y = box.height() != 0 ? from.y() / box.height() : from.y();
    return qRadiansToDegrees(std::atan2(-y, x));
}

// The pixels whose centres lie in 'box', as a shape fills them.
QRect pixelsIn(const QRectF &box)
{
    // Example: left 0.4 and right 3.6 give columns 0 to 3, whose centres 0.5 to 3.5 all lie
    // inside. Top 0.6 and bottom 2.4 give row 1 only. A box thinner than a pixel can give an empty
    // rectangle.
    return QRect(QPoint(qRound(box.left()), qRound(box.top())),
        QPoint(qRound(box.right()) - 1, qRound(box.bottom()) - 1));
}

bool isReasonable(const QTransform &transform)
{
    // Every coefficient and offset must be finite and no larger than 1e9 in magnitude, so that
    // mapped coordinates stay usable.
    constexpr qreal Largest = 1e9;
    return std::ranges::all_of(std::array {transform.m11(), transform.m12(), transform.m21(), transform.m22(),
                                   transform.dx(), transform.dy()},
        [](qreal value) { return std::isfinite(value) && std::abs(value) <= Largest; });
}

bool canDrawText()
{
    // QFont and its metrics need a QGuiApplication. Without one, text() skips drawing the text.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

MetafileCanvas::MetafileCanvas(
    QPainter &painter, const QTransform &deviceToPicture, const GdiMapping &mapping)
    : m_painter(painter)
    , m_deviceToPicture(deviceToPicture)
    , m_budget(QRect(0, 0, painter.device()->width(), painter.device()->height()))
{
    m_state.mapping = mapping;
    // Shapes are drawn with hard edges and only text is smoothed.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

void MetafileCanvas::select(const GdiObject &object)
{
    // A selected object of any other kind leaves the state as it was.
    if (const auto *pen = std::get_if<LogPen>(&object))
        m_state.pen = *pen;
    else if (const auto *brush = std::get_if<LogBrush>(&object))
        m_state.brush = *brush;
    else if (const auto *font = std::get_if<LogFont>(&object))
        m_state.font = *font;
}

void MetafileCanvas::save()
{
    // Past MaxSavedStates, further saves are dropped silently, so a later restore brings back an
    // older state than the file expects.
    if (m_saved.size() < MaxSavedStates)
        m_saved.push_back(m_state);
}

void MetafileCanvas::restore(qint32 which)
{
    const qint64 depth = qint64(m_saved.size());
    // A negative 'which' counts back from the newest save and a positive one is 1-based from the
    // oldest. With three saves, -1 restores index 2 and keeps two on the stack; 2 restores index 1
    // and keeps one. Zero or an index out of range does nothing.
    const qint64 index = which < 0 ? depth + which : qint64(which) - 1;
    if (which == 0 || index < 0 || index >= depth)
        return;
    m_state = m_saved[size_t(index)];
    m_saved.resize(size_t(index));
}

void MetafileCanvas::setWorldTransform(const QTransform &transform, quint32 mode)
{
    // An unreasonable or singular transform is dropped whole, so the world stays as it was.
    // Identity mode ignores the transform given. An unknown mode changes nothing.
    if (mode != Gdi::MWT_IDENTITY && (!isReasonable(transform) || !transform.isInvertible()))
        return;
    // Windows multiplies row vectors as QTransform does: the left factor
    // acts first.
    if (mode == Gdi::MWT_IDENTITY)
        m_state.world = QTransform();
    else if (mode == Gdi::MWT_LEFTMULTIPLY)
        m_state.world = transform * m_state.world;
    else if (mode == Gdi::MWT_RIGHTMULTIPLY)
        m_state.world = m_state.world * transform;
    else if (mode == Gdi::MWT_SET)
        m_state.world = transform;
}

QPen MetafileCanvas::picturePen() const
{
    const QTransform transform = logicalToPicture();
    QPen pen = makePen(m_state.pen, transform);
    // makePen() gives the width in logical units. Scaling by the mapping turns it into picture
    // pixels for drawing with the painter's transform reset. A cosmetic width of 0 stays 0.
    pen.setWidthF(pen.widthF() * largestScale(transform));
    return pen;
}

void MetafileCanvas::applyClip()
{
    // The transform is reset every time because the painter reads a clip region in its current
    // transform, and regions here are in picture pixels. Callers set their world transform after
    // this call.
    m_painter.resetTransform();
    // Qt turns a region into spans each time it is set, which a region of
    // many rectangles makes slow; it is set again only when it changed.
    if (m_painterClipKnown && m_painterClip == m_state.clip)
        return;
    m_painterClip = m_state.clip;
    m_painterClipKnown = true;
    if (m_state.clip) {
        m_budget.spendRegion(m_state.clip->rectCount());
        m_painter.setClipRegion(*m_state.clip);
    } else {
        m_painter.setClipping(false);
    }
}

QRectF MetafileCanvas::clipBounds() const
{
    // A little beyond the picture, so that no edge of a region lies on it.
    constexpr qreal Margin = 2;
    return QRectF(0, 0, m_painter.device()->width(), m_painter.device()->height())
        .adjusted(-Margin, -Margin, Margin, Margin);
}

QRegion MetafileCanvas::regionOf(const QPolygonF &onPicture, Qt::FillRule rule) const
{
    // The polygon goes through clippedTo() with the clip bounds before toPolygon() rounds it to
    // whole pixels.
    return QRegion(clippedTo(onPicture, clipBounds()).toPolygon(), rule);
}

QRegion MetafileCanvas::boxRegion(const QRectF &box) const
{
    const QTransform transform = logicalToPicture();
    // A box that stays upright is one rectangle, however tall.
    if (!transform.isRotating())
        return QRegion(pixelsIn(transform.mapRect(box.normalized()).intersected(clipBounds())));
    return regionOf(transform.map(QPolygonF(box.normalized())), Qt::OddEvenFill);
}

void MetafileCanvas::combineClip(const QRegion &region, quint32 mode)
{
    // No clip means the whole picture and its margin, so AND, DIFF and XOR start from everything.
    const QRegion current = m_state.clip.value_or(QRegion(clipBounds().toAlignedRect()));
    // Both regions are charged before they are combined. Once the budget is spent, the clip stays
    // as it was. An unknown mode also leaves it unchanged.
    m_budget.spendRegion(current.rectCount() + region.rectCount());
    if (m_budget.isSpent())
        return;
    switch (mode) {
    case Gdi::RGN_AND:
        m_state.clip = current.intersected(region);
        break;
    case Gdi::RGN_OR:
        m_state.clip = current.united(region);
        break;
    case Gdi::RGN_XOR:
        m_state.clip = current.xored(region);
        break;
    case Gdi::RGN_DIFF:
        m_state.clip = current.subtracted(region);
        break;
    case Gdi::RGN_COPY:
        m_state.clip = region;
        break;
    }
}

void MetafileCanvas::selectClipRegion(const QList<QRectF> &deviceRects, quint32 mode)
{
    // An empty list with RGN_COPY removes the clip altogether, which differs from copying an empty
    // region.
    if (deviceRects.isEmpty() && mode == Gdi::RGN_COPY) {
        m_state.clip.reset();
        return;
    }
    m_budget.spendPoints(deviceRects.size());
    if (m_budget.isSpent())
        return;
    // The file's rectangles may overlap and come in any order, so they are
    // united in pairs, then the pairs in pairs, and so on.
    std::vector<QRegion> parts;
    parts.reserve(size_t(deviceRects.size()));
    for (const QRectF &rect : deviceRects) {
        // These rectangles are in device units, so they map through m_deviceToPicture rather than
        // the logical mapping.
        const QRect pixels = pixelsIn(m_deviceToPicture.mapRect(rect.normalized()).intersected(clipBounds()));
        if (!pixels.isEmpty())
            parts.emplace_back(pixels);
    }
    // With five parts: step 1 unites 0 with 1 and 2 with 3, step 2 unites 0 with 2, and step 4
    // unites 0 with 4. The result ends in parts[0], and each union joins regions of similar size.
    for (size_t step = 1; step < parts.size(); step *= 2)
        for (size_t i = 0; i + step < parts.size(); i += 2 * step)
            parts[i] = parts[i].united(parts[i + step]);
    // When no rectangle covers a pixel, the region is empty, and with RGN_COPY the clip then hides
    // everything.
    combineClip(parts.empty() ? QRegion() : parts.front(), mode);
}

void MetafileCanvas::intersectClip(const QRectF &box)
{
    combineClip(boxRegion(box), Gdi::RGN_AND);
}

void MetafileCanvas::excludeClip(const QRectF &box)
{
    combineClip(boxRegion(box), Gdi::RGN_DIFF);
}

void MetafileCanvas::offsetClip(QPointF offset)
{
    if (!m_state.clip)
        return;
    // Moved further than the picture is wide, the clip leaves nothing.
    const QRectF bounds = clipBounds();
    const qreal furthest = bounds.width() + bounds.height();
    // The offset is a logical distance. Subtracting the mapped origin removes the mapping's
    // translation and keeps its scale and turn.
    const QPointF moved = logicalToPicture().map(offset) - logicalToPicture().map(QPointF());
    if (std::isfinite(moved.x()) && std::isfinite(moved.y()))
        m_state.clip->translate(QPoint(qRound(std::clamp(moved.x(), -furthest, furthest)),
            qRound(std::clamp(moved.y(), -furthest, furthest))));
}

void MetafileCanvas::beginPath()
{
    m_path = QPainterPath();
    // m_path is engaged here. abortPath() empties it, and drawPath() and the path functions after
    // it test m_path, not m_pathOpen.
    m_pathOpen = true;
    m_figureOpen = false;
    m_pathWidened = false;
}

void MetafileCanvas::abortPath()
{
    m_path.reset();
    m_pathOpen = false;
}

void MetafileCanvas::closeFigure()
{
    // A figure is closed only while a path is being gathered and a figure is open. Either way, the
    // next shape starts a new figure.
    if (m_pathOpen && m_figureOpen)
        m_path->closeSubpath();
    m_figureOpen = false;
}

bool MetafileCanvas::gather(const QPainterPath &shape, bool continues)
{
    if (!m_pathOpen)
        return false;
    m_budget.spendPoints(shape.elementCount());
    const QPainterPath mapped = logicalToPicture().map(shape);
    // A continuing shape joined to an open figure is linked by a line from the figure's end. Any
    // other shape starts a new subpath. Keeping m_figureOpen equal to 'continues' lets the next
    // lineTo or polyline-to join this one.
    if (continues && m_figureOpen)
        m_path->connectPath(mapped);
    else
        m_path->addPath(mapped);
    m_figureOpen = continues;
    return true;
}

void MetafileCanvas::drawPath(bool fill, bool stroke)
{
    if (!m_path)
        return;
    // The path is copied, then abortPath() consumes it, so it is gone even when the budget refuses
    // to draw it.
    QPainterPath path = *m_path;
    // The outline of a stroke overlaps itself wherever the stroke turns,
    // and is filled whole.
    path.setFillRule(m_pathWidened ? Qt::WindingFill : fillRule());
    abortPath();
    const QList<QPolygonF> figures = path.toSubpathPolygons();
    const QPen pen = stroke ? picturePen() : QPen(Qt::NoPen);
    for (const QPolygonF &figure : figures) {
        m_budget.spendPoints(figure.size());
        // The figures are already in picture coordinates, so pen.widthF() is in pixels. The first
        // figure over budget stops the whole path from being drawn.
        if (!affordMapped(figure, true, fill, pen.style() != Qt::NoPen, pen.widthF()))
            return;
    }
    // The path is kept on the picture already.
    prepare(fill);
    m_painter.resetTransform();
    m_painter.setPen(pen);
    m_painter.drawPath(path);
}

void MetafileCanvas::flattenPath()
{
    if (!m_path)
        return;
    QPainterPath flat;
    for (const QPolygonF &figure : m_path->toSubpathPolygons()) {
        m_budget.spendPoints(figure.size());
        flat.addPolygon(figure);
        // A closed subpath's polygon ends on its first point. Closing it again keeps it a closed
        // figure for later strokes. Figures of two points or fewer are left open.
        if (figure.size() > 2 && figure.isClosed())
            flat.closeSubpath();
    }
    *m_path = flat;
}

void MetafileCanvas::widenPath()
{
    if (!m_path)
        return;
    const QPen pen = picturePen();
    if (pen.style() == Qt::NoPen)
        return;
    QPainterPathStroker stroker(pen);
    // The width is raised to at least a pixel, so that a cosmetic zero-width pen still widens the
    // path into an outline.
    stroker.setWidth(std::max<qreal>(pen.widthF(), 1));
    *m_path = stroker.createStroke(*m_path);
    m_budget.spendPoints(m_path->elementCount());
    m_pathWidened = true;
}

void MetafileCanvas::selectClipPath(quint32 mode)
{
    if (!m_path)
        return;
    // toFillPolygon() joins every subpath into one polygon. The path is consumed as drawPath()
    // consumes it.
    const QPolygonF outline = m_path->toFillPolygon();
    const Qt::FillRule rule = m_pathWidened ? Qt::WindingFill : fillRule();
    abortPath();
    m_budget.spendPoints(outline.size());
    // Making the region costs as much as filling it.
    if (affordMapped(outline, true, true, false, 0))
        combineClip(regionOf(outline, rule), mode);
}

QPainterPath MetafileCanvas::arcPath(const QRectF &box, QPointF start, QPointF end) const
{
    const QRectF ellipse = box.normalized();
    const qreal from = ellipseAngle(ellipse, start);
    // atan2 angles make the difference fall within ±360, so adding 720 keeps fmod's argument
    // positive. For example, from 90° to 0° gives 270° counter-clockwise, and clockwise that
    // becomes -90°.
    qreal sweep = std::fmod(ellipseAngle(ellipse, end) - from + 720, 360);
    // The same ray twice is the whole ellipse.
    if (sweep == 0)
        sweep = 360;
    if (m_state.arcDirection == Gdi::AD_CLOCKWISE)
        sweep -= 360;
    QPainterPath path;
    path.arcMoveTo(ellipse, from);
    path.arcTo(ellipse, from, sweep);
    return path;
}

void MetafileCanvas::drawShape(const QPainterPath &shape, bool filled, bool continues)
{
    // While a path is gathered, nothing is painted. Otherwise a filled shape is charged as a
    // closed, filled polygon of its flattened outline.
    if (gather(shape, continues))
        return;
    const QPolygonF outline = shape.toFillPolygon();
    m_budget.spendPoints(outline.size());
    if (!afford(outline, filled, filled))
        return;
    prepare(filled);
    m_painter.drawPath(shape);
}

void MetafileCanvas::drawFromPosition(const QPainterPath &curve)
{
    // An arc of an empty box is no curve at all.
    if (curve.isEmpty())
        return;
    // The line from the current position to the curve's start is drawn as part of the figure. The
    // position moves to the curve's end, and the figure is unfilled and joins an open path figure.
    QPainterPath path(m_state.position);
    path.lineTo(curve.elementAt(0));
    path.connectPath(curve);
    m_state.position = path.currentPosition();
    drawShape(path, false, true);
}

void MetafileCanvas::arc(ArcShape shape, const QRectF &box, QPointF start, QPointF end)
{
    QPainterPath path = arcPath(box, start, end);
    if (path.isEmpty())
        return;
    if (shape == ArcShape::Pie) {
        // A pie runs from the arc's end to the centre and back to the arc's start. A shape that is
        // neither Arc nor Pie is closed by the straight chord.
        const QPointF first = path.elementAt(0);
        path.lineTo(box.center());
        path.lineTo(first);
    }
    if (shape != ArcShape::Arc)
        path.closeSubpath();
    drawShape(path, shape != ArcShape::Arc, false);
}

void MetafileCanvas::arcTo(const QRectF &box, QPointF start, QPointF end)
{
    drawFromPosition(arcPath(box, start, end));
}

void MetafileCanvas::angleArc(QPointF centre, qreal radius, qreal start, qreal sweep)
{
    if (!std::isfinite(start) || !std::isfinite(sweep))
        return;
    // Turns past the first draw over themselves.
    sweep = std::clamp<qreal>(sweep, -360, 360);
    // arcMoveTo() starts the curve at the start angle, where drawFromPosition() joins its line.
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath arc;
    arc.arcMoveTo(circle, start);
    arc.arcTo(circle, start, sweep);
    drawFromPosition(arc);
}

void MetafileCanvas::polyDraw(const QPolygonF &points, QByteArrayView types)
{
    QPainterPath path(m_state.position);
    for (qsizetype i = 0; i < points.size() && i < types.size(); ++i) {
        // The close-figure bit is stripped before the type is tested. A Bézier entry takes three
        // points when they exist, and the loop then skips past them. A Bézier short of points at
        // the end, or an unknown type, is drawn as a line. Points beyond the list of types are
        // ignored.
        const quint8 type = quint8(types[i]) & ~Gdi::PT_CLOSEFIGURE;
        if (type == Gdi::PT_MOVETO) {
            path.moveTo(points[i]);
        } else if (type == Gdi::PT_BEZIERTO && i + 2 < points.size()) {
            path.cubicTo(points[i], points[i + 1], points[i + 2]);
            i += 2;
        } else {
            path.lineTo(points[i]);
        }
        // After a Bézier, i is on its last point, so that point's close-figure bit is the one that
        // counts.
        if (quint8(types[i]) & Gdi::PT_CLOSEFIGURE)
            path.closeSubpath();
    }
    m_state.position = path.currentPosition();
    drawShape(path, false, true);
}

Qt::FillRule MetafileCanvas::fillRule() const
{
    return m_state.polyFillMode == Gdi::WINDING ? Qt::WindingFill : Qt::OddEvenFill;
}

void MetafileCanvas::prepare(bool filled)
{
    applyClip();
    const QTransform transform = logicalToPicture();
    m_painter.setWorldTransform(transform);
    m_painter.setPen(makePen(m_state.pen, transform));
    // An unfilled shape gets QBrush(), which paints nothing.
    m_painter.setBrush(filled ? makeBrush(m_state.brush) : QBrush());
    // In opaque mode, Qt paints the background colour behind patterned drawing such as hatched
    // brushes.
    m_painter.setBackgroundMode(m_state.backgroundMode == Gdi::OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    m_painter.setBackground(m_state.backgroundColor);
}

bool MetafileCanvas::affordOnPicture(const QRectF &box)
{
    m_budget.spendArea(box);
    return !m_budget.isSpent();
}

bool MetafileCanvas::afford(const QPolygonF &points, bool closed, bool filled)
{
    const QTransform transform = logicalToPicture();
    const bool outlined = penStyle(m_state.pen) != Qt::NoPen;
    return affordMapped(transform.map(points), closed, filled, outlined,
        outlined ? logicalPenWidth(m_state.pen, transform) * largestScale(transform) : 0);
}

bool MetafileCanvas::affordMapped(
    QPolygonF onPicture, bool closed, bool filled, bool outlined, qreal penWidth)
{
    if (m_budget.isSpent())
        return false;
    // A closed shape gets its closing edge back to the first point.
    if (closed && onPicture.size() > 2)
        onPicture.append(onPicture.first());
    // A pen reaches half its width beyond the outline, a mitred corner or a
    // square cap further; its whole width is allowed for.
    const qreal rows = m_painter.device()->height();
    qreal length = 0;
    qreal crossings = 0;
    for (qsizetype i = 1; i < onPicture.size(); ++i) {
        const QPointF from = onPicture[i - 1], to = onPicture[i];
        length += QLineF(from, to).length();
        // Only the rows of the picture are rasterised. A stroked edge
        // becomes the two long sides of a band as wide as the pen.
        const qreal top = std::clamp(std::min(from.y(), to.y()) - penWidth, qreal(0), rows);
        const qreal bottom = std::clamp(std::max(from.y(), to.y()) + penWidth, qreal(0), rows);
        // Each edge crosses the rows between its ends, widened by the pen and cut to the picture.
        // A fill counts the edge once and a stroke counts both sides of its band. For example, an
        // edge from y 10 to 110, filled and with a pen 2 wide, spans rows 8 to 112 and adds 104 +
        // 208 = 312 crossings.
        crossings += (filled ? 1 : 0) * (bottom - top) + (outlined ? 2 : 0) * (bottom - top);
    }
    const QRectF bounds = onPicture.boundingRect().adjusted(-penWidth, -penWidth, penWidth, penWidth);
    if (outlined)
        m_budget.spendOutline(length, penWidth);
    if (filled)
        m_budget.spendArea(bounds);
    // The band is at least one row and at most the picture's height.
    m_budget.spendRowCrossings(crossings, std::clamp(bounds.height(), qreal(1), rows));
    return !m_budget.isSpent();
}

bool MetafileCanvas::affordBox(const QRectF &box)
{
    // A box is charged as a closed, filled four-point polygon with its outline.
    return afford(QPolygonF(box.normalized()), true, true);
}

bool MetafileCanvas::affordFill(const QRectF &box)
{
    // Only the covered area is charged, with no outline or crossings, which suits fills without a
    // pen.
    return affordOnPicture(logicalToPicture().mapRect(box.normalized()));
}

void MetafileCanvas::moveTo(QPointF point)
{
    m_state.position = point;
    m_figureOpen = false;
}

void MetafileCanvas::lineTo(QPointF point)
{
    const QPointF from = m_state.position;
    // The position moves before the checks, so a gathered or refused line still moves it.
    m_state.position = point;
    QPainterPath line(from);
    line.lineTo(point);
    if (gather(line, true))
        return;
    if (!afford(QPolygonF({from, point}), false, false))
        return;
    prepare(false);
    m_painter.drawLine(from, point);
}

void MetafileCanvas::rectangle(const QRectF &box)
{
    QPainterPath shape;
    // Normalising accepts a box the file gives with its corners swapped.
    shape.addRect(box.normalized());
    if (gather(shape, false))
        return;
    if (!affordBox(box))
        return;
    prepare(true);
    m_painter.drawRect(box.normalized());
}

void MetafileCanvas::ellipse(const QRectF &box)
{
    QPainterPath shape;
    shape.addEllipse(box.normalized());
    if (gather(shape, false))
        return;
    if (!affordBox(box))
        return;
    prepare(true);
    m_painter.drawEllipse(box.normalized());
}

void MetafileCanvas::roundRect(const QRectF &box, QSizeF corner)
{
    QPainterPath shape;
    // The file gives the corner ellipse's full width and height, while Qt takes radii, so each is
    // halved. The absolute value accepts negative sizes.
    shape.addRoundedRect(box.normalized(), std::abs(corner.width()) / 2, std::abs(corner.height()) / 2);
    if (gather(shape, false))
        return;
    if (!affordBox(box))
        return;
    prepare(true);
    m_painter.drawRoundedRect(box.normalized(), std::abs(corner.width()) / 2, std::abs(corner.height()) / 2);
}

void MetafileCanvas::poly(Shape shape, const QPolygonF &points)
{
    if (points.isEmpty())
        return;
    // PolylineTo and BezierTo start from the current position and move it to their last point.
    const bool fromPosition = shape == Shape::PolylineTo || shape == Shape::BezierTo;
    QPolygonF path = points;
    if (fromPosition) {
        path.prepend(m_state.position);
        m_state.position = points.last();
    }
    // A start point, then three points (two controls and an end) a curve.
    const bool curved = shape == Shape::Bezier || shape == Shape::BezierTo;
    QPainterPath outline(path.first());
    // Curves take three points a step. Points left over after the last full triple are dropped.
    for (qsizetype i = 1; i < path.size(); i += curved ? 3 : 1) {
        if (!curved)
            outline.lineTo(path[i]);
        else if (i + 2 < path.size())
            outline.cubicTo(path[i], path[i + 1], path[i + 2]);
    }
    if (shape == Shape::Polygon)
        outline.closeSubpath();
    if (gather(outline, fromPosition))
        return;
    m_budget.spendPoints(path.size());
    // A curve lies within the polygon of its control points, and is no
    // longer than it.
    if (!afford(path, shape == Shape::Polygon, shape == Shape::Polygon))
        return;
    prepare(shape == Shape::Polygon);
    if (shape == Shape::Polygon)
        m_painter.drawPolygon(path, fillRule());
    else if (curved)
        m_painter.drawPath(outline);
    else
        m_painter.drawPolyline(path);
}

void MetafileCanvas::polyPolygon(const QList<QPolygonF> &polygons)
{
    QPainterPath path;
    // The polygons share one path, so where they overlap the fill rule decides what is filled.
    path.setFillRule(fillRule());
    for (const QPolygonF &polygon : polygons) {
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    if (gather(path, false))
        return;
    for (const QPolygonF &polygon : polygons) {
        // Each polygon is charged in turn. The first one past the budget stops all of them from
        // being drawn.
        m_budget.spendPoints(polygon.size());
        if (!afford(polygon, true, true))
            return;
    }
    prepare(true);
    m_painter.drawPath(path);
}

QFont MetafileCanvas::textFont(const QTransform &transform) const
{
    // Windows draws text upright and unstretched whatever the mapping, so it
    // is drawn in picture pixels at its mapped height.
    const qreal scale = std::hypot(transform.m21(), transform.m22());
    const qreal pixels =
        m_state.font.height == 0 ? DefaultFontPixels : std::abs(qreal(m_state.font.height)) * scale;
    const QFont font = makeFont(m_state.font, std::clamp<qreal>(pixels, 1, PictureLimits::MaxMetafileSide));
    // A positive height is that of the whole cell, accents and descenders
    // included, which Qt's pixel size leaves out.
    const qreal cell = QFontMetricsF(font).height();
    if (m_state.font.height <= 0 || cell <= 0)
        return font;
    // For example, height 20 at scale 1 first gives a cell of about 23 pixels, so the font is
    // remade at 20 × 20 / 23 ≈ 17 pixels, whose cell is about 20.
    return makeFont(
        m_state.font, std::clamp<qreal>(pixels * pixels / cell, 1, PictureLimits::MaxMetafileSide));
}

qreal MetafileCanvas::worldTurn() const
{
    const QTransform &world = m_state.world;
    // The angle of the world's x axis, in degrees.
    const qreal degrees = qRadiansToDegrees(std::atan2(world.m12(), world.m11()));
    // A page that turns y upwards turns the world the other way round.
    const QTransform page = m_state.mapping.transform();
    // A page mapping that mirrors one axis (m11 and m22 of opposite sign) turns the visible
    // rotation around.
    return page.m11() * page.m22() < 0 ? -degrees : degrees;
}

void MetafileCanvas::text(
    QPointF reference, const QString &text, quint32 options, const QRectF &box, const QList<qreal> &advances)
{
    applyClip();
    const QTransform transform = logicalToPicture();
    // The clip to the text box is applied to the painter directly, in picture pixels after
    // applyClip()'s reset, and not to m_state. Clearing m_painterClipKnown makes the next
    // applyClip() set the state's clip again.
    if (options & Gdi::ETO_CLIPPED) {
        m_painter.setClipRegion(boxRegion(box), Qt::IntersectClip);
        m_painterClipKnown = false;
    }
    // The opaque box is filled even when there is no text or no font can be made. A refused box
    // also skips the text.
    if (options & Gdi::ETO_OPAQUE) {
        if (!affordFill(box))
            return;
        m_painter.setWorldTransform(transform);
        m_painter.fillRect(box.normalized(), m_state.backgroundColor);
    }
    // With TA_UPDATECP, text starts at the current position and the reference point given is
    // ignored.
    const bool fromPosition = m_state.textAlign & Gdi::TA_UPDATECP;
    if (fromPosition)
        reference = m_state.position;
    if (text.isEmpty() || !canDrawText())
        return;
    const QFont font = textFont(transform);
    const QFontMetricsF metrics(font);
    // The file's own advances, when it gives one for every character, place
    // each character; they are logical units along the baseline.
    const qreal across = std::hypot(transform.m11(), transform.m12());
    // The file's advances are used only when every character has one; otherwise Qt's metrics give
    // the width.
    const bool placed = advances.size() >= text.size();
    QList<qreal> offsets;
    qreal width = 0;
    if (placed) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            offsets.append(width);
            width += advances[i] * across;
        }
    } else {
        width = metrics.horizontalAdvance(text);
    }
    const quint32 horizontal = m_state.textAlign & Gdi::TA_HORIZONTAL_MASK;
    qreal left = 0;
    if (horizontal == Gdi::TA_CENTER)
        left = -width / 2;
    else if (horizontal == Gdi::TA_RIGHT)
        left = -width;
    // The position advances by the text's width in logical units: forwards for left alignment,
    // backwards for right, and not at all for centred text.
    if (fromPosition && horizontal != Gdi::TA_CENTER && across > 0)
        m_state.position.rx() += (horizontal == Gdi::TA_RIGHT ? -width : width) / across;
    // Top alignment, the default case here, puts the baseline one ascent below the reference.
    qreal baseline = metrics.ascent();
    if ((m_state.textAlign & Gdi::TA_VERTICAL_MASK) == Gdi::TA_BASELINE)
        baseline = 0;
    else if ((m_state.textAlign & Gdi::TA_VERTICAL_MASK) == Gdi::TA_BOTTOM)
        baseline = -metrics.descent();

    const QPointF origin = transform.map(reference);
    // Text is drawn in picture pixels about the mapped reference point. Qt turns clockwise on
    // screen while escapement turns counter-clockwise, so 900 tenths gives -90° and text that runs
    // upwards.
    const QTransform upright = QTransform()
                                   .translate(origin.x(), origin.y())
                                   .rotate(worldTurn() - qreal(m_state.font.escapement) / 10);
    // Glyphs too large for Qt's glyph cache are filled as outlines, each
    // glyph's edges crossing its rows some eight times.
    constexpr qreal LargestCachedGlyph = 64;
    if (font.pixelSize() > LargestCachedGlyph)
        m_budget.spendRowCrossings(qreal(text.size()) * font.pixelSize() * 8, font.pixelSize());
    // The cells run from the top of the ascent over the whole line height. They are charged to the
    // budget and filled with the background in opaque mode.
    const QRectF cells(left, baseline - metrics.ascent(), width, metrics.height());
    if (!affordOnPicture(upright.mapRect(cells)))
        return;
    m_painter.setWorldTransform(upright);
    if (m_state.backgroundMode == Gdi::OPAQUE)
        m_painter.fillRect(cells, m_state.backgroundColor);
    m_painter.setFont(font);
    m_painter.setPen(m_state.textColor);
    if (!placed) {
        m_painter.drawText(QPointF(left, baseline), text);
        return;
    }
    for (qsizetype i = 0; i < text.size(); ++i)
        m_painter.drawText(QPointF(left + offsets[i], baseline), QString(text[i]));
}

void MetafileCanvas::fill(const QRectF &box, quint32 rasterOperation)
{
    QBrush brush;
    // Only these three raster operations are drawn. Any other is skipped without an error. The
    // fill uses no pen.
    if (rasterOperation == Gdi::PATCOPY)
        brush = makeBrush(m_state.brush);
    else if (rasterOperation == Gdi::BLACKNESS)
        brush = QBrush(Qt::black);
    else if (rasterOperation == Gdi::WHITENESS)
        brush = QBrush(Qt::white);
    else
        return;
    if (!affordFill(box))
        return;
    applyClip();
    m_painter.setWorldTransform(logicalToPicture());
    m_painter.fillRect(box.normalized(), brush);
}

QString MetafileCanvas::dib(const QRectF &target, QRectF source, QByteArrayView dib, quint32 rasterOperation,
    bool sourceFromDibOrigin)
{
    // Only SRCCOPY is drawn. An empty string means no error, including for a skipped operation.
    if (rasterOperation != Gdi::SRCCOPY)
        return {};
    return drawDib(target, source, dib, sourceFromDibOrigin, {});
}

QString MetafileCanvas::blendDib(
    const QRectF &target, const QRectF &source, QByteArrayView dib, const Blend &blend)
{
    return drawDib(target, source, dib, false, blend);
}

QString MetafileCanvas::drawDib(
    const QRectF &target, QRectF source, QByteArrayView dib, bool sourceFromDibOrigin, const Blend &blend)
{
    // The area is charged before the bitmap is decoded, so a refused draw costs no decoding.
    if (!affordFill(target))
        return {};
    const PictureResult bitmap = readDib(dib);
    // Unlike a refused draw, a damaged bitmap returns a message.
    if (!bitmap.isOk())
        return QStringLiteral("The metafile holds a damaged bitmap: %1").arg(bitmap.error());
    // The header is read again for its alpha and row order. When it cannot be read, both
    // adjustments that need it are skipped.
    LittleEndianReader reader(dib);
    const std::optional<DibHeader> header = DibHeader::read(reader);
    QImage image = bitmap.image();
    if (blend.pixelAlpha && header)
        image = withStoredAlpha(image, *header, dib);
    if (blend.colourKey)
        image = withoutColour(image, *blend.colourKey);
    // A bottom-up bitmap stores its first row at the bottom, so a source rectangle counted from
    // the file's origin is flipped. For example, in an image 100 high, top 10 and height 20 become
    // top 70.
    if (sourceFromDibOrigin && header && header->bottomUp())
        source.moveTop(image.height() - source.top() - source.height());
    applyClip();
    m_painter.setWorldTransform(logicalToPicture());
    // The opacity is put back to 1 afterwards, so later drawing is not faded.
    m_painter.setOpacity(blend.opacity);
    m_painter.drawImage(target.normalized(), image, source.normalized());
    m_painter.setOpacity(1);
    return {};
}
