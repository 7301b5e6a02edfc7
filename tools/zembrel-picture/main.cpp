/*
 * Checks one picture file from the command line. It reads the file as the program reads a
 * wallpaper, prints its size and read time, and can save the decoded pixels as PNG. Exits with 2
 * on wrong arguments, 1 when the picture cannot be read or saved, and 0 otherwise.
 */
#include "PictureCheck.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Metafile text needs a QGuiApplication, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        err << "usage: zembrel-picture FILE [OUT.png]\n";
        return 2;
    }
    const PictureCheck check = checkPicture(args.at(1));
    if (!check.result.isOk()) {
        err << describe(check) << '\n';
        return 1;
    }
    out << describe(check) << Qt::endl;
    if (args.size() == 3 && !check.result.image().save(args.at(2), "PNG")) {
        err << "The picture cannot be written to \"" << args.at(2) << "\".\n";
        return 1;
    }
    return 0;
}
