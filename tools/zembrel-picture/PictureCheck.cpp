#include "PictureCheck.h"

#include "PictureRegistry.h"
#include "StandardPictureReaders.h"

#include <QElapsedTimer>

#include <utility>

namespace {

// Filled as the program fills the global registry at start-up, but kept
// apart from it so that a caller's own registry is never touched.
const PictureRegistry &wallpaperRegistry()
{
    static const PictureRegistry registry = [] {
        PictureRegistry readers;
        registerStandardPictureReaders(readers);
        return readers;
    }();
    return registry;
}

} // namespace

PictureCheck checkPicture(const QString &fileName)
{
    const PictureRegistry &registry = wallpaperRegistry();
    QElapsedTimer timer;
    timer.start();
    PictureResult result = registry.readFile(fileName);
    return {std::move(result), timer.elapsed()};
}

QString describe(const PictureCheck &check)
{
    if (!check.result.isOk())
        return check.result.error();
    const QSize size = check.result.image().size();
    return QStringLiteral("%1 x %2, %3 ms").arg(size.width()).arg(size.height()).arg(check.milliseconds);
}
