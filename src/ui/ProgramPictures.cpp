/*
 * Looks pictures up as resources under :/pictures/, the doubled drawing with an "@2x" suffix; any
 * other scale finds nothing.
 */
#include "ProgramPictures.h"

#include "FinerDrawing.h"
#include "PixelPicture.h"

QImage programPicture(QLatin1StringView name, int scale)
{
    QString resource = QStringLiteral(":/pictures/") + name;
    if (scale == 2)
        resource += QStringLiteral("@2x");
    else if (scale != 1)
        return {};
    return PixelPicture::fromResource(resource);
}

QPixmap programPixmap(QLatin1StringView name, qreal devicePixelRatio)
{
    const QImage once = programPicture(name);
    // At a ratio of 1 or below only the single drawing is used; above it, a null result from
    // finerDrawingFor falls back to the single drawing.
    const QImage finer = devicePixelRatio > 1
        ? finerDrawingFor(programPicture(name, 2), once.size(), devicePixelRatio)
        : QImage();
    return QPixmap::fromImage(finer.isNull() ? once : finer);
}

QIcon programIcon(QLatin1StringView name)
{
    const QImage once = programPicture(name);
    QIcon icon(QPixmap::fromImage(once));
    // The icon keeps just the single drawing when there is no finer one.
    if (const QImage twice = finerDrawingFor(programPicture(name, 2), once.size(), 2); !twice.isNull())
        icon.addPixmap(QPixmap::fromImage(twice));
    return icon;
}
