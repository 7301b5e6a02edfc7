#pragma once

#include <QApplication>

// The application object, titled with the program's name, which every
// window and message box takes as its caption.
class ZembrelApplication : public QApplication
{
    Q_OBJECT

public:
    ZembrelApplication(int &argc, char **argv);
};
