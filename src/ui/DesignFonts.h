#pragma once

#include <QFont>
#include <QString>

// The windows were designed with Verdana, Arial and MS Sans Serif. Where
// those are missing, free fonts of the same widths stand in for them, so
// captions fit where the layout expects them.

// Names the stand-ins as substitutes of the design fonts; DejaVu Sans stands
// in should they be missing too.
void substituteDesignFonts();

// The design font 'family' at 'pixelSize', asked for by the name of the
// first of it and its substitutes that is installed: the font database then
// finds it at once, instead of failing the design name and working out a
// fallback list before it tries the substitutes.
QFont designFont(const QString &family, int pixelSize);

// The font of the configuration and groups dialogs: Arial 8 point, which is
// 11 pixels high at 96 dots per inch.
inline QFont dialogFont()
{
    return designFont(QStringLiteral("Arial"), 11);
}
