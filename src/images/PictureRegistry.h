#pragma once

#include "PictureResult.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>

class QIODevice;

// Maps a file ending to the reader of its pictures. Endings are compared
// without regard to case and given without their dot ("jpg").
class PictureRegistry
{
public:
    // Decodes a whole file's bytes. Must not keep 'data' beyond the call.
    using Reader = PictureResult (*)(QByteArrayView data);

    // The registry the program reads its pictures through; empty until the
    // readers are registered at start-up.
    static PictureRegistry &global();

    // Installs 'reader' for 'extension', replacing any earlier one.
    void add(const QString &extension, Reader reader);
    // Null when no reader is installed for 'extension'.
    Reader find(const QString &extension) const;

    // Reads all of 'device' and decodes it with the reader of 'extension'.
    // An unknown ending gives "Unknown picture file extension (.%s)".
    PictureResult read(const QString &extension, QIODevice &device) const;
    // Reads the picture file 'fileName' by its ending. A missing or
    // unreadable file gives an error naming it.
    PictureResult readFile(const QString &fileName) const;

private:
    QHash<QString, Reader> m_readers;
};

// PictureRegistry::global().readFile(fileName).
PictureResult readPicture(const QString &fileName);
