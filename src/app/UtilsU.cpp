#include "UtilsU.h"

#include <QDesktopServices>
#include <QRegularExpression>

QUrl documentUrl(const QString &name)
{
    // A scheme is letters before a colon; a single letter would be a drive,
    // which never reaches us here, so two at least.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(name).hasMatch())
        return QUrl(name);
    return QUrl::fromLocalFile(name);
}

void LaunchDocument(const QString &name)
{
    QDesktopServices::openUrl(documentUrl(name));
}
