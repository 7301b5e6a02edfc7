#include "MetafileCanvas.h"

#include "BmpReader.h"
#include "DibHeader.h"
#include "LittleEndianReader.h"
#include "PictureLimits.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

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
    return scale > 0 ? std::min(width, PictureLimits::MaxMetafileSide / scale) : width;
}

QPen makePen(const LogPen &pen, const QTransform &transform)
{
    const Qt::PenStyle qtStyle = penStyle(pen);
    if (qtStyle == Qt::NoPen)
        return Qt::NoPen;
    return QPen(QBrush(pen.color), logicalPenWidth(pen, transform), qtStyle,
        lookUp(PenCaps, pen.style & Gdi::PS_ENDCAP_MASK, Qt::RoundCap),
        lookUp(PenJoins, pen.style & Gdi::PS_JOIN_MASK, Qt::RoundJoin));
}

QBrush makeBrush(const LogBrush &brush)
{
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

QFont makeFont(const LogFont &logFont, qreal pixels)
{
    QFont font;
    if (!logFont.faceName.isEmpty())
        font.setFamily(logFont.faceName);
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setWeight(
        QFont::Weight(logFont.weight > 0 ? std::clamp(logFont.weight, 1, 1000) : int(QFont::Normal)));
    font.setItalic(logFont.italic);
    font.setUnderline(logFont.underline);
    font.setStrikeOut(logFont.strikeOut);
    return font;
}

bool canDrawText()
{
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
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

void MetafileCanvas::select(const GdiObject &object)
{
    if (const auto *pen = std::get_if<LogPen>(&object))
        m_state.pen = *pen;
    else if (const auto *brush = std::get_if<LogBrush>(&object))
        m_state.brush = *brush;
    else if (const auto *font = std::get_if<LogFont>(&object))
        m_state.font = *font;
}

void MetafileCanvas::save()
{
    if (m_saved.size() < MaxSavedStates)
        m_saved.push_back(m_state);
}

void MetafileCanvas::restore(qint32 which)
{
    const qint64 depth = qint64(m_saved.size());
    const qint64 index = which < 0 ? depth + which : qint64(which) - 1;
    if (which == 0 || index < 0 || index >= depth)
        return;
    m_state = m_saved[size_t(index)];
    m_saved.resize(size_t(index));
}

Qt::FillRule MetafileCanvas::fillRule() const
{
    return m_state.polyFillMode == Gdi::WINDING ? Qt::WindingFill : Qt::OddEvenFill;
}

void MetafileCanvas::prepare(bool filled)
{
    const QTransform transform = logicalToPicture();
    m_painter.setWorldTransform(transform);
    m_painter.setPen(makePen(m_state.pen, transform));
    m_painter.setBrush(filled ? makeBrush(m_state.brush) : QBrush());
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
    if (m_budget.isSpent())
        return false;
    const QTransform transform = logicalToPicture();
    QPolygonF onPicture = transform.map(points);
    if (closed && onPicture.size() > 2)
        onPicture.append(onPicture.first());
    const bool outlined = penStyle(m_state.pen) != Qt::NoPen;
    // A pen reaches half its width beyond the outline, a mitred corner or a
    // square cap further; its whole width is allowed for.
    const qreal penWidth = outlined ? logicalPenWidth(m_state.pen, transform) * largestScale(transform) : 0;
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
        crossings += (filled ? 1 : 0) * (bottom - top) + (outlined ? 2 : 0) * (bottom - top);
    }
    const QRectF bounds = onPicture.boundingRect().adjusted(-penWidth, -penWidth, penWidth, penWidth);
    if (outlined)
        m_budget.spendOutline(length, penWidth);
    if (filled)
        m_budget.spendArea(bounds);
    m_budget.spendRowCrossings(crossings, std::clamp(bounds.height(), qreal(1), rows));
    return !m_budget.isSpent();
}

bool MetafileCanvas::affordBox(const QRectF &box)
{
    return afford(QPolygonF(box.normalized()), true, true);
}

bool MetafileCanvas::affordFill(const QRectF &box)
{
    return affordOnPicture(logicalToPicture().mapRect(box.normalized()));
}

void MetafileCanvas::lineTo(QPointF point)
{
    const QPointF from = m_state.position;
    m_state.position = point;
    if (!afford(QPolygonF({from, point}), false, false))
        return;
    prepare(false);
    m_painter.drawLine(from, point);
}

void MetafileCanvas::rectangle(const QRectF &box)
{
    if (!affordBox(box))
        return;
    prepare(true);
    m_painter.drawRect(box.normalized());
}

void MetafileCanvas::ellipse(const QRectF &box)
{
    if (!affordBox(box))
        return;
    prepare(true);
    m_painter.drawEllipse(box.normalized());
}

void MetafileCanvas::roundRect(const QRectF &box, QSizeF corner)
{
    if (!affordBox(box))
        return;
    prepare(true);
    m_painter.drawRoundedRect(box.normalized(), std::abs(corner.width()) / 2, std::abs(corner.height()) / 2);
}

void MetafileCanvas::poly(Shape shape, const QPolygonF &points)
{
    if (points.isEmpty())
        return;
    const bool fromPosition = shape == Shape::PolylineTo || shape == Shape::BezierTo;
    QPolygonF path = points;
    if (fromPosition)
        path.prepend(m_state.position);
    if (fromPosition)
        m_state.position = points.last();
    m_budget.spendPoints(path.size());
    // A curve lies within the polygon of its control points, and is no
    // longer than it.
    if (!afford(path, shape == Shape::Polygon, shape == Shape::Polygon))
        return;
    prepare(shape == Shape::Polygon);
    if (shape == Shape::Polygon) {
        m_painter.drawPolygon(path, fillRule());
    } else if (shape == Shape::Bezier || shape == Shape::BezierTo) {
        // A start point, then three points (two controls and an end) a curve.
        QPainterPath curves(path.first());
        for (qsizetype i = 1; i + 2 < path.size(); i += 3)
            curves.cubicTo(path[i], path[i + 1], path[i + 2]);
        m_painter.drawPath(curves);
    } else {
        m_painter.drawPolyline(path);
    }
}

void MetafileCanvas::polyPolygon(const QList<QPolygonF> &polygons)
{
    QPainterPath path;
    path.setFillRule(fillRule());
    for (const QPolygonF &polygon : polygons) {
        m_budget.spendPoints(polygon.size());
        if (!afford(polygon, true, true))
            return;
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    prepare(true);
    m_painter.drawPath(path);
}

void MetafileCanvas::text(QPointF reference, const QString &text, quint32 options, const QRectF &box)
{
    const QTransform transform = logicalToPicture();
    if (options & Gdi::ETO_OPAQUE) {
        if (!affordFill(box))
            return;
        m_painter.setWorldTransform(transform);
        m_painter.fillRect(box.normalized(), m_state.backgroundColor);
    }
    if (text.isEmpty() || !canDrawText())
        return;
    // Windows draws text upright and unstretched whatever the mapping, so it
    // is drawn in picture pixels at its mapped height.
    const qreal scale = std::hypot(transform.m21(), transform.m22());
    const qreal pixels =
        m_state.font.height == 0 ? DefaultFontPixels : std::abs(qreal(m_state.font.height)) * scale;
    const QFont font = makeFont(m_state.font, std::clamp<qreal>(pixels, 1, PictureLimits::MaxMetafileSide));
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    qreal left = 0;
    if ((m_state.textAlign & Gdi::TA_HORIZONTAL_MASK) == Gdi::TA_CENTER)
        left = -width / 2;
    else if ((m_state.textAlign & Gdi::TA_HORIZONTAL_MASK) == Gdi::TA_RIGHT)
        left = -width;
    qreal baseline = metrics.ascent();
    if ((m_state.textAlign & Gdi::TA_VERTICAL_MASK) == Gdi::TA_BASELINE)
        baseline = 0;
    else if ((m_state.textAlign & Gdi::TA_VERTICAL_MASK) == Gdi::TA_BOTTOM)
        baseline = -metrics.descent();

    const QPointF origin = transform.map(reference);
    const QTransform upright =
        QTransform().translate(origin.x(), origin.y()).rotate(-qreal(m_state.font.escapement) / 10);
    // Glyphs too large for Qt's glyph cache are filled as outlines, each
    // glyph's edges crossing its rows some eight times.
    constexpr qreal LargestCachedGlyph = 64;
    if (font.pixelSize() > LargestCachedGlyph)
        m_budget.spendRowCrossings(qreal(text.size()) * font.pixelSize() * 8, font.pixelSize());
    if (!affordOnPicture(upright.mapRect(QRectF(left, baseline - metrics.ascent(), width, metrics.height()))))
        return;
    m_painter.setWorldTransform(upright);
    if (m_state.backgroundMode == Gdi::OPAQUE)
        m_painter.fillRect(
            QRectF(left, baseline - metrics.ascent(), width, metrics.height()), m_state.backgroundColor);
    m_painter.setFont(font);
    m_painter.setPen(m_state.textColor);
    m_painter.drawText(QPointF(left, baseline), text);
}

void MetafileCanvas::fill(const QRectF &box, quint32 rasterOperation)
{
    QBrush brush;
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
    m_painter.setWorldTransform(logicalToPicture());
    m_painter.fillRect(box.normalized(), brush);
}

QString MetafileCanvas::dib(const QRectF &target, QRectF source, QByteArrayView dib, quint32 rasterOperation,
    bool sourceFromDibOrigin)
{
    if (rasterOperation != Gdi::SRCCOPY || !affordFill(target))
        return {};
    const PictureResult bitmap = readDib(dib);
    if (!bitmap.isOk())
        return QStringLiteral("The metafile holds a damaged bitmap: %1").arg(bitmap.error());
    LittleEndianReader reader(dib);
    const std::optional<DibHeader> header = DibHeader::read(reader);
    if (sourceFromDibOrigin && header && header->bottomUp())
        source.moveTop(bitmap.image().height() - source.top() - source.height());
    m_painter.setWorldTransform(logicalToPicture());
    m_painter.drawImage(target.normalized(), bitmap.image(), source.normalized());
    return {};
}
