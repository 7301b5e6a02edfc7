#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The translations of a compiled gettext catalogue (a .mo file), read
// independently of the program's own readers so that a name set can be
// checked against the catalogue it was taken from. Keys and values are the
// catalogue's UTF-8 bytes; a value with plural forms keeps its first.
// Empty when the file is missing or is no catalogue.
QHash<QByteArray, QByteArray> readGettextCatalog(const QString &path);
