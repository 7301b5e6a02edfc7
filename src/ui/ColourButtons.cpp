/*
 * Makes a coloured command button at the given place, its caption doubling as its accessible name
 * and its hint shown as its status tip.
 */
#include "ColourButtons.h"

#include "dxfColorButton.h"

TdxfColorButton *makeColourButton(
    QWidget *parent, const QRect &geometry, const QString &caption, const QString &hint)
{
    auto *button = new TdxfColorButton(parent);
    button->setGeometry(geometry);
    button->setCaption(caption);
    button->setStatusTip(hint);
    button->setAccessibleName(caption);
    return button;
}
