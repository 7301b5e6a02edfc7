#pragma once

#include <QString>

// What the windows ask of the program around them. The application hands its
// own to the main window at start-up; a test hands one that only records.
class ShellServices
{
public:
    virtual ~ShellServices() = default;

    // Hands a file name, a "mailto:" address or a web address to the
    // desktop's default handler. Whether the desktop managed to open it is
    // not reported: a missing page or mail program leaves the drill as it was.
    virtual void launchDocument(const QString &name) = 0;
};
