#include "ProcessSetup.h"

#include <QSettings>

#include <csignal>

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void keepToolkitSettingsUnwritten()
{
    // A folder beneath a device can be made by nobody, root included; a
    // temporary folder would be left behind by a crash.
    const QString nowhere = QStringLiteral("/dev/null");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, nowhere);
}
