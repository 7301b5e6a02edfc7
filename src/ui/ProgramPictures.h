#pragma once

#include <QIcon>
#include <QImage>
#include <QLatin1StringView>
#include <QPixmap>

// The program's own pictures, by the names tools/make-pictures gives them
// ("tick", "icon-64"). Most are drawn twice: at their size and at twice it,
// for screens of higher density.

// The picture as drawn at `scale` 1 or 2; null when there is no such picture
// or drawing.
QImage programPicture(QLatin1StringView name, int scale = 1);

// The picture for a screen of `devicePixelRatio`: its own drawing at 1 and
// 2, the finer drawing smoothly resized to the screen's pixels between and
// above. Null when there is no such picture.
QPixmap programPixmap(QLatin1StringView name, qreal devicePixelRatio = 1);

// Both drawings, so that a button picks the one for its screen.
QIcon programIcon(QLatin1StringView name);
