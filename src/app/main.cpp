#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Element Zembrel Plus"));

    // Until the main window exists, a plain window says what this is.
    QLabel window(QStringLiteral("Element Zembrel Plus"));
    window.setWindowTitle(QApplication::applicationName());
    window.setAlignment(Qt::AlignCenter);
    window.resize(518, 349);
    window.show();
    return app.exec();
}
