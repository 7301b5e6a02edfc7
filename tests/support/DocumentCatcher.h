#pragma once

#include "ShellServices.h"

#include <QStringList>

// The windows' services as a test sees them: records what the program hands
// to the desktop instead of opening it.
class DocumentCatcher final : public ShellServices
{
public:
    void launchDocument(const QString &name) override { opened.append(name); }

    QStringList opened;
};
