#pragma once

#include <QImage>
#include <QObject>
#include <QString>

template<typename T> class QFutureWatcher;
class PictureResult;

// Reads wallpaper pictures through the program's picture registry on a
// worker thread, so that a large, slow or hostile picture never keeps a
// window from answering. Each result comes back by signal on the thread the
// loader lives on. A newer request supersedes an older one, whose result is
// dropped; so is the result of a request cancelled, or still running when
// the loader is destroyed (the reading itself finishes in the background).
class WallpaperLoader : public QObject
{
    Q_OBJECT

public:
    explicit WallpaperLoader(QObject *parent = nullptr);
    ~WallpaperLoader() override;

    // Starts reading 'fileName'.
    void load(const QString &fileName);
    // Drops the result of the request under way, if any.
    void cancel();
    // Whether a request is under way whose result will be delivered.
    bool isLoading() const { return m_current != nullptr; }

signals:
    void loaded(const QString &fileName, const QImage &picture);
    // 'message' is the reader's, for the learner's error box.
    void failed(const QString &fileName, const QString &message);

private:
    void deliver(QFutureWatcher<PictureResult> *watcher, const QString &fileName);

    QFutureWatcher<PictureResult> *m_current = nullptr;
};
