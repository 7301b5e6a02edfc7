// The least a Qt Widgets program does to put a window on the screen: the
// yardstick that scripts/measure-startup times the program against.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Window"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
