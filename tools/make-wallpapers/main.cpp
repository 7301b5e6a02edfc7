// Makes the sample wallpapers, one of each picture type the program reads:
// small tiles in dark, quiet tones close to each other, so that light text
// stays readable over them. Every file is read back through the program's
// own readers before the tool reports success.

#include "EmfRecords.h"
#include "EmfWriter.h"
#include "GdiConstants.h"
#include "GifWriter.h"
#include "JpegWriter.h"
#include "LittleEndianWriter.h"
#include "PictureRegistry.h"
#include "StandardPictureReaders.h"
#include "WmfRecords.h"
#include "WmfWriter.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QtMath>

#include <cstdio>

namespace {

using W = LittleEndianWriter;

// Encodes an image in memory with Qt's own writer for the given format. Success is judged by the
// caller: main stops on an empty result and reads every saved file back through the program's
// readers.
QByteArray withQtWriter(const QImage &image, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return data;
}

// A chain of benzene rings: each ring's bonds meet the next tile's.
QByteArray bondsGif()
{
    // Corner 0 points straight up and corner 3 straight down: with centre (24, 24) and radius 11
    // they land at (24, 13) and (24, 35), and corners 2 and 4 at about (33.5, 29.5) and (14.5,
    // 29.5).
    constexpr int Side = 48;
    constexpr QPointF Centre(24, 24);
    constexpr qreal Radius = 11;
    QImage tile(Side, Side, QImage::Format_RGB32);
    tile.fill(QColor(38, 64, 58));
    QPainter painter(&tile);
    painter.setPen(QPen(QColor(58, 92, 82), 2));
    QPolygonF ring;
    for (int corner = 0; corner < 6; ++corner) {
        const qreal angle = qDegreesToRadians(-90.0 + 60 * corner);
        ring << Centre + QPointF(Radius * std::cos(angle), Radius * std::sin(angle));
    }
    painter.drawPolygon(ring);
    painter.drawEllipse(Centre, 6, 6);
    // Both vertical bonds run along x = 24 and both side bonds along y = 29.5, so each bond meets
    // the matching bond of the neighbouring tile.
    painter.drawLine(ring[0], QPointF(ring[0].x(), 0));
    painter.drawLine(ring[3], QPointF(ring[3].x(), Side));
    painter.drawLine(ring[2], QPointF(Side, ring[2].y()));
    painter.drawLine(ring[4], QPointF(0, ring[4].y()));
    painter.end();
    // GIF stores palette indexes, so the tile becomes an 8-bit indexed image before it is written.
    return GifWriter().write(tile.convertToFormat(QImage::Format_Indexed8));
}

// Threads of slightly different shades crossing, with a little grain.
QByteArray linenJpeg()
{
    constexpr int Side = 128;
    // A fixed seed makes every run give the same bytes.
    QRandomGenerator random(20240611);
    QList<int> rows, columns;
    for (int i = 0; i < Side; ++i) {
        // The upper end of bounded is exclusive, so each row and column gets an offset from -5 to
        // 5.
        rows << random.bounded(-5, 6);
        columns << random.bounded(-5, 6);
    }
    QImage tile(Side, Side, QImage::Format_RGB32);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // With grain from -2 to 2, shade stays within -12 to 12, so red runs 34 to 58, green
            // 46 to 70 and blue 40 to 64, always valid channel values.
            const int shade = rows[y] + columns[x] + random.bounded(-2, 3);
            tile.setPixel(x, y, qRgb(46 + shade, 58 + shade, 52 + shade));
        }
    }
    return writeJpeg(tile, JpegColors::Rgb, 80);
}

// A basket weave of two close blues, in 8-bit colour.
QByteArray weaveBmp()
{
    constexpr int Side = 32, Block = 8;
    QImage tile(Side, Side, QImage::Format_Indexed8);
    tile.setColorTable({qRgb(40, 47, 64), qRgb(50, 59, 78), qRgb(57, 67, 88)});
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // The 8 by 8 blocks alternate like a chessboard; in blocks where across is set the
            // stripes follow y and run horizontally, elsewhere they run vertically.
            const bool across = ((x / Block) + (y / Block)) % 2;
            const int stripe = across ? y % 4 : x % 4;
            // Of every four stripes the first takes the darkest colour, the last the lightest, the
            // middle two the middle one. For example, x = 9, y = 2 lies in block (1, 0), an across
            // block, so stripe 2 gives colour 1.
            tile.setPixel(x, y, stripe == 0 ? 0 : (stripe == 3 ? 2 : 1));
        }
    }
    return withQtWriter(tile, "bmp");
}

// A faint atom on a transparent tile: the window's own colour shows round it.
QByteArray atomIco()
{
    constexpr int Side = 32;
    QImage tile(Side, Side, QImage::Format_ARGB32);
    // Pixels outside the drawing stay fully transparent, and the strokes below carry alpha 70 and
    // the nucleus 110.
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(Side / 2.0, Side / 2.0);
    painter.setPen(QPen(QColor(170, 190, 180, 70), 1.2));
    // Three orbits at 0, 60 and 120 degrees. A long radius of 12 keeps them inside the 16-pixel
    // half side.
    for (int orbit = 0; orbit < 3; ++orbit) {
        painter.drawEllipse(QPointF(0, 0), 12, 4.5);
        painter.rotate(60);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(190, 205, 195, 110));
    painter.drawEllipse(QPointF(0, 0), 2.5, 2.5);
    painter.end();
    return withQtWriter(tile, "ico");
}

// A WMF LOGBRUSH: style, colour, and a hatch that a solid brush ignores.
QByteArray wmfSolidBrush(QColor color)
{
    return W().u16(Gdi::BS_SOLID).u32(Gdi::colorRef(color)).u16(0).data();
}

// A WMF LOGPEN stores its width as a point, of which only x counts, hence the zero.
QByteArray wmfPen(quint16 style, qint16 width, QColor color)
{
    return W().u16(style).s16(width).s16(0).u32(Gdi::colorRef(color)).data();
}

// A WMF LOGFONT: height, width, escapement, orientation and weight, then eight one-byte fields
// left at zero, then the face name with its terminating zero. A negative height asks for that
// character height rather than cell height.
QByteArray wmfFont(qint16 height, qint16 weight)
{
    return W().s16(height).s16(0).s16(0).s16(0).s16(weight).u32(0).u32(0).bytes("Arial").u8(0).data();
}

QByteArray wmfTextOut(QPoint at, const QByteArray &text)
{
    // META_TEXTOUT puts the string, padded to an even length, before its position, and gives y
    // before x.
    return W().u16(quint16(text.size())).bytes(text).pad(2).s16(qint16(at.y())).s16(qint16(at.x())).data();
}

// The first four elements as tiles of a periodic table, drawn in twips.
QByteArray tilesWmf()
{
    // Side is one inch in twips. Each of the four tiles is a quarter of the picture with a 50-twip
    // margin all round.
    constexpr int Side = 1440, Tile = Side / 2, Inset = 50;
    WmfWriter wmf(QRect(0, 0, Side, Side), 1440);
    wmf.add(Wmf::META_SETMAPMODE, W().u16(Gdi::MM_ANISOTROPIC).data());
    wmf.add(Wmf::META_SETWINDOWORG, W().s16(0).s16(0).data());
    wmf.add(Wmf::META_SETWINDOWEXT, W().s16(Side).s16(Side).data());
    // With no object deleted, each new WMF object takes the lowest free index, so these six get
    // the indexes 0 to 5 noted beside them, which select() uses.
    wmf.add(Wmf::META_CREATEBRUSHINDIRECT, wmfSolidBrush(QColor(40, 50, 58))); // 0
    wmf.add(Wmf::META_CREATEPENINDIRECT, wmfPen(Gdi::PS_NULL, 0, Qt::black)); // 1
    wmf.add(Wmf::META_CREATEBRUSHINDIRECT, wmfSolidBrush(QColor(48, 60, 70))); // 2
    wmf.add(Wmf::META_CREATEPENINDIRECT, wmfPen(Gdi::PS_SOLID, 20, QColor(60, 75, 87))); // 3
    wmf.add(Wmf::META_CREATEFONTINDIRECT, wmfFont(-330, 700)); // 4
    wmf.add(Wmf::META_CREATEFONTINDIRECT, wmfFont(-150, 400)); // 5
    const auto select = [&wmf](quint16 object) { wmf.add(Wmf::META_SELECTOBJECT, W().u16(object).data()); };
    select(0);
    select(1);
    // META_RECTANGLE lists bottom, right, top, left. The background reaches one unit past every
    // edge so that, drawn with the null pen, no edge row or column is left out.
    wmf.add(Wmf::META_RECTANGLE, W().s16(Side + 1).s16(Side + 1).s16(-1).s16(-1).data());
    select(2);
    select(3);
    // Transparent background mode keeps the text from painting boxes over the tiles.
    wmf.add(Wmf::META_SETBKMODE, W().u16(Gdi::TRANSPARENT).data());
    wmf.add(Wmf::META_SETTEXTCOLOR, W().u32(Gdi::colorRef(QColor(78, 96, 110))).data());
    const QByteArray symbols[] = {"H", "He", "Li", "Be"};
    for (int i = 0; i < 4; ++i) {
        // For i = 1 this gives left 770, top 50, right 1389 and bottom 669: column 1, row 0,
        // shrunk by the inset.
        const QRect tile =
            QRect((i % 2) * Tile, (i / 2) * Tile, Tile, Tile).adjusted(Inset, Inset, -Inset, -Inset);
        // The first two values size the rounded corners; the edges follow in reverse order, as for
        // META_RECTANGLE.
        wmf.add(Wmf::META_ROUNDRECT,
            W().s16(120)
                .s16(120)
                .s16(qint16(tile.bottom()))
                .s16(qint16(tile.right()))
                .s16(qint16(tile.top()))
                .s16(qint16(tile.left()))
                .data());
        // Font and alignment are chosen again on each pass because the number drawn at the end of
        // the previous pass left the small font and top-left alignment selected.
        select(4);
        wmf.add(Wmf::META_SETTEXTALIGN, W().u16(Gdi::TA_CENTER | Gdi::TA_BASELINE).data());
        // The symbol's baseline is centred 130 twips below the tile's middle: for i = 1, at (1079,
        // 489).
        wmf.add(Wmf::META_TEXTOUT, wmfTextOut(tile.center() + QPoint(0, 130), symbols[i]));
        select(5);
        wmf.add(Wmf::META_SETTEXTALIGN, W().u16(Gdi::TA_LEFT | Gdi::TA_TOP).data());
        wmf.add(Wmf::META_TEXTOUT, wmfTextOut(tile.topLeft() + QPoint(70, 50), QByteArray::number(i + 1)));
    }
    // Six matches the objects created above, indexes 0 to 5.
    return wmf.finish(6);
}

// Right and bottom are left plus width and top plus height, one past QRect's right() and bottom():
// QRect(14, 44, 100, 40) becomes 14, 44, 114, 84.
QByteArray emfBox(QRect box)
{
    return W()
        .s32(box.left())
        .s32(box.top())
        .s32(box.left() + box.width())
        .s32(box.top() + box.height())
        .data();
}

// Electrons on their orbits round a nucleus.
QByteArray orbitsEmf()
{
    constexpr int Side = 128;
    EmfWriter emf(QRect(0, 0, Side, Side));
    // Created objects are named by the index given at creation. Stock objects are selected by
    // ORing StockObjectFlag into their number.
    const auto select = [&emf](quint32 object) { emf.add(Emf::EMR_SELECTOBJECT, W().u32(object).data()); };
    const auto brush = [&emf, &select](quint32 index, QColor color) {
        emf.add(Emf::EMR_CREATEBRUSHINDIRECT,
            W().u32(index).u32(Gdi::BS_SOLID).u32(Gdi::colorRef(color)).u32(0).data());
        select(index);
    };
    brush(1, QColor(36, 48, 60));
    select(Gdi::StockObjectFlag | Gdi::NULL_PEN);
    // This covers -1 to 129, past every edge, so the background drawn with the null pen leaves no
    // unfilled border.
    emf.add(Emf::EMR_RECTANGLE, emfBox(QRect(-1, -1, Side + 2, Side + 2)));
    emf.add(Emf::EMR_CREATEPEN,
        W().u32(2).u32(Gdi::PS_SOLID).s32(2).s32(0).u32(Gdi::colorRef(QColor(54, 70, 86))).data());
    select(2);
    // A null brush leaves the orbits unfilled, so they cross without hiding one another.
    select(Gdi::StockObjectFlag | Gdi::NULL_BRUSH);
    for (const QRect orbit : {QRect(14, 44, 100, 40), QRect(44, 14, 40, 100), QRect(30, 30, 68, 68)})
        emf.add(Emf::EMR_ELLIPSE, emfBox(orbit));
    select(Gdi::StockObjectFlag | Gdi::NULL_PEN);
    brush(3, QColor(66, 86, 104));
    // Each electron sits at an orbit's end: (14, 64) on the left of the wide orbit, (98, 64) on
    // the right of the circle, and (64, 14) and (64, 114) at the top and bottom of the tall one.
    for (const QPoint electron : {QPoint(14, 64), QPoint(64, 14), QPoint(98, 64), QPoint(64, 114)})
        emf.add(Emf::EMR_ELLIPSE, emfBox(QRect(electron - QPoint(4, 4), QSize(8, 8))));
    brush(4, QColor(72, 94, 112));
    emf.add(Emf::EMR_ELLIPSE, emfBox(QRect(57, 57, 14, 14)));
    // Five covers index 0 and the four objects created, 1 to 4.
    return emf.finish(5);
}

// Pairs an output name with the function that makes its bytes. The name's ending decides which
// reader reads it back.
struct Wallpaper
{
    const char *fileName;
    QByteArray (*make)();
};

const Wallpaper Wallpapers[] = {
    {"bonds.gif", bondsGif},
    {"linen.jpg", linenJpeg},
    {"weave.bmp", weaveBmp},
    {"atom.ico", atomIco},
    {"tiles.wmf", tilesWmf},
    {"orbits.emf", orbitsEmf},
};

// QSaveFile replaces the target only on commit, so a failed write leaves any earlier file as it
// was. A short write also counts as a failure.
bool save(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        std::fprintf(stderr, "make-wallpapers: cannot write %s: %s\n", qPrintable(path),
            qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing text needs a platform, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The first argument, when given, names the output folder. Otherwise the folder set at build
    // time is used.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZEMBREL_WALLPAPER_DIR));
    // mkpath also succeeds when the folder already exists, and it makes any missing parents.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make-wallpapers: cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    PictureRegistry readers;
    registerStandardPictureReaders(readers);
    for (const Wallpaper &wallpaper : Wallpapers) {
        const QString path = folder.filePath(QString::fromLatin1(wallpaper.fileName));
        const QByteArray data = wallpaper.make();
        // An empty result stops the run with status 1 and prints no message. Only a failed save
        // prints its reason.
        if (data.isEmpty() || !save(path, data))
            return 1;
        // Reading the saved file rather than the bytes in memory checks what reached the disk. The
        // first failure ends the run, and later wallpapers are not made.
        const PictureResult check = readers.readFile(path);
        if (!check.isOk()) {
            std::fprintf(stderr, "make-wallpapers: %s does not read back: %s\n", qPrintable(path),
                qPrintable(check.error()));
            return 1;
        }
        std::printf("%s: %lld bytes, %d x %d pixels\n", qPrintable(path), qint64(data.size()),
            check.image().width(), check.image().height());
    }
    return 0;
}
