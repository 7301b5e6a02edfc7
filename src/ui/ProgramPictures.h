#pragma once

#include <QImage>
#include <QLatin1StringView>
#include <QPixmap>

// The program's own pictures, by the names tools/make-pictures gives them
// ("tick", "icon-64"). Null when there is no such picture.
QImage programPicture(QLatin1StringView name);
QPixmap programPixmap(QLatin1StringView name);
