#include "ConfigDialogs.h"
#include "PictureRegistry.h"
#include "ProgramPictures.h"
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
// the same widths, so captions fit where the layout expects them. DejaVu Sans
// stands in should the others be missing.
void substituteFonts()
{
    const QString fallback = QStringLiteral("DejaVu Sans");
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("Veranda"), fallback});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), fallback});
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), fallback});
}

QIcon programIcon()
{
    QIcon icon;
    for (const char *name : {"icon", "icon-64", "icon-128"})
        icon.addPixmap(programPixmap(QLatin1StringView(name)));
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
