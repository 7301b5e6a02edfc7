#pragma once

#include <QString>

#include <functional>

// What the windows ask of the program around them. The application hands its
// own to the main window at start-up; a test hands one that only records.
class ShellServices
{
public:
    virtual ~ShellServices() = default;

    // Hands a file name, a "mailto:" address or a web address to the
    // desktop's default handler. notOpened runs, at once or later, when the
    // desktop has nothing to open it with; the caller then offers it in
    // another way.
    virtual void launchDocument(const QString &name, std::function<void()> notOpened) = 0;
};
