#include "DesktopShell.h"

#include "UtilsU.h"

void DesktopShell::launchDocument(const QString &name)
{
    LaunchDocument(name);
}
