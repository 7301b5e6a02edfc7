#include "ZembrelApplication.h"

#include "ControlsAccessibility.h"

ZembrelApplication::ZembrelApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Element Zembrel Plus"));
    installControlsAccessibility();
}
