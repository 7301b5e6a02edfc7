#include "ProgramPictures.h"

#include "PixelPicture.h"

QImage programPicture(QLatin1StringView name)
{
    return PixelPicture::fromResource(QStringLiteral(":/pictures/") + name);
}

QPixmap programPixmap(QLatin1StringView name)
{
    return QPixmap::fromImage(programPicture(name));
}
