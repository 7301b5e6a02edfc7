/*
 * Cuts the check box strip resources into square cells once, on first use, and keeps them in a
 * function-local static that replaceStrip() overwrites in place. The double-size strip is kept
 * only when it has exactly twice the cell size and the same number of cells; otherwise it is
 * emptied. Also keeps one shared paint buffer that only grows.
 */
#include "dxfRes.h"

#include "FinerDrawing.h"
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
    // A picture narrower than one look of four cells yields an empty strip with cell size 0.
    if (picture.isNull() || side <= 0 || picture.width() < 4 * side)
        return strip;
    // Width beyond whole looks is dropped: height 13 and width 110 give 110 / 52 = 2 looks, 8
    // cells, and 6 unused pixels.
    const int looks = picture.width() / (4 * side);
    strip.cellSize = side;
    for (int n = 0; n < 4 * looks; ++n)
        strip.cells.append(withTransparentKey(picture.copy(n * side, 0, side, side)));
    return strip;
}

struct Strips
{
    Strip once;
    Strip twice; ///< empty unless it matches `once` cell for cell
};

Strips cutStrips(const QImage &once, const QImage &twice)
{
    Strips strips {cutStrip(once), cutStrip(twice)};
    // An empty plain strip has cell size 0, so any non-empty finer strip fails this test and is
    // dropped too.
    if (strips.twice.cellSize != 2 * strips.once.cellSize ||
        strips.twice.cells.size() != strips.once.cells.size())
        strips.twice = {};
    return strips;
}

Strips &theStrips()
{
    static Strips strips = cutStrips(PixelPicture::fromResource(QStringLiteral(":/controls/checkbox")),
        PixelPicture::fromResource(QStringLiteral(":/controls/checkbox@2x")));
    return strips;
}

} // namespace

namespace dxfRes {

int lookCount()
{
    return static_cast<int>(theStrips().once.cells.size() / 4);
}

int cellSize()
{
    return theStrips().once.cellSize;
}

QImage cell(int style, CellKind kind, qreal devicePixelRatio)
{
    if (style < 1 || style > lookCount())
        return {};
    // Style 2, Checked gives index 4 × 1 + 1 = 5.
    const qsizetype index = 4 * (style - 1) + kind;
    const Strips &strips = theStrips();
    if (devicePixelRatio <= 1 || strips.twice.cells.isEmpty())
        return strips.once.cells.at(index);
    const int side = strips.once.cellSize;
    return finerDrawingFor(strips.twice.cells.at(index), QSize(side, side), devicePixelRatio);
}

void replaceStrip(const QImage &strip, const QImage &finer)
{
    theStrips() = cutStrips(strip, finer);
}

QImage &paintBuffer(QSize size, qreal dpr)
{
    static QImage buffer;
    const QSize device(qCeil(size.width() * dpr), qCeil(size.height() * dpr));
    // A change of ratio starts again at the exact device size, 75 × 30 for 50 × 20 at 1.5.
    if (buffer.isNull() || buffer.devicePixelRatio() != dpr) {
        buffer = QImage(device, QImage::Format_ARGB32_Premultiplied);
    } else if (buffer.width() < device.width() || buffer.height() < device.height()) {
        buffer = QImage(device.expandedTo(buffer.size()), QImage::Format_ARGB32_Premultiplied);
    }
    buffer.setDevicePixelRatio(dpr);
    return buffer;
}

} // namespace dxfRes
