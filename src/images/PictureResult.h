#pragma once

#include <QImage>
#include <QString>

// What a picture reader hands back: a whole picture or the reason there is
// none, never both. A reader that fails mid-way drops whatever it had drawn.
class PictureResult
{
public:
    // A null image is no picture: it becomes an error.
    static PictureResult fromImage(QImage image);
    static PictureResult fromError(QString message);

    bool isOk() const { return m_error.isEmpty(); }
    // Null unless isOk().
    const QImage &image() const { return m_image; }
    // Empty when isOk().
    const QString &error() const { return m_error; }

private:
    PictureResult(QImage image, QString error);

    QImage m_image;
    QString m_error;
};
