#pragma once

#include "ShellServices.h"

// The windows' services as the desktop gives them.
class DesktopShell final : public ShellServices
{
public:
    void launchDocument(const QString &name) override;
};
