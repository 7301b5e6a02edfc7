// Runs widget tests on a real X display managed by a real window manager:
// a private Xvfb with openbox, started here and ended with the tests. What
// only a window manager decides (the frame around a window, where it is
// placed, how it is moved) is checked here, not on the offscreen platform.
#include "ZembrelApplication.h"

#include <QFont>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

// What the display's libraries keep until the process ends: the
// accessibility bridge's session-bus connection, and the font library's
// configuration. Neither is the program's.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}

namespace {

// Starts Xvfb on a display it picks itself; empty when it could not.
QString startDisplay(QProcess &server)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    server.start(QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QString::number(pipeEnds[1]), QStringLiteral("-screen"),
            QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
            QStringLiteral("tcp")});
    close(pipeEnds[1]);
    QByteArray number;
    char c = 0;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeEnds[0]);
    return number.isEmpty() ? QString() : QStringLiteral(":") + QString::fromLatin1(number);
}

// Whether a window manager has taken over the display within ten seconds.
bool waitForWindowManager()
{
    for (int tries = 0; tries < 100; ++tries) {
        QProcess probe;
        probe.start(
            QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        probe.waitForFinished();
        if (probe.readAllStandardOutput().contains("window id"))
            return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    for (const char *tool : {"Xvfb", "openbox", "xprop"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::fprintf(stderr, "%s is missing: run scripts/install-deps\n", tool);
            return 1;
        }
    }
    QProcess server;
    const QString display = startDisplay(server);
    if (display.isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    qputenv("DISPLAY", display.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QProcess manager;
    manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});

    int status = 1;
    if (!waitForWindowManager()) {
        std::fprintf(stderr, "openbox did not take over the display\n");
    } else {
        ZembrelApplication app(argc, argv);
        for (const char *family : {"Verdana", "Arial", "MS Sans Serif"})
            QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("DejaVu Sans"));
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    manager.kill();
    manager.waitForFinished();
    server.kill();
    server.waitForFinished();
    return status;
}
