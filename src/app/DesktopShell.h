#pragma once

#include "ShellServices.h"

// The windows' services as the desktop gives them.
class DesktopShell final : public ShellServices
{
public:
    // opener: as LaunchDocument takes it; empty for the desktop's own.
    explicit DesktopShell(QString opener = {});

    void launchDocument(const QString &name, std::function<void()> notOpened) override;

private:
    QString m_opener;
};
