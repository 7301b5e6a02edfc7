#include "ConfigDialogs.h"
#include "DesignFonts.h"
#include "DesktopShell.h"
#include "FileLocations.h"
#include "PictureRegistry.h"
#include "ProgramPictures.h"
#include "ProgramState.h"
#include "QuizU.h"
#include "RandomSource.h"
#include "StandardPictureReaders.h"
#include "ZembrelApplication.h"

#include <QDir>
#include <QScreen>
#include <QStyle>

namespace {

// The window manager gets every size the icon has, converted and sent while
// the window is being made; larger ones than these only serve launchers,
// which take the installed menu icons.
QIcon programIcon()
{
    QIcon icon;
    for (const char *name : {"icon", "icon-64"})
        icon.addPixmap(programPixmap(QLatin1StringView(name)));
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    registerStandardPictureReaders(PictureRegistry::global());
    ZembrelApplication app(argc, argv);
    substituteDesignFonts();
    ZembrelApplication::setWindowIcon(programIcon());

    const QString programDir =
        QDir(QCoreApplication::applicationDirPath()).absolutePath() + QDir::separator();
    ProgramState state(
        locateFiles(gatherFileFacts(programDir)), std::make_unique<SeededRandom>(SeededRandom::clockSeed()));
    DesktopShell shell;
    TfrmMain frmMain(state, shell);
    ConfigDialogs configDialogs(frmMain, state);
    frmMain.setGeometry(QStyle::alignedRect(
        Qt::LeftToRight, Qt::AlignCenter, frmMain.size(), app.primaryScreen()->availableGeometry()));
    frmMain.show();
    return app.exec();
}
