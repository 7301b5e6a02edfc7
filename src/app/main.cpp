#include "ConfigDialogs.h"
#include "PictureRegistry.h"
#include "ProgramState.h"
#include "QuizU.h"
#include "RandomSource.h"
#include "StandardPictureReaders.h"
#include "ZembrelApplication.h"

#include <QDir>
#include <QFont>
#include <QScreen>
#include <QStyle>

namespace {

// The windows name the fonts they were designed with; these free fonts have
// the nearest shapes and metrics.
void substituteFonts()
{
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QIcon programIcon()
{
    QIcon icon;
    for (const char *name : {":/pictures/icon.png", ":/pictures/icon-64.png", ":/pictures/icon-128.png"})
        icon.addFile(QString::fromLatin1(name));
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    registerStandardPictureReaders(PictureRegistry::global());
    ZembrelApplication app(argc, argv);
    substituteFonts();
    ZembrelApplication::setWindowIcon(programIcon());

    ProgramState state(QDir(QCoreApplication::applicationDirPath()).absolutePath() + QDir::separator(),
        std::make_unique<SeededRandom>(SeededRandom::clockSeed()));
    TfrmMain frmMain(state);
    ConfigDialogs configDialogs(frmMain, state);
    frmMain.setGeometry(QStyle::alignedRect(
        Qt::LeftToRight, Qt::AlignCenter, frmMain.size(), app.primaryScreen()->availableGeometry()));
    frmMain.show();
    return app.exec();
}
