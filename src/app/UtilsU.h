#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Hands a file name, a "mailto:" address or a web address to the desktop's
// default handler. notOpened runs, at once or seconds later, when the
// desktop has nothing to open it with, as on a machine without a web browser
// or mail program. opener: the program that hands it over and tells by its
// exit code whether a handler took it; empty for xdg-open, found in PATH.
void LaunchDocument(const QString &name, std::function<void()> notOpened, const QString &opener = {});

// The address a name is handed over as: names that carry a scheme of their
// own go as they are, anything else is a local file, kept whole however many
// blanks it holds.
QUrl documentUrl(const QString &name);
