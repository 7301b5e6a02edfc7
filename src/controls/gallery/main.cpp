// Shows every look of the painted controls, and a shaped window beside them,
// for checking them by eye. Not installed.

#include "ControlsGallery.h"
#include "ShapedExample.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ControlsGallery gallery;
    // Shown whole: a first size is otherwise held to two thirds of the screen.
    gallery.resize(gallery.sizeHint());
    gallery.move(20, 20);
    gallery.show();
    ShapedExample shaped;
    shaped.move(gallery.frameGeometry().right() + 20, 40);
    shaped.show();
    return app.exec();
}
