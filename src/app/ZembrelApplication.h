#pragma once

#include <QApplication>

// The application object, titled with the program's name, which every
// window and message box takes as its caption, and named after the menu
// entry, so the desktop knows its windows for the entry's. Screen readers see
// every control of the program's as installControlsAccessibility describes.
// It settles the process as ProcessSetup.h says before any window is made.
class ZembrelApplication : public QApplication
{
    Q_OBJECT

public:
    ZembrelApplication(int &argc, char **argv);
};
