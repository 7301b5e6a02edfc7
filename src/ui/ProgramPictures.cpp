#include "ProgramPictures.h"

#include "PixelPicture.h"

#include <QtMath>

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
    QImage twice = devicePixelRatio > 1 ? programPicture(name, 2) : QImage();
    if (twice.isNull())
        return QPixmap::fromImage(once);
    if (devicePixelRatio != 2) {
        const QSize device(qRound(once.width() * devicePixelRatio), qRound(once.height() * devicePixelRatio));
        twice = twice.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    twice.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(twice);
}

QIcon programIcon(QLatin1StringView name)
{
    QIcon icon(programPixmap(name));
    const QPixmap twice = programPixmap(name, 2);
    if (twice.devicePixelRatio() == 2)
        icon.addPixmap(twice);
    return icon;
}
