/*
 * Tests WallpaperLoader, which reads a picture in the background and reports it through its loaded
 * or failed signal. Each test owns a temporary folder and writes files there: plain bytes, or a
 * red bitmap. The slow reader keeps a read busy long enough to supersede it, cancel it, or destroy
 * the loader in the middle of it.
 */
#include "WallpaperLoader.h"
#include "PictureRegistry.h"
#include "SlowPicture.h"
#include "StandardPictureReaders.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Loader : public testing::Test
{
protected:
    void SetUp() override
    {
        // Installed before any load, since the registry is read from the loader's background
        // threads.
        installSlowPictureReader();
        ASSERT_TRUE(m_dir.isValid());
    }

    // Writes raw bytes under a chosen name, so the extension picks the reader whatever the content
    // is.
    QString write(const QString &name, const QByteArray &content)
    {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    QString bitmap(const QString &name, QSize size)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(picture.save(path, "BMP"));
        return path;
    }

    QTemporaryDir m_dir;
    WallpaperLoader m_loader;
};

TEST_F(Loader, DeliversThePictureOnItsOwnThread)
{
    const QString path = bitmap(QStringLiteral("wall.bmp"), {6, 4});
    QThread *deliveredOn = nullptr;
    // Records the thread that runs a slot connected directly, to show that the signal arrives on
    // the test's own thread.
    QObject::connect(&m_loader, &WallpaperLoader::loaded, [&] { deliveredOn = QThread::currentThread(); });
    QSignalSpy loaded(&m_loader, &WallpaperLoader::loaded);
    QSignalSpy failed(&m_loader, &WallpaperLoader::failed);
    m_loader.load(path);
    EXPECT_TRUE(m_loader.isLoading());
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_EQ(loaded.at(0).at(0).toString(), path);
    const QImage picture = loaded.at(0).at(1).value<QImage>();
    EXPECT_EQ(picture.size(), QSize(6, 4));
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(deliveredOn, QThread::currentThread());
    EXPECT_FALSE(m_loader.isLoading());
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(Loader, DeliversTheReadersMessage)
{
    const QString path = write(QStringLiteral("notes.txt"), "no picture");
    QSignalSpy loaded(&m_loader, &WallpaperLoader::loaded);
    QSignalSpy failed(&m_loader, &WallpaperLoader::failed);
    m_loader.load(path);
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(failed.at(0).at(0).toString(), path);
    // The reader's message passes through unchanged, together with the path it failed on.
    EXPECT_EQ(failed.at(0).at(1).toString(), QStringLiteral("Unknown picture file extension (.txt)"));
    EXPECT_EQ(loaded.count(), 0);
}

// The slow picture would arrive last; only the newer request's result may.
TEST_F(Loader, DropsTheResultOfASupersededOrCancelledRequest)
{
    const QString slow = write(QStringLiteral("old.slow"), slowPictureFile());
    const QString quick = bitmap(QStringLiteral("new.bmp"), {3, 3});
    QSignalSpy loaded(&m_loader, &WallpaperLoader::loaded);
    m_loader.load(slow);
    // The second load supersedes the first. The slow result would arrive after the quick one, so
    // only the quick one may be delivered.
    m_loader.load(quick);
    ASSERT_TRUE(loaded.wait(5000));
    // Waits well past the slow read so that a late result from it would already have been counted.
    QTest::qWait(3 * SlowPictureMilliseconds);
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.at(0).at(0).toString(), quick);

    m_loader.load(slow);
    // Cancelling makes isLoading false at once, and the slow read's result must never arrive.
    m_loader.cancel();
    EXPECT_FALSE(m_loader.isLoading());
    QTest::qWait(3 * SlowPictureMilliseconds);
    EXPECT_EQ(loaded.count(), 1);
}

// The reading goes on in the background and its result goes nowhere; the
// sanitizers would catch a use of the loader after it is gone.
TEST_F(Loader, CanBeDestroyedWhileReading)
{
    const QString slow = write(QStringLiteral("wall.slow"), slowPictureFile());
    bool delivered = false;
    QObject receiver;
    auto loader = std::make_unique<WallpaperLoader>();
    QObject::connect(loader.get(), &WallpaperLoader::loaded, &receiver, [&] { delivered = true; });
    loader->load(slow);
    // Destroys the loader while the slow read is still running. The wait below gives its result
    // time to reach a receiver that must not hear of it.
    loader.reset();
    QTest::qWait(3 * SlowPictureMilliseconds);
    EXPECT_FALSE(delivered);
}

} // namespace
