#pragma once

#include <QString>
#include <QUrl>

// Hands a file name, a "mailto:" address or a web address to the desktop's
// default handler. Whether the desktop managed to open it is not reported:
// a missing page or a missing mail program leaves the drill as it was.
void LaunchDocument(const QString &name);

// The address a name is handed over as: names that carry a scheme of their
// own go as they are, anything else is a local file, kept whole however many
// blanks it holds.
QUrl documentUrl(const QString &name);
