/*
 * Registers a picture reader for "slow" files that sleeps first and then gives a blue picture, so
 * that tests can keep a read in progress.
 */
#include "SlowPicture.h"

#include "PictureRegistry.h"
#include "StandardPictureReaders.h"

#include <QThread>

namespace {

PictureResult readSlowly(QByteArrayView data)
{
    QThread::msleep(SlowPictureMilliseconds);
    // Empty data still gives a width of one.
    QImage picture(data.isEmpty() ? 1 : uchar(data.front()), 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    return PictureResult::fromImage(picture);
}

} // namespace

void installSlowPictureReader()
{
    // A function-local static makes the registration run once, however many tests call this.
    static const bool installed = [] {
        registerStandardPictureReaders(PictureRegistry::global());
        PictureRegistry::global().add(QStringLiteral("slow"), readSlowly);
        return true;
    }();
    Q_UNUSED(installed);
}

QByteArray slowPictureFile()
{
    return QByteArray(1, char(10));
}
