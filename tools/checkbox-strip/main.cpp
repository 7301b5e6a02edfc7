// Draws the strip of check-box looks that src/controls ships as
// checkbox.png: fourteen looks of four 18 × 18 cells each (unchecked,
// checked, unchecked disabled, checked disabled) on magenta, the colour the
// check box treats as transparent. Also draws the same strip at twice the
// size, for screens of higher density, beside it as OUTPUT@2x.png.
//
//   make-checkbox-strip OUTPUT.png

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

constexpr int cell = 18;
constexpr QRgb magenta = 0xFFFF00FF;
const QPointF centre(9, 9);

using Look = std::function<void(QPainter &, bool checked)>;

void square(QPainter &p, const QRectF &r, const QBrush &fill, const QColor &edge, qreal radius = 0)
{
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    if (radius > 0)
        p.drawRoundedRect(r, radius, radius);
    else
        p.drawRect(r);
}

// A 3D edge two pixels thick on a 14 × 14 square at (2, 2): light above and at
// the left when raised, the other way round when sunken.
void bevel(QPainter &p, const QColor &face, bool raised)
{
    const QColor lightest(0xFF, 0xFF, 0xFF), light(0xDF, 0xDF, 0xDF), dark(0x80, 0x80, 0x80),
        darkest(0x40, 0x40, 0x40);
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(2, 2, 14, 14), raised ? darkest : lightest);
    p.fillRect(QRect(2, 2, 13, 13), raised ? lightest : darkest);
    p.fillRect(QRect(3, 3, 12, 12), raised ? dark : light);
    p.fillRect(QRect(3, 3, 11, 11), raised ? light : dark);
    p.fillRect(QRect(4, 4, 10, 10), face);
}

void tick(QPainter &p, const QColor &color, qreal width, const QPolygonF &points)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points);
}

const QPolygonF plainTick {{5, 9}, {8, 12.5}, {13.5, 5.5}};

void dot(QPainter &p, const QPointF &at, qreal radius, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(at, radius, radius);
}

void ball(QPainter &p, const QPointF &at, qreal radius, const QColor &shine, const QColor &body)
{
    QRadialGradient gradient(at, radius, at - QPointF(radius / 2.5, radius / 2.5));
    gradient.setColorAt(0, shine);
    gradient.setColorAt(1, body);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(at, radius, radius);
}

QPolygonF diamond(qreal half)
{
    return {{9, 9 - half}, {9 + half, 9}, {9, 9 + half}, {9 - half, 9}};
}

void pin(QPainter &p, bool headUp)
{
    p.save();
    if (!headUp) {
        p.translate(centre);
        p.rotate(180);
        p.translate(-centre);
    }
    p.setPen(QPen(QColor(0x70, 0x70, 0x78), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 8), QPointF(9, 16.5));
    ball(p, QPointF(9, 5.5), 4.5, QColor(0xF0, 0xD8, 0xFF), QColor(0x9A, 0x6A, 0xD0));
    p.restore();
}

// The looks in their binding order; the pictures are ours.
const Look looks[] = {
    // 1: white square, dark frame; a blue tick reaching past the frame
    [](QPainter &p, bool checked) {
        square(p, QRectF(2.5, 4.5, 12, 12), Qt::white, QColor(0x40, 0x40, 0x40));
        if (checked)
            tick(p, QColor(0x1E, 0x50, 0xC8), 2.6, {{5, 10}, {8.5, 14}, {16, 2}});
    },
    // 2: rounded grey button, black frame; a dark round dot
    [](QPainter &p, bool checked) {
        QLinearGradient shade(0, 3, 0, 16);
        shade.setColorAt(0, QColor(0xEE, 0xEE, 0xEE));
        shade.setColorAt(1, QColor(0xA8, 0xA8, 0xA8));
        square(p, QRectF(2.5, 2.5, 13, 13), shade, Qt::black, 4);
        if (checked)
            dot(p, centre, 3.3, QColor(0x20, 0x20, 0x20));
    },
    // 3: light green square; a dark dot
    [](QPainter &p, bool checked) {
        square(p, QRectF(2.5, 2.5, 13, 13), QColor(0xB4, 0xEC, 0xA8), QColor(0x5C, 0xA8, 0x50));
        if (checked)
            dot(p, centre, 3.5, QColor(0x1C, 0x4A, 0x18));
    },
    // 4: raised flat grey square; a black tick
    [](QPainter &p, bool checked) {
        p.fillRect(QRect(2, 2, 14, 14), QColor(0x80, 0x80, 0x80));
        p.fillRect(QRect(2, 2, 13, 13), Qt::white);
        p.fillRect(QRect(3, 3, 12, 12), QColor(0xC8, 0xC8, 0xC8));
        if (checked)
            tick(p, Qt::black, 2.2, plainTick);
    },
    // 5: grey square with rounded black frame; a black tick
    [](QPainter &p, bool checked) {
        p.setPen(QPen(Qt::black, 1.6));
        p.setBrush(QColor(0xC8, 0xC8, 0xC8));
        p.drawRoundedRect(QRectF(2.8, 2.8, 12.4, 12.4), 3.5, 3.5);
        if (checked)
            tick(p, Qt::black, 2.2, plainTick);
    },
    // 6: grey square, black frame; an orange tick
    [](QPainter &p, bool checked) {
        square(p, QRectF(2.5, 2.5, 13, 13), QColor(0xC8, 0xC8, 0xC8), Qt::black);
        if (checked)
            tick(p, QColor(0xFF, 0x80, 0x00), 2.8, plainTick);
    },
    // 7: raised grey square; sunken, with a black square inside
    [](QPainter &p, bool checked) {
        bevel(p, QColor(0xC0, 0xC0, 0xC0), !checked);
        if (checked)
            p.fillRect(QRect(6, 6, 6, 6), Qt::black);
    },
    // 8: grey diamond; a black centre
    [](QPainter &p, bool checked) {
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
        p.setBrush(QColor(0xC8, 0xC8, 0xC8));
        p.drawPolygon(diamond(7.5));
        if (checked) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawPolygon(diamond(3.5));
        }
    },
    // 9: brown square; a black cross
    [](QPainter &p, bool checked) {
        square(p, QRectF(2.5, 2.5, 13, 13), QColor(0xA8, 0x64, 0x32), QColor(0x5A, 0x30, 0x12));
        if (checked) {
            p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5.5, 5.5), QPointF(12.5, 12.5));
            p.drawLine(QPointF(12.5, 5.5), QPointF(5.5, 12.5));
        }
    },
    // 10: white rounded square; a blue dot
    [](QPainter &p, bool checked) {
        square(p, QRectF(2.5, 2.5, 13, 13), Qt::white, QColor(0x78, 0x78, 0x78), 3.5);
        if (checked)
            ball(p, centre, 3.8, QColor(0x80, 0xB0, 0xFF), QColor(0x10, 0x48, 0xD0));
    },
    // 11: dark blue square; a grey square inside a dark blue frame
    [](QPainter &p, bool checked) {
        p.fillRect(QRect(2, 2, 14, 14), QColor(0x14, 0x1E, 0x78));
        if (checked)
            p.fillRect(QRect(5, 5, 8, 8), QColor(0xC8, 0xC8, 0xC8));
    },
    // 12: blue disc; a grey ball inside a blue ring
    [](QPainter &p, bool checked) {
        ball(p, centre, 7.5, QColor(0x70, 0xA8, 0xFF), QColor(0x10, 0x40, 0xB0));
        if (checked) {
            dot(p, centre, 5, QColor(0x10, 0x40, 0xB0));
            ball(p, centre, 4.2, Qt::white, QColor(0x80, 0x80, 0x80));
        }
    },
    // 13: sunken grey square frame; a blue-white ball
    [](QPainter &p, bool checked) {
        bevel(p, QColor(0xC8, 0xC8, 0xC8), false);
        if (checked)
            ball(p, centre, 4, Qt::white, QColor(0x20, 0x60, 0xE0));
    },
    // 14: lilac pin, head up; head down
    [](QPainter &p, bool checked) { pin(p, !checked); },
};

// Edges drawn smooth against nothing become either picture or magenta: the
// check box knows only one transparent colour, and blends with magenta
// would show as a pink fringe on any other background.
QImage onMagenta(const QImage &drawn)
{
    QImage cellImage(drawn.size(), QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            cellImage.setPixel(x, y, qAlpha(pixel) >= 128 ? (pixel | 0xFF000000) : magenta);
        }
    }
    return cellImage;
}

// The looks are drawn in the 18 × 18 grid; `scale` only refines it.
QImage drawCell(const Look &look, bool checked, int scale)
{
    QImage drawn(cell * scale, cell * scale, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    look(painter, checked);
    painter.end();
    return onMagenta(drawn);
}

// Disabled: the same picture, colour drained and faded toward light grey.
QImage greyed(const QImage &enabled)
{
    QImage result = enabled;
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = result.pixel(x, y);
            if (pixel == magenta)
                continue;
            const int grey = 0x60 + qGray(pixel) * 0x80 / 0xFF;
            result.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
    return result;
}

QImage drawStrip(int scale)
{
    constexpr int lookCount = static_cast<int>(std::size(looks));
    const int side = cell * scale;
    QImage strip(side * 4 * lookCount, side, QImage::Format_RGB32);
    strip.fill(magenta);
    QPainter painter(&strip);
    for (int s = 0; s < lookCount; ++s) {
        for (const bool checked : {false, true}) {
            const QImage enabled = drawCell(looks[s], checked, scale);
            const int index = 4 * s + (checked ? 1 : 0);
            painter.drawImage(index * side, 0, enabled);
            painter.drawImage((index + 2) * side, 0, greyed(enabled));
        }
    }
    return strip;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QString once = QString::fromLocal8Bit(argv[1]);
    QString twice = once;
    twice.insert(
        twice.endsWith(QLatin1String(".png")) ? twice.size() - 4 : twice.size(), QStringLiteral("@2x"));
    for (const auto &[scale, file] : {std::pair {1, once}, std::pair {2, twice}}) {
        if (!drawStrip(scale).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
