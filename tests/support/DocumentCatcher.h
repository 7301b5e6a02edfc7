#pragma once

#include "ShellServices.h"

#include <QStringList>

// The windows' services as a test sees them: records what the program hands
// to the desktop instead of opening it, and, with `opens` false, answers at
// once that the desktop had nothing to open it with.
class DocumentCatcher final : public ShellServices
{
public:
    void launchDocument(const QString &name, std::function<void()> notOpened) override
    {
        opened.append(name);
        if (!opens)
            notOpened();
    }

    QStringList opened;
    bool opens = true;
};
