#pragma once

#include "PictureResult.h"

#include <QString>

// One reading of a picture file, with the time it took.
struct PictureCheck
{
    PictureResult result;
    qint64 milliseconds = 0;
};

// Reads 'fileName' exactly as the program reads a wallpaper: through the
// program's own readers, by the file's ending, within the same limits and
// work budget. Needs a QGuiApplication for the text of metafiles.
PictureCheck checkPicture(const QString &fileName);

// "640 x 480, 12 ms" for a picture read, else the message a learner sees.
QString describe(const PictureCheck &check);
