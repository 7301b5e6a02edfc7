// Draws every picture the program shows and the resource list that names
// them. The pictures are kept in the repository; run this again after
// changing a drawing and commit what it writes.

#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QTextStream>
#include <QtMath>

#include <algorithm>
#include <array>

namespace {

const QColor kGreen(0, 128, 0);
const QColor kYellow(255, 255, 0);
const QColor kNavy(0, 0, 128);
// Dark enough to read against the green option bar and the grey panels.
const QColor kOutline(20, 28, 40);
const QColor kTickDark(0, 80, 0);
const QColor kTickLight(40, 190, 40);
// The name board's background: the shaped window drops every pixel of the
// top-left pixel's colour.
const QColor kKey(255, 0, 255);

QFont boldFont(qreal pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(pixels));
    font.setBold(true);
    return font;
}

// Glyph outlines centred on their ink, not on the font's line box, so short
// texts sit where the eye expects them.
QPainterPath centredText(const QString &text, const QFont &font, QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    path.translate(centre - path.boundingRect().center());
    return path;
}

void fillOutlined(
    QPainter &p, const QPainterPath &path, const QColor &face, const QColor &edge, qreal edgeWidth = 1.0)
{
    p.save();
    p.setPen(QPen(edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(face);
    p.drawPath(path);
    p.restore();
}

// A stroke with a darker rim: the wide dark pen first, the light one over it.
void strokeRimmed(QPainter &p, const QPainterPath &path, const QColor &rim, qreal rimWidth,
    const QColor &core, qreal coreWidth)
{
    p.strokePath(path, QPen(rim, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(path, QPen(core, coreWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Text with a halo, readable on any background.
void haloText(QPainter &p, const QPainterPath &text, const QColor &face, const QColor &halo, qreal haloWidth)
{
    p.strokePath(text, QPen(halo, 2 * haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(text, face);
}

QPainterPath rectPath(const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

QPainterPath starPath(QPointF centre, qreal outer, qreal inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * i);
        const QPointF point = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

QPainterPath gearPath(QPointF centre, int teeth, qreal outer, qreal root, qreal hole)
{
    const qreal step = 360.0 / teeth;
    const auto at = [&](qreal radius, qreal degrees) {
        const qreal angle = qDegreesToRadians(degrees);
        return centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    };
    QPainterPath path;
    path.moveTo(at(root, -0.3 * step));
    for (int i = 0; i < teeth; ++i) {
        const qreal mid = i * step;
        path.lineTo(at(root, mid - 0.3 * step));
        path.lineTo(at(outer, mid - 0.17 * step));
        path.lineTo(at(outer, mid + 0.17 * step));
        path.lineTo(at(root, mid + 0.3 * step));
    }
    path.closeSubpath();
    path.addEllipse(centre, hole, hole);
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

// The program icon: a periodic-table tile in the program's colours. Small
// sizes drop the atomic number and the name, which would only blur.
void drawIcon(QPainter &p, QSize size)
{
    const qreal s = size.width();
    const qreal u = s / 32.0;
    // The edge and the frame are whole pixels wide and lie on whole pixels
    // at every size, or the small icons blur them into olive.
    const qreal line = std::max(1, qRound(u));
    const qreal frame = std::max(2, qRound(2 * u)) + line / 2;
    p.save();
    p.setPen(QPen(QColor(0, 64, 0), line));
    p.setBrush(kGreen);
    p.drawRoundedRect(QRectF(line / 2, line / 2, s - line, s - line), 4 * u, 4 * u);
    // The smallest keeps its room for the symbol instead of the frame.
    if (s >= 20) {
        p.setPen(QPen(kYellow, line));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(frame, frame, s - 2 * frame, s - 2 * frame), 2.5 * u, 2.5 * u);
    }

    const bool detailed = s >= 64;
    const bool named = s >= 128;
    const qreal symbolCentreY = named ? 0.5 * s : (detailed ? 0.57 * s : 0.52 * s);
    const QPainterPath symbol =
        centredText(QStringLiteral("Zb"), boldFont((named ? 0.4 : 0.5) * s), {0.5 * s, symbolCentreY});
    p.fillPath(symbol.translated(0.75 * u, 0.75 * u), QColor(0, 60, 0));
    p.fillPath(symbol, kYellow);
    p.setPen(kYellow);
    if (detailed) {
        p.setFont(boldFont(0.16 * s));
        p.drawText(
            QRectF(5 * u, 4.5 * u, s - 10 * u, 0.2 * s), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("118"));
    }
    if (named) {
        p.setFont(boldFont(0.12 * s));
        p.drawText(QRectF(4 * u, s - 9.5 * u, s - 8 * u, 0.14 * s), Qt::AlignHCenter | Qt::AlignTop,
            QStringLiteral("Zembrel"));
    }
    p.restore();
}

// Zembrel: a round-bottom flask with a face, drawn on a 32 x 32 grid and
// scaled, so the name board can show it at its own size.
void drawMascot(QPainter &p, QSize size)
{
    p.save();
    p.scale(size.width() / 32.0, size.height() / 32.0);
    QPainterPath body;
    body.addEllipse(QPointF(16, 20.5), 10.5, 10.5);
    QPainterPath neck;
    neck.addRect(QRectF(12.5, 3.5, 7, 9));
    QPainterPath lip;
    lip.addRoundedRect(QRectF(11, 1.5, 10, 3), 1.2, 1.2);
    const QPainterPath flask = body.united(neck).united(lip);
    p.fillPath(flask, QColor(225, 242, 255));

    QPainterPath below;
    below.moveTo(4, 16.5);
    below.cubicTo(9, 14.8, 12, 18.2, 16, 16.5);
    below.cubicTo(20, 14.8, 23, 18.2, 28, 16.5);
    below.lineTo(28, 32);
    below.lineTo(4, 32);
    below.closeSubpath();
    p.fillPath(body.intersected(below), QColor(70, 200, 70));

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(8.5, 13, 15, 15), 105 * 16, 55 * 16);
    p.setPen(QPen(QColor(40, 120, 40), 0.8));
    p.setBrush(QColor(200, 245, 200));
    p.drawEllipse(QPointF(15.2, 9.5), 1.2, 1.2);
    p.drawEllipse(QPointF(17.3, 6.6), 0.8, 0.8);

    fillOutlined(p, flask, Qt::transparent, kOutline, 1.3);

    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(Qt::white);
    for (const qreal x : {12.3, 19.7})
        p.drawEllipse(QPointF(x, 20.8), 2.4, 2.6);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const qreal x : {12.8, 20.2})
        p.drawEllipse(QPointF(x, 21.3), 1.2, 1.3);
    p.setBrush(QColor(255, 140, 160, 200));
    for (const qreal x : {9.2, 22.8})
        p.drawEllipse(QPointF(x, 24.6), 1.4, 1.0);
    QPainterPath smile;
    smile.moveTo(13, 24.8);
    smile.quadTo(16, 28.2, 19, 24.8);
    p.strokePath(smile, QPen(kOutline, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.restore();
}

void drawTick(QPainter &p, QSize)
{
    fillOutlined(p, starPath({7.5, 7.5}, 6, 2.6), kYellow, QColor(190, 110, 0), 1.0);
    QPainterPath tick;
    tick.moveTo(6.5, 17.5);
    tick.lineTo(12.5, 24);
    tick.lineTo(26.5, 7.5);
    strokeRimmed(p, tick, kTickDark, 7.5, kTickLight, 4.5);
}

void drawCross(QPainter &p, QSize)
{
    QPainterPath cross;
    cross.moveTo(4, 4);
    cross.lineTo(12, 12);
    cross.moveTo(12, 4);
    cross.lineTo(4, 12);
    strokeRimmed(p, cross, QColor(110, 0, 0), 4.5, QColor(235, 40, 40), 2.5);
}

// The flat button pictures fill the 20 x 18 pixels inside the frame of a
// 24 x 22 button, so that the button shows them at their size; they are
// drawn in the button's coordinates. Half-pixel coordinates put their
// one-pixel lines on whole pixels.
void toButtonFace(QPainter &p)
{
    p.translate(-2, -2);
}

void drawResults(QPainter &p, QSize)
{
    toButtonFace(p);
    const QRectF sheet(3.5, 3.5, 17, 16);
    p.fillRect(sheet, Qt::white);
    p.fillRect(QRectF(3.5, 3.5, 17, 4), kYellow);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (const qreal y : {11.5, 15.5})
        p.drawLine(QPointF(4, y), QPointF(20, y));
    for (const qreal x : {9.5, 15.5})
        p.drawLine(QPointF(x, 4), QPointF(x, 19));
    p.setPen(QPen(kOutline, 1));
    p.drawLine(QPointF(4, 7.5), QPointF(20, 7.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(sheet);
}

void drawConfig(QPainter &p, QSize)
{
    toButtonFace(p);
    fillOutlined(p, gearPath({12, 11}, 8, 8.5, 6.3, 2.6), QColor(232, 232, 232), kOutline);
}

void drawHelp(QPainter &p, QSize)
{
    toButtonFace(p);
    fillOutlined(p, rectPath(QRectF(6.5, 4.5, 13, 15)), Qt::white, kOutline);
    fillOutlined(p, rectPath(QRectF(4.5, 2.5, 13, 15)), QColor(175, 208, 255), kOutline);
    p.setPen(QPen(QColor(60, 90, 170), 1));
    p.drawLine(QPointF(6.5, 3), QPointF(6.5, 17));
    p.fillPath(centredText(QStringLiteral("?"), boldFont(12), {12.2, 10}), kNavy);
}

void drawInfo(QPainter &p, QSize)
{
    toButtonFace(p);
    QPainterPath disc;
    disc.addEllipse(QPointF(12, 11), 8.5, 8.5);
    fillOutlined(p, disc, QColor(50, 120, 230), kOutline);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 6.6), 1.7, 1.7);
    p.drawRoundedRect(QRectF(10.5, 9.2, 3, 7.6), 0.8, 0.8);
}

void drawEmail(QPainter &p, QSize)
{
    p.setPen(QPen(QColor(40, 80, 200), 1));
    p.drawLine(QPointF(1, 3.5), QPointF(4, 3.5));
    p.drawLine(QPointF(0, 5.5), QPointF(4, 5.5));
    p.drawLine(QPointF(1, 7.5), QPointF(4, 7.5));
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 1.5, 10, 8));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(5.5, 1.5), QPointF(10.5, 6), QPointF(15.5, 1.5)}));
}

void drawGlobe(QPainter &p, QSize)
{
    QPainterPath globe;
    globe.addEllipse(QPointF(7.5, 7.5), 6.5, 6.5);
    p.fillPath(globe, QColor(60, 140, 230));
    QPainterPath land;
    land.addEllipse(QPointF(5, 5.5), 2.8, 2.2);
    land.addEllipse(QPointF(9.8, 10.2), 2.6, 2.6);
    land.addEllipse(QPointF(11.5, 4.5), 1.5, 1.2);
    p.fillPath(globe.intersected(land), QColor(80, 190, 70));
    p.setPen(QPen(QColor(230, 245, 255, 170), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7.5, 7.5), 2.8, 6.5);
    p.drawLine(QPointF(1, 7.5), QPointF(14, 7.5));
    fillOutlined(p, globe, Qt::transparent, QColor(0, 40, 110));
}

void drawOk(QPainter &p, QSize)
{
    QPainterPath check;
    check.moveTo(3, 8.5);
    check.lineTo(6.5, 12);
    check.lineTo(13, 4.5);
    strokeRimmed(p, check, kTickDark, 4.2, kTickLight, 2.2);
}

// An 8 x 8 cross of two-pixel strokes, set pixel by pixel so that it is the
// same in both directions and stays sharp. It fills the inside of the frame
// of the name board's 16 x 15 close button.
void drawClose(QPainter &p, QSize size)
{
    const QPoint origin((size.width() - 8) / 2, (size.height() - 8) / 2);
    for (int row = 0; row < 8; ++row) {
        const int fold = std::min(row, 7 - row);
        for (const int column : {fold, fold + 1, 6 - fold, 7 - fold})
            p.fillRect(QRect(origin + QPoint(column, row), QSize(1, 1)), Qt::black);
    }
}

// Places the controls of the name-entry window sit on; they must lie inside
// the shield.
constexpr std::array kBoardControls = {
    QRect(30, 134, 137, 21), // the name box
    QRect(165, 10, 16, 15), // the close button
};

QPainterPath shieldPath(const QRectF &r)
{
    const qreal corner = 12;
    const qreal shoulder = r.top() + 0.62 * r.height();
    const qreal cx = r.center().x();
    QPainterPath path;
    path.moveTo(r.left(), r.top() + corner);
    path.quadTo(r.topLeft(), QPointF(r.left() + corner, r.top()));
    path.lineTo(r.right() - corner, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + corner));
    path.lineTo(r.right(), shoulder);
    path.cubicTo(QPointF(r.right(), shoulder + 0.55 * (r.bottom() - shoulder)),
        QPointF(cx + 0.22 * r.width(), r.bottom() - 0.12 * (r.bottom() - shoulder)), QPointF(cx, r.bottom()));
    path.cubicTo(QPointF(cx - 0.22 * r.width(), r.bottom() - 0.12 * (r.bottom() - shoulder)),
        QPointF(r.left(), shoulder + 0.55 * (r.bottom() - shoulder)), QPointF(r.left(), shoulder));
    path.closeSubpath();
    return path;
}

// The board's outer edge, drawn hard on the grid of logical pixels: a blend
// of magenta and navy would be neither background nor board, and the window
// takes its outline from the 1x picture, so a finer drawing must not step
// inside or outside it.
QImage boardOutline(QSize size, const QRectF &outline)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillPath(shieldPath(outline), kNavy);
    return image;
}

void drawNameBoard(QPainter &p, QSize size)
{
    p.fillRect(QRect(QPoint(0, 0), size), kKey);
    const QRectF outline(8, 6, 184, 187.6);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(QPoint(0, 0), size), boardOutline(size, outline));
    p.restore();
    const QPainterPath face = shieldPath(outline.adjusted(2, 2, -2, -2));
    p.fillPath(face, QColor(214, 214, 214));

    p.save();
    p.setClipPath(face);
    p.fillRect(QRectF(0, 0, size.width(), 30), kNavy);
    p.restore();
    p.strokePath(shieldPath(outline.adjusted(5.5, 29.5, -5.5, -5.5)), QPen(QColor(255, 255, 255, 150), 1));

    p.save();
    p.translate(15, 11);
    drawIcon(p, QSize(16, 16));
    p.restore();
    p.setPen(Qt::white);
    p.setFont(boldFont(12));
    p.drawText(QRectF(37, 8, 120, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Add your name"));

    const QRectF closePlate = QRectF(kBoardControls[1]).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(120, 120, 150), 1));
    p.setBrush(QColor(228, 228, 228));
    p.drawRoundedRect(closePlate, 2, 2);

    haloText(p, centredText(QStringLiteral("Your name?"), boldFont(23), {100, 56}), kYellow, kNavy, 2.0);

    p.save();
    p.translate(76, 77);
    drawMascot(p, QSize(48, 48));
    p.restore();
}

struct Picture
{
    const char *file;
    QSize size;
    void (*draw)(QPainter &, QSize);
    // Opaque, on the key colour, and gives a window its outline.
    bool shapesWindow = false;
    // Also drawn at twice the size, as "<name>@2x.png", for screens of
    // higher density. The icons are a set of sizes of their own.
    bool twice = true;
};

const std::array kPictures = {
    Picture {"icon.png", {32, 32}, drawIcon, false, false},
    Picture {"icon-64.png", {64, 64}, drawIcon, false, false},
    Picture {"icon-128.png", {128, 128}, drawIcon, false, false},
    Picture {"mascot.png", {32, 32}, drawMascot},
    Picture {"tick.png", {32, 32}, drawTick},
    Picture {"cross.png", {16, 16}, drawCross},
    Picture {"results.png", {20, 18}, drawResults},
    Picture {"config.png", {20, 18}, drawConfig},
    Picture {"help.png", {20, 18}, drawHelp},
    Picture {"info.png", {20, 18}, drawInfo},
    Picture {"email.png", {16, 10}, drawEmail},
    Picture {"globe.png", {15, 15}, drawGlobe},
    Picture {"ok.png", {16, 16}, drawOk},
    Picture {"nameboard.png", {200, 200}, drawNameBoard, true},
    Picture {"close.png", {12, 11}, drawClose},
};

// The menu's icon in the sizes desktops ask the icon theme for.
constexpr std::array kMenuIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The drawings work in logical pixels; `scale` only refines the grid.
QImage render(const Picture &picture, int scale = 1)
{
    QImage image(picture.size * scale,
        picture.shapesWindow ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    picture.draw(p, picture.size);
    return image;
}

QString twiceName(const char *file)
{
    QString name = QString::fromLatin1(file);
    return name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
}

bool isKey(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == image.pixel(0, 0);
}

// Counts the one-pixel-high runs the shaped window is built from; a run still
// open at the right edge is not closed by a key pixel and would be lost.
struct RunCount
{
    int closed = 0;
    int openAtEdge = 0;
};

RunCount countRuns(const QImage &image)
{
    RunCount count;
    for (int y = 0; y < image.height(); ++y) {
        bool inRun = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool key = isKey(image, x, y);
            if (inRun && key)
                ++count.closed;
            inRun = !key;
        }
        if (inRun)
            ++count.openAtEdge;
    }
    return count;
}

bool covers(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isKey(image, x, y))
                return false;
    return true;
}

bool checkShape(const QImage &image, const char *file, QTextStream &out)
{
    const RunCount runs = countRuns(image);
    out << file << ": " << runs.closed << " one-pixel-high runs\n";
    bool sound = runs.openAtEdge == 0;
    if (!sound)
        out << file << ": " << runs.openAtEdge << " rows end in a run at the right edge\n";
    for (const QRect &area : kBoardControls) {
        if (!covers(image, area)) {
            out << file << ": the board does not cover " << area.x() << "," << area.y() << " " << area.width()
                << "x" << area.height() << "\n";
            sound = false;
        }
    }
    return sound;
}

// The finer drawing of a window's outline must keep exactly the 1x
// picture's key pixels, each now four.
bool checkTwiceShape(const QImage &once, const QImage &twice, const QString &file, QTextStream &out)
{
    for (int y = 0; y < twice.height(); ++y) {
        for (int x = 0; x < twice.width(); ++x) {
            if (isKey(twice, x, y) != isKey(once, x / 2, y / 2)) {
                out << file << ": the outline differs from the 1x picture's at " << x << "," << y << "\n";
                return false;
            }
        }
    }
    return true;
}

bool saveImage(const QImage &image, const QString &fileName)
{
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

// Every picture enlarged without smoothing, once over a checkerboard that
// shows its transparency and once on the program's green, with its real size
// beside them.
struct Drawn
{
    QString file;
    QImage image;
};

QImage contactSheet(const QList<Drawn> &drawn)
{
    constexpr int sheetWidth = 1400;
    constexpr int gap = 16;
    constexpr int labelHeight = 20;
    const auto scaleOf = [](const QImage &image) {
        return std::clamp(400 / std::max(image.width(), image.height()), 1, 8);
    };
    const auto cellSize = [&](const QImage &image) {
        const QSize big = image.size() * scaleOf(image);
        return QSize(2 * big.width() + image.width() + 4 * gap, big.height() + labelHeight + gap);
    };

    QList<QPoint> places;
    int x = gap;
    int y = gap;
    int rowHeight = 0;
    for (const Drawn &picture : drawn) {
        const QSize cell = cellSize(picture.image);
        if (x + cell.width() > sheetWidth && x > gap) {
            x = gap;
            y += rowHeight;
            rowHeight = 0;
        }
        places.append(QPoint(x, y));
        x += cell.width();
        rowHeight = std::max(rowHeight, cell.height());
    }

    QImage sheet(sheetWidth, y + rowHeight, QImage::Format_RGB32);
    sheet.fill(QColor(250, 250, 250));
    QPainter p(&sheet);
    p.setFont(boldFont(13));
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        const QImage &image = drawn[i].image;
        const QSize big = image.size() * scaleOf(image);
        const QPoint at = places[i];
        p.setPen(Qt::black);
        p.drawText(at + QPoint(0, 14),
            QStringLiteral("%1  %2 x %3").arg(drawn[i].file).arg(image.width()).arg(image.height()));
        const QRect checkerArea(at + QPoint(0, labelHeight), big);
        for (int cy = 0; cy < big.height(); cy += 8)
            for (int cx = 0; cx < big.width(); cx += 8)
                p.fillRect(
                    QRect(checkerArea.topLeft() + QPoint(cx, cy), QSize(8, 8)).intersected(checkerArea),
                    (cx / 8 + cy / 8) % 2 ? QColor(200, 200, 200) : Qt::white);
        const QRect greenArea(checkerArea.topRight() + QPoint(gap + 1, 0), big);
        p.fillRect(greenArea, kGreen);
        const QRect realArea(greenArea.topRight() + QPoint(gap + 1, 0), image.size());
        p.fillRect(realArea.adjusted(-4, -4, 4, 4), kGreen);
        const QImage enlarged = image.scaled(big, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        p.drawImage(checkerArea.topLeft(), enlarged);
        p.drawImage(greenArea.topLeft(), enlarged);
        p.drawImage(realArea.topLeft(), image);
    }
    return sheet;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing text needs the font machinery but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the program's pictures and their resource list."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"),
        QStringLiteral("Where to write them; by default the source tree's src/ui/pictures."),
        QStringLiteral("[folder]"));
    const QCommandLineOption sheetOption(QStringLiteral("sheet"),
        QStringLiteral("Also write an enlarged view of every picture to <file>."), QStringLiteral("file"));
    parser.addOption(sheetOption);
    const QCommandLineOption menuIconsOption(QStringLiteral("menu-icons"),
        QStringLiteral("Where to write the menu icons, as an icon theme's folders; by default the source "
                       "tree's data/icons/hicolor."),
        QStringLiteral("folder"), QStringLiteral(ZEMBREL_MENU_ICONS_DIR));
    parser.addOption(menuIconsOption);
    parser.process(app);

    const QStringList folders = parser.positionalArguments();
    const QDir folder(folders.isEmpty() ? QStringLiteral(ZEMBREL_PICTURES_DIR) : folders.first());
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << "Cannot create " << folder.path() << "\n";
        return 1;
    }

    bool sound = true;
    QList<Drawn> drawn;
    for (const Picture &picture : kPictures) {
        const QImage once = render(picture);
        drawn.append({QString::fromLatin1(picture.file), once});
        if (picture.shapesWindow)
            sound = checkShape(once, picture.file, out) && sound;
        if (picture.twice) {
            const QImage twice = render(picture, 2);
            drawn.append({twiceName(picture.file), twice});
            if (picture.shapesWindow)
                sound = checkTwiceShape(once, twice, drawn.last().file, out) && sound;
        }
    }
    for (const Drawn &picture : drawn) {
        const QString fileName = folder.filePath(picture.file);
        if (!saveImage(picture.image, fileName)) {
            err << "Cannot write " << fileName << "\n";
            return 1;
        }
    }
    out << "Wrote " << drawn.size() << " pictures to " << folder.path() << "\n";

    const QDir iconTheme(parser.value(menuIconsOption));
    for (const int size : kMenuIconSizes) {
        const QString sizeFolder = QStringLiteral("%1x%1/apps").arg(size);
        const QString fileName = iconTheme.filePath(sizeFolder + QStringLiteral("/element-zembrel-plus.png"));
        if (!QDir().mkpath(iconTheme.filePath(sizeFolder)) ||
            !saveImage(render(Picture {nullptr, {size, size}, drawIcon}), fileName)) {
            err << "Cannot write " << fileName << "\n";
            return 1;
        }
    }
    out << "Wrote " << kMenuIconSizes.size() << " menu icons to " << iconTheme.path() << "\n";

    if (parser.isSet(sheetOption)) {
        const QString sheetName = parser.value(sheetOption);
        if (!saveImage(contactSheet(drawn), sheetName)) {
            err << "Cannot write " << sheetName << "\n";
            return 1;
        }
        out << "Wrote the contact sheet " << sheetName << "\n";
    }
    return sound ? 0 : 2;
}
