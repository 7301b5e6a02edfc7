#include "dxfRes.h"

#include "PixelPicture.h"
#include "TransparentKey.h"

#include <QList>
#include <QtMath>

namespace {

struct Strip
{
    int cellSize = 0;
    QList<QImage> cells;
};

Strip cutStrip(const QImage &picture)
{
    Strip strip;
    const int side = picture.height();
    if (picture.isNull() || side <= 0 || picture.width() < 4 * side)
        return strip;
    const int looks = picture.width() / (4 * side);
    strip.cellSize = side;
    for (int n = 0; n < 4 * looks; ++n)
        strip.cells.append(withTransparentKey(picture.copy(n * side, 0, side, side)));
    return strip;
}

Strip &theStrip()
{
    static Strip strip = cutStrip(PixelPicture::fromResource(QStringLiteral(":/controls/checkbox")));
    return strip;
}

} // namespace

namespace dxfRes {

int lookCount()
{
    return static_cast<int>(theStrip().cells.size() / 4);
}

int cellSize()
{
    return theStrip().cellSize;
}

QImage cell(int style, CellKind kind)
{
    if (style < 1 || style > lookCount())
        return {};
    return theStrip().cells.at(4 * (style - 1) + kind);
}

void replaceStrip(const QImage &strip)
{
    theStrip() = cutStrip(strip);
}

QImage &paintBuffer(QSize size, qreal dpr)
{
    static QImage buffer;
    const QSize device(qCeil(size.width() * dpr), qCeil(size.height() * dpr));
    if (buffer.isNull() || buffer.devicePixelRatio() != dpr) {
        buffer = QImage(device, QImage::Format_ARGB32_Premultiplied);
    } else if (buffer.width() < device.width() || buffer.height() < device.height()) {
        buffer = QImage(device.expandedTo(buffer.size()), QImage::Format_ARGB32_Premultiplied);
    }
    buffer.setDevicePixelRatio(dpr);
    return buffer;
}

} // namespace dxfRes
