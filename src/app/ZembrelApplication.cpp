#include "ZembrelApplication.h"

#include "ControlsAccessibility.h"
#include "FileLocations.h"

ZembrelApplication::ZembrelApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Element Zembrel Plus"));
    // Docks and task bars match the windows to the menu entry by this name.
    setDesktopFileName(QString::fromLatin1(ProgramDataName));
    installControlsAccessibility();
}
