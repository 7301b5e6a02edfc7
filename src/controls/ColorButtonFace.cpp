/*
 * Renders a colour button's face as an opaque image filled with a dark shade of the base colour.
 * drawDome paints ever smaller ellipses over it that lighten step by step toward white, and a down
 * face adds drawHollow's ellipses, shrinking toward the lower right inside a tenth margin.
 * Placement is in button pixels; the image's device pixel ratio makes the painter scale it to
 * device pixels.
 */
#include "ColorButtonFace.h"

#include <QPainter>
#include <QtMath>
#include <cmath>

QColor blendColor(const QColor &from, const QColor &toward, int step, int steps)
{
    const auto channel = [step, steps](int b, int a) {
        // Truncated toward zero: from 100 toward 255 at step 3 of 6 gives 3 × 155 ÷ 6 + 100 =
        // 177.5, so 177.
        return static_cast<int>(static_cast<double>(step) * (a - b) / steps + b);
    };
    return QColor(channel(from.red(), toward.red()), channel(from.green(), toward.green()),
        channel(from.blue(), toward.blue()));
}

QColor colorButtonDarkShade(const QColor &base)
{
    // Step 2 of 5 toward black keeps 60 %: 255 becomes 153.
    return blendColor(base, Qt::black, 2, 5);
}

namespace {

int trunc(double value)
{
    return static_cast<int>(value);
}

int radius(int w, int h)
{
    // Half the diagonal, from halved sides: 40 × 30 gives √(400 + 225) = 25.
    return trunc(std::sqrt(static_cast<double>((w / 2) * (w / 2) + (h / 2) * (h / 2))));
}

void fillEllipse(QPainter &painter, int x1, int y1, int x2, int y2, const QColor &color)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    painter.setBrush(color);
    painter.drawEllipse(QRectF(x1, y1, x2 - x1, y2 - y1));
}

// Ellipses shrinking from the whole face toward (w/5, h/5). A down face stops
// once the ellipses have moved three tenths in, leaving a rim for the hollow.
void drawDome(QPainter &painter, int w, int h, const QColor &dark, bool down)
{
    const int r = radius(w, h);
    // With steps at 1.2 r, the last ellipse, at step r, is blended five sixths of the way and is
    // never pure white.
    const int steps = trunc(1.2 * r);
    const int sx = w / 5;
    const int sy = h / 5;
    for (int i = 0; i <= r; ++i) {
        const int x1 = trunc(static_cast<double>(sx) * i / r);
        const int y1 = trunc(static_cast<double>(sy) * i / r);
        const int x2 = trunc(w - static_cast<double>(w - sx) * i / r);
        const int y2 = trunc(h - static_cast<double>(h - sy) * i / r);
        fillEllipse(painter, x1, y1, x2, y2, blendColor(dark, Qt::white, i, steps));
        if (down && x1 > 3 * (w / 10) && y1 > 3 * (h / 10))
            break;
    }
}

// Ellipses shrinking inside the tenth margins toward the lower right.
void drawHollow(QPainter &painter, int w, int h, const QColor &dark)
{
    const int mx = w / 10;
    const int my = h / 10;
    const int d = w - 2 * mx;
    const int e = h - 2 * my;
    const int sx = d / 5;
    const int sy = e / 5;
    const int r = radius(d, e);
    if (r == 0)
        return;
    const int steps = trunc(1.2 * r);
    for (int i = 0; i <= r; ++i) {
        // Both corners meet at the lower right. For 40 × 30 the margins are 4 and 3, d is 32, e is
        // 24 and r is 20, and step 20 gives x1 = x2 = 30 and y1 = y2 = 23.
        const int x1 = trunc(static_cast<double>(d - sx) * i / r) + mx;
        const int y1 = trunc(static_cast<double>(e - sy) * i / r) + my;
        const int x2 = mx + d - trunc(static_cast<double>(sx) * i / r);
        const int y2 = my + e - trunc(static_cast<double>(sy) * i / r);
        fillEllipse(painter, x1, y1, x2, y2, blendColor(dark, Qt::white, i, steps));
    }
}

} // namespace

QImage renderColorButtonFace(QSize size, const QColor &base, bool down, qreal devicePixelRatio)
{
    if (size.isEmpty())
        return {};
    const QColor dark = colorButtonDarkShade(base);
    QImage face(qCeil(size.width() * devicePixelRatio), qCeil(size.height() * devicePixelRatio),
        QImage::Format_RGB32);
    face.setDevicePixelRatio(devicePixelRatio);
    face.fill(dark);
    // Below 2 × 2 the radius is 0 and the gradients have no steps: the dark
    // shade alone is the face.
    if (radius(size.width(), size.height()) == 0)
        return face;
    QPainter painter(&face);
    painter.setPen(Qt::NoPen);
    drawDome(painter, size.width(), size.height(), dark, down);
    if (down)
        drawHollow(painter, size.width(), size.height(), dark);
    return face;
}
