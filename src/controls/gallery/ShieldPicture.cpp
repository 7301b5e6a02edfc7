/*
 * Paints the gallery's pictures onto opaque images filled with magenta, the key colour that marks
 * what lies outside each shape. Every function starts from onMagenta and draws over it, so any
 * pixel left untouched stays key. The shield is drawn hard-edged before antialiasing is switched
 * on for the details inside it. The glyph functions scale their points from `side`.
 */
#include "ShieldPicture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QRgb magenta = 0xFFFF00FF;

QImage onMagenta(int width, int height)
{
    // RGB32 holds no transparency; everything outside the shapes is solid magenta.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(magenta);
    return image;
}

} // namespace

QImage shieldPicture()
{
    QImage picture = onMagenta(200, 200);
    QPainter p(&picture);
    // The outline stays hard-edged: a blend with magenta would be cut as
    // neither inside nor outside.
    QPainterPath shield;
    // Top edge along y 4 from x 10 to 190, straight sides down to y 110, then two curves meeting
    // at the tip (100, 196).
    shield.moveTo(10, 4);
    shield.lineTo(190, 4);
    shield.lineTo(190, 110);
    shield.cubicTo(190, 160, 130, 180, 100, 196);
    shield.cubicTo(70, 180, 10, 160, 10, 110);
    shield.closeSubpath();
    // The 2-pixel pen is centred on the path, so the outline covers y 3 to 5 along the top.
    p.setPen(QPen(QColor(0x40, 0x40, 0x60), 2));
    p.setBrush(QColor(0xD4, 0xD4, 0xD8));
    p.drawPath(shield);
    // Fills the title band from x 11 to 189 and y 5 to 28, inside the side lines.
    p.fillRect(QRect(11, 5, 179, 24), QColor(0x10, 0x20, 0x70));

    // Antialiasing from here on only blends with shield or strip colours, since these shapes lie
    // inside the outline.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setBrush(QColor(0xF0, 0xC0, 0x30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(22, 17), 7, 7);
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(12);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    // The title box starts at x 34, right of the gold disc, which ends at x 29.
    p.drawText(QRect(34, 5, 120, 24), Qt::AlignVCenter, QStringLiteral("Add your name"));

    QFont prompt(QStringLiteral("DejaVu Sans"));
    prompt.setPixelSize(20);
    prompt.setBold(true);
    p.setFont(prompt);
    p.setPen(QColor(0x10, 0x20, 0x70));
    // Word wrap lets the 20-pixel bold prompt break inside its 180-pixel box when it does not fit
    // on one line.
    p.drawText(QRect(10, 40, 180, 80), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Type your name"));
    p.setPen(QPen(QColor(0x20, 0x80, 0x20), 3));
    p.setBrush(QColor(0x90, 0xE0, 0x90));
    p.drawEllipse(QPointF(100, 172), 10, 10);
    return picture;
}

QImage arrowGlyph(int side)
{
    // No antialiasing is set, so each pixel is either the arrow's blue or the key.
    QImage glyph = onMagenta(side, side);
    QPainter p(&glyph);
    // For side 16 the points are (4, 2), (12, 8) and (4, 14): a right-pointing triangle.
    const QPolygon arrow {{side / 4, side / 8}, {side * 3 / 4, side / 2}, {side / 4, side * 7 / 8}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x20, 0x70));
    p.drawPolygon(arrow);
    return glyph;
}

QImage tickGlyph(int side)
{
    QImage glyph = onMagenta(side, side);
    QPainter p(&glyph);
    // The white square leaves a one-pixel key border around the glyph.
    p.fillRect(QRect(1, 1, side - 2, side - 2), Qt::white);
    p.setPen(QPen(QColor(0x00, 0x90, 0x00), 2));
    // For side 16 the tick runs (3, 8), (7, 12), (13, 3).
    p.drawPolyline(QPolygon {{3, side / 2}, {side / 2 - 1, side - 4}, {side - 3, 3}});
    return glyph;
}

QImage crossGlyph(int side)
{
    QImage glyph = onMagenta(side, side);
    QPainter p(&glyph);
    p.fillRect(QRect(1, 1, side - 2, side - 2), Qt::white);
    p.setPen(QPen(QColor(0xC0, 0x00, 0x00), 2));
    // For side 16 each diagonal runs between 3 and 12.
    p.drawLine(3, 3, side - 4, side - 4);
    p.drawLine(side - 4, 3, 3, side - 4);
    return glyph;
}
