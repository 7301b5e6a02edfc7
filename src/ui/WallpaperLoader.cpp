#include "WallpaperLoader.h"

#include "PictureRegistry.h"

#include <QFutureWatcher>
#include <QtConcurrent>

WallpaperLoader::WallpaperLoader(QObject *parent)
    : QObject(parent)
{ }

// The watchers go with the loader, and their results with them; the readings
// they watched hold nothing of the loader's and finish on their own.
WallpaperLoader::~WallpaperLoader() = default;

void WallpaperLoader::load(const QString &fileName)
{
    cancel();
    auto *watcher = new QFutureWatcher<PictureResult>(this);
    m_current = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this,
        [this, watcher, fileName] { deliver(watcher, fileName); });
    watcher->setFuture(QtConcurrent::run([fileName] { return readPicture(fileName); }));
}

void WallpaperLoader::cancel()
{
    if (!m_current)
        return;
    // Disconnected at once, deleted once its event loop turn comes: a
    // result already on its way is never delivered.
    m_current->disconnect(this);
    m_current->deleteLater();
    m_current = nullptr;
}

void WallpaperLoader::deliver(QFutureWatcher<PictureResult> *watcher, const QString &fileName)
{
    const PictureResult result = watcher->result();
    watcher->deleteLater();
    m_current = nullptr;
    if (result.isOk())
        emit loaded(fileName, result.image());
    else
        emit failed(fileName, result.error());
}
