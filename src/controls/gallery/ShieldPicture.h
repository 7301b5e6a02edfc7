#pragma once

#include <QImage>

/// A 200 × 200 name-board picture on magenta: a light-grey shield with a
/// dark-blue title strip, the kind of picture a shaped window is cut from.
QImage shieldPicture();

/// Small pictures on a magenta key colour (bottom-left pixel) for glyphs:
/// an arrow, a green tick and a red cross, `side` pixels square.
QImage arrowGlyph(int side);
QImage tickGlyph(int side);
QImage crossGlyph(int side);
