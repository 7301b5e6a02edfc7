#pragma once

#include <QColor>

class QPalette;

// Colours as the settings file keeps them: red + 256 × green + 65536 × blue
// for an explicit colour. A value with its top bit set names one of the
// desktop's own colours by the index in its low byte; it is shown as the
// nearest colour of the palette, and kept as it is until the learner picks
// another colour.
QColor colorFromStored(int value, const QPalette &palette);
int storedFromColor(const QColor &colour);
