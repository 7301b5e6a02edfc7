/*
 * Draws a colour button's glyph and caption over its pre-rendered face. paintColorButton measures
 * the lines to size the text block, and placeColorButtonContent centres the glyph and the block
 * together. Each line is drawn at its baseline, aligned inside the block by the glyph's side. It
 * is drawn in the text colour or, when disabled, as a highlight copy one pixel down-right under a
 * shadow copy.
 */
#include "ColorButtonPainter.h"

#include <QFontMetrics>
#include <QPainter>

ColorButtonPlacement placeColorButtonContent(
    QSize button, QSize glyph, QSize textBlock, TdxfColorButton::TdxfButtonLayout side, bool down)
{
    const int w = button.width();
    const int h = button.height();
    const int gw = glyph.width();
    const int gh = glyph.height();
    const int tw = textBlock.width();
    const int th = textBlock.height();
    const int gap = gw > 0 && tw > 0 ? 4 : 0;

    ColorButtonPlacement at;
    switch (side) {
    case TdxfColorButton::dxfGlyphLeft:
        // The pair is centred as one: on an 80-wide button, a 16-wide glyph, a gap of 4 and
        // 40-wide text put the glyph at 10 and the text at 30. Content wider than the button
        // starts left of 0.
        at.glyph = {(w - gw - gap - tw) / 2, (h - gh) / 2};
        at.text = {at.glyph.x() + gw + gap, (h - th) / 2};
        break;
    case TdxfColorButton::dxfGlyphRight:
        at.text = {(w - gw - gap - tw) / 2, (h - th) / 2};
        at.glyph = {at.text.x() + tw + gap, (h - gh) / 2};
        break;
    case TdxfColorButton::dxfGlyphTop:
        at.glyph = {(w - gw) / 2, (h - gh - th - gap) / 2};
        at.text = {(w - tw) / 2, at.glyph.y() + gh + gap};
        break;
    case TdxfColorButton::dxfGlyphBottom:
        at.text = {(w - tw) / 2, (h - gh - th - gap) / 2};
        at.glyph = {(w - gw) / 2, at.text.y() + th + gap};
        break;
    }
    if (down) {
        at.glyph += QPoint(1, 1);
        at.text += QPoint(1, 1);
    }
    return at;
}

void paintColorButton(QPainter *painter, const QImage &face, QSize size, const ColorButtonContent &content)
{
    painter->drawImage(QPoint(0, 0), face);

    const QFontMetrics metrics(content.font);
    const int lineHeight = metrics.height();
    int textWidth = 0;
    for (const QString &line : content.lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    // Lines are stacked at the font's line height with no further spacing.
    const QSize textBlock(textWidth, static_cast<int>(content.lines.size()) * lineHeight);
    const ColorButtonPlacement at =
        placeColorButtonContent(size, content.glyph.size(), textBlock, content.side, content.down);

    if (!content.glyph.isNull())
        painter->drawImage(at.glyph, content.glyph);

    painter->save();
    painter->setFont(content.font);
    for (qsizetype k = 0; k < content.lines.size(); ++k) {
        const QString &line = content.lines.at(k);
        // A 30-wide line in a 40-wide block has spare 10: it is shifted 10 with the glyph at the
        // right, or 5 with the glyph above or below.
        const int spare = textWidth - metrics.horizontalAdvance(line);
        const int dx = content.side == TdxfColorButton::dxfGlyphLeft ? 0
            : content.side == TdxfColorButton::dxfGlyphRight         ? spare
                                                                     : spare / 2;
        // drawText at a point takes the baseline, hence the ascent.
        const QPoint baseline = at.text + QPoint(dx, static_cast<int>(k) * lineHeight + metrics.ascent());
        if (content.enabled) {
            painter->setPen(content.text);
            painter->drawText(baseline, line);
        } else {
            painter->setPen(content.highlight);
            painter->drawText(baseline + QPoint(1, 1), line);
            painter->setPen(content.shadow);
            painter->drawText(baseline, line);
        }
    }
    painter->restore();
}
