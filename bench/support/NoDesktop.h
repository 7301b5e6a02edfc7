#pragma once

#include "ShellServices.h"

// The desktop of a benchmark, which opens no documents.
struct NoDesktop final : ShellServices
{
    void launchDocument(const QString &, std::function<void()>) override { }
};
