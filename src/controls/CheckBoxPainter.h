#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

/// Where a check box puts its box and its caption.
struct CheckBoxGeometry
{
    QRect box; ///< the box area, box size high, vertically centred
    QRect caption; ///< caption rectangle, also the focus mark's outline
};

/// Lays out a check box of size `control` with a box of `boxSize` and a
/// caption of `textSize`. `boxAtRight` puts the caption at the left edge and
/// the box at the right edge; otherwise the box is at the left edge. The
/// caption rectangle hugs the text with a margin, cut to the control.
CheckBoxGeometry checkBoxGeometry(QSize control, QSize boxSize, QSize textSize, bool boxAtRight);

/// Everything a check box's picture depends on.
struct CheckBoxLook
{
    QString caption;
    QFont font;
    QColor background; ///< the control's colour, also what the focus mark inverts
    bool fillBackground = true; ///< false: leave the area outside box and text transparent
    QColor text;
    QImage boxImage; ///< the box picture, transparent where it shows the background; may be null
    QSize boxSize; ///< the box area's size (the picture is centred in it)
    bool boxAtRight = false;
    bool enabled = true;
    bool focusMark = false; ///< draw the dotted focus outline around the caption
};

/// Paints a whole check box of `size` at the painter's origin: background,
/// box, caption (engraved when disabled) and focus mark. Sets every pixel,
/// to transparent where no background is filled.
void paintCheckBox(QPainter *painter, QSize size, const CheckBoxLook &look);
