/*
 * Lays out and paints a check box. paintCheckBox measures the caption with the look's font and
 * gets the box and caption rectangles from checkBoxGeometry. It then fills the background, draws
 * the box picture centred in its area and draws the caption clipped one pixel inside its
 * rectangle. The focus outline comes last, on that rectangle's edge, painting the background's
 * inverse over alternate pixels.
 */
#include "CheckBoxPainter.h"

#include <QFontMetrics>
#include <QList>
#include <QPainter>

CheckBoxGeometry checkBoxGeometry(QSize control, QSize boxSize, QSize textSize, bool boxAtRight)
{
    const int w = control.width();
    const int h = control.height();
    const int bw = boxSize.width();
    const int bh = boxSize.height();
    const int tw = textSize.width();
    const int th = textSize.height();
    // Centred with integer division: a 20-pixel control and a 13-pixel box give a top of 3, and a
    // box taller than the control gets a negative top.
    const int boxTop = (h - bh) / 2;
    const int textTop = (h - th) / 2;

    CheckBoxGeometry geometry;
    int left, top, right, bottom;
    if (boxAtRight) {
        geometry.box = QRect(w - bw, boxTop, bw, bh);
        left = 0;
        top = textTop - 2;
        // The caption stops 2 pixels short of the box: with w 100, a box 13 wide and text 120
        // wide, right is min(122, 85) = 85.
        right = std::min(tw + 2, w - bw - 2);
        bottom = textTop + th + 2;
    } else {
        geometry.box = QRect(0, boxTop, bw, bh);
        // The caption starts 2 pixels right of the box and spans the text plus 4: a box 13 wide
        // and text 40 wide give left 15 and right 59.
        left = bw + 2;
        top = textTop - 1;
        right = std::min(bw + tw + 6, w);
        bottom = textTop + th + 1;
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, h);
    geometry.caption = QRect(left, top, right - left, bottom - top);
    return geometry;
}

namespace {

void drawBox(QPainter *painter, const QRect &area, const QImage &image)
{
    if (image.isNull())
        return;
    // A finer picture for a denser screen covers its size in pixels.
    const QSize covered = image.deviceIndependentSize().toSize();
    const QPoint offset((area.width() - covered.width()) / 2, (area.height() - covered.height()) / 2);
    painter->save();
    painter->setClipRect(area);
    painter->drawImage(area.topLeft() + offset, image);
    painter->restore();
}

void drawCaption(QPainter *painter, const QRect &captionRect, const CheckBoxLook &look)
{
    const QRect inner = captionRect.adjusted(1, 1, -1, -1);
    // A caption rectangle 2 pixels or less in either direction leaves nothing inside to draw.
    if (look.caption.isEmpty() || inner.isEmpty())
        return;
    const QFontMetrics metrics(look.font);
    const QPoint baseline = inner.topLeft() + QPoint(0, metrics.ascent());
    painter->save();
    painter->setClipRect(inner);
    painter->setFont(look.font);
    if (look.enabled) {
        painter->setPen(look.text);
        painter->drawText(baseline, look.caption);
    } else {
        // Engraved: a white copy one pixel down-right under a grey one.
        painter->setPen(QColor(0xFF, 0xFF, 0xFF));
        painter->drawText(baseline + QPoint(1, 1), look.caption);
        painter->setPen(QColor(0x80, 0x80, 0x80));
        painter->drawText(baseline, look.caption);
    }
    painter->restore();
}

// The focus outline inverts every other pixel along the rectangle, so it shows
// on any background colour. The outline lies just outside the text's clip, so
// every pixel under it is of the background colour and its inverse is known.
void drawFocusMark(QPainter *painter, const QRect &rect, const QColor &background)
{
    if (rect.isEmpty())
        return;
    QList<QPoint> outline;
    // The points run clockwise from the top-left corner, each pixel once. The height and width
    // tests keep a one-row or one-column rectangle from listing its pixels twice. A 3 × 2
    // rectangle gives six points, and the even ones, (0,0), (2,0) and (1,1), are inverted.
    for (int x = rect.left(); x <= rect.right(); ++x)
        outline.append({x, rect.top()});
    for (int y = rect.top() + 1; y <= rect.bottom(); ++y)
        outline.append({rect.right(), y});
    if (rect.height() > 1) {
        for (int x = rect.right() - 1; x >= rect.left(); --x)
            outline.append({x, rect.bottom()});
    }
    if (rect.width() > 1) {
        for (int y = rect.bottom() - 1; y > rect.top(); --y)
            outline.append({rect.left(), y});
    }
    // Flips the red, green and blue bits and keeps the alpha byte.
    const QColor inverse(background.rgb() ^ 0x00FFFFFF);
    for (qsizetype i = 0; i < outline.size(); i += 2)
        painter->fillRect(QRect(outline.at(i), QSize(1, 1)), inverse);
}

} // namespace

void paintCheckBox(QPainter *painter, QSize size, const CheckBoxLook &look)
{
    const QFontMetrics metrics(look.font);
    const QSize textSize(metrics.horizontalAdvance(look.caption), metrics.height());
    const CheckBoxGeometry geometry = checkBoxGeometry(size, look.boxSize, textSize, look.boxAtRight);

    painter->save();
    // Source mode writes the fill instead of blending it, so a transparent fill clears whatever
    // was there; restoring afterwards lets the box and text blend normally.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->fillRect(
        QRect(QPoint(0, 0), size), look.fillBackground ? look.background : QColor(Qt::transparent));
    painter->restore();
    drawBox(painter, geometry.box, look.boxImage);
    drawCaption(painter, geometry.caption, look);
    if (look.focusMark && !look.caption.isEmpty())
        drawFocusMark(painter, geometry.caption, look.background);
}
