#include "ZembrelApplication.h"

#include "ControlsAccessibility.h"
#include "FileLocations.h"
#include "ProcessSetup.h"

ZembrelApplication::ZembrelApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    ignoreFileSizeSignal();
    keepToolkitSettingsUnwritten();
    setApplicationName(QStringLiteral("Element Zembrel Plus"));
    // Docks and task bars match the windows to the menu entry by this name.
    setDesktopFileName(QString::fromLatin1(ProgramDataName));
    installControlsAccessibility();
}
