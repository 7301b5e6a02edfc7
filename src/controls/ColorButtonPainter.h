#pragma once

#include "dxfColorButton.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QStringList>

class QPainter;

/// Top-left corners of a colour button's glyph and caption block.
struct ColorButtonPlacement
{
    QPoint glyph;
    QPoint text;
};

/// Centres the glyph and the caption block together on a button of `button`
/// size, the glyph on `side` of the text with a 4-pixel gap when both exist.
/// `down` moves both one pixel right and down, the pressed look.
ColorButtonPlacement placeColorButtonContent(
    QSize button, QSize glyph, QSize textBlock, TdxfColorButton::TdxfButtonLayout side, bool down);

/// Everything drawn on top of a colour button's face.
struct ColorButtonContent
{
    QStringList lines;
    QFont font;
    QColor text;
    QImage glyph; ///< already transparent where the face shows through; may be null
    TdxfColorButton::TdxfButtonLayout side = TdxfColorButton::dxfGlyphLeft;
    bool down = false;
    bool enabled = true;
    QColor highlight; ///< disabled text: the light copy one pixel down-right
    QColor shadow; ///< disabled text: the dark copy in place
};

/// Paints `face` at the painter's origin and the glyph and caption lines on
/// it: lines left-aligned with a glyph at the left, right-aligned with one at
/// the right, centred otherwise.
void paintColorButton(QPainter *painter, const QImage &face, QSize size, const ColorButtonContent &content);
