#include "ShapeRuns.h"

QList<QRect> shapeRuns(const QImage &picture, QPoint origin)
{
    QList<QRect> runs;
    if (picture.isNull())
        return runs;
    // Premultiplying makes every fully transparent pixel the same value.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = image.pixel(0, 0);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x = 0;
        while (x < width) {
            while (x < width && line[x] == key)
                ++x;
            if (x == width)
                break;
            const int begin = x;
            while (x < width && line[x] != key)
                ++x;
            runs.append(QRect(origin.x() + begin, origin.y() + y, x - begin, 1));
        }
    }
    return runs;
}

QRegion shapeRegion(const QList<QRect> &runs)
{
    // The runs come sorted by row and then column, one pixel high, and never
    // touch within a row: the banded form QRegion takes as it is.
    QRegion region;
    region.setRects(runs.constData(), static_cast<int>(runs.size()));
    return region;
}
