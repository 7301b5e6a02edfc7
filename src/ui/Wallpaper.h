#pragma once

#include <QImage>

class QColor;
class QPainter;
class QRect;
class QString;

// Paints a window's background: the picture tiled from the top-left corner,
// the last tiles clipped, or the plain window colour without a picture.
void PaintWallpaper(
    QPainter &painter, const QRect &clientRect, const QImage &picture, const QColor &windowColour);

// Reads a wallpaper picture by its file ending. Throws std::runtime_error
// with the reader's message when the file cannot be read as a picture, so the
// error reaches the learner's error box and no half picture is ever used.
QImage loadWallpaper(const QString &fileName);
