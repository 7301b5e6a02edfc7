#pragma once

#include <QColor>

#include <optional>

class QPainter;
class QPalette;
class QRect;

// Draws a mastery as the progress map's tiles and its key show it: inside a
// one-pixel edge, the face of its band (see MasteryScale.h), or for an
// element never asked (nullopt) the desktop's button face, hatched in a
// colour that stands out from it on any desktop. Returns the face's colour,
// for what is drawn on it.
QColor paintMasteryFace(
    QPainter &painter, const QRect &rect, std::optional<double> mastery, const QPalette &palette);
