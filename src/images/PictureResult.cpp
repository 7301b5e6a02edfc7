#include "PictureResult.h"

PictureResult::PictureResult(QImage image, QString error)
    : m_image(std::move(image))
    , m_error(std::move(error))
{ }

PictureResult PictureResult::fromImage(QImage image)
{
    if (image.isNull())
        return fromError(QStringLiteral("The picture is empty."));
    return PictureResult(std::move(image), QString());
}

PictureResult PictureResult::fromError(QString message)
{
    // An error must never read as success, whatever text the caller had.
    if (message.isEmpty())
        message = QStringLiteral("The picture cannot be read.");
    return PictureResult(QImage(), std::move(message));
}
