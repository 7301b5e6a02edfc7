#pragma once

#include <QFont>

// The font of the configuration and groups dialogs: Arial 8 point, which is
// 11 pixels high at 96 dots per inch.
inline QFont dialogFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}
