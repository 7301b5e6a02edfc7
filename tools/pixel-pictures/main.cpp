// Turns the program's drawn pictures into the ready pixels it keeps in its
// resources; run by the build:
//   pixel-pictures <output folder> <picture.png>...
// Each lands in the output folder under its name without the ending.
#include "PixelPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: pixel-pictures <output folder> <picture.png>...\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    for (int n = 2; n < argc; ++n) {
        const QString source = QString::fromLocal8Bit(argv[n]);
        const QImage picture(source);
        if (picture.isNull()) {
            std::fprintf(stderr, "pixel-pictures: cannot read %s\n", argv[n]);
            return 1;
        }
        QSaveFile file(output.filePath(QFileInfo(source).completeBaseName()));
        if (!file.open(QIODevice::WriteOnly) || file.write(PixelPicture::encode(picture)) < 0 ||
            !file.commit()) {
            std::fprintf(stderr, "pixel-pictures: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
