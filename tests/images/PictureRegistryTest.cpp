/*
 * Tests how the picture registry picks a reader by a file's ending and reports each kind of
 * failure. Fixture cases get a fresh temporary directory and a registry filled by
 * registerStandardPictureReaders, write generated pictures from TestPictures there, and read them
 * back through readFile. A few cases build their own registry or use the one shared by the
 * program. Endings are matched without regard to case and judged before the file is looked at.
 * Failures come back as a PictureResult with a null image and a message naming the path or ending.
 */
#include "PictureRegistry.h"
#include "ChildProcess.h"
#include "PictureLimits.h"
#include "StandardPictureReaders.h"
#include "TestPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class Registry : public testing::Test
{
protected:
    void SetUp() override
    {
        // Without the temporary directory every write and read below would go to a wrong path, so
        // the case stops here.
        ASSERT_TRUE(m_dir.isValid());
        registerStandardPictureReaders(m_registry);
    }

    // Writes 'data' to 'name' in the case's directory and returns the full path. A failed open
    // only fails the expectation, so the path is returned either way.
    QString write(const QString &name, const QByteArray &data)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path;
    }

    QTemporaryDir m_dir;
    PictureRegistry m_registry;
};

// One file to read: its name, whose ending picks the reader, a function making its content, and
// the size the picture must come out with.
struct EndingCase
{
    const char *fileName;
    QByteArray (*content)();
    QSize size;
    friend void PrintTo(const EndingCase &c, std::ostream *os) { *os << c.fileName; }
};

class RegisteredEnding : public Registry, public testing::WithParamInterface<EndingCase>
{
};

TEST_P(RegisteredEnding, ReadsTheWholePictureWhateverTheCase)
{
    const EndingCase &c = GetParam();
    // The reader is chosen from the ending of the name, so the same bytes under .jpg, .JPG and
    // .JpEg must all reach the JPEG reader.
    const PictureResult result = m_registry.readFile(write(QString::fromLatin1(c.fileName), c.content()));
    ASSERT_TRUE(result.isOk()) << result.error().toStdString();
    EXPECT_EQ(result.image().size(), c.size);
    // A good result carries an image and no message.
    EXPECT_TRUE(result.error().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pictures, RegisteredEnding,
    testing::Values(EndingCase {"lower.jpg", goodJpeg, QSize(64, 48)},
        EndingCase {"upper.JPG", goodJpeg, QSize(64, 48)}, EndingCase {"mixed.JpEg", goodJpeg, QSize(64, 48)},
        EndingCase {"upper.GIF", goodGif, QSize(24, 16)}, EndingCase {"lower.bmp", goodBmp, QSize(24, 16)},
        EndingCase {"mixed.Ico", goodIco, QSize(32, 32)}, EndingCase {"upper.WMF", goodWmf, QSize(96, 96)},
        EndingCase {"lower.emf", goodEmf, QSize(40, 30)}),
    [](const auto &info) {
        // gtest takes only letters, digits and underscores in a case name, so 'upper.JPG' becomes
        // 'upper_JPG'.
        return QString::fromLatin1(info.param.fileName).replace('.', '_').toStdString();
    });

struct UnknownCase
{
    const char *fileName;
    const char *message;
    friend void PrintTo(const UnknownCase &c, std::ostream *os) { *os << c.fileName; }
};

class UnknownEnding : public Registry, public testing::WithParamInterface<UnknownCase>
{
};

// The ending is judged before the file is looked for, so the message is
// the same whether or not the file exists.
TEST_P(UnknownEnding, IsRefusedWithTheEndingInTheMessage)
{
    const UnknownCase &c = GetParam();
    const QString missing = m_dir.filePath(QString::fromLatin1(c.fileName));
    // The present file holds a good BMP, so its ending is the only thing that can refuse it.
    const QString present = write(QStringLiteral("present-") + QString::fromLatin1(c.fileName), goodBmp());
    for (const QString &path : {missing, present}) {
        const PictureResult result = m_registry.readFile(path);
        EXPECT_FALSE(result.isOk());
        EXPECT_TRUE(result.image().isNull());
        EXPECT_EQ(result.error().toStdString(), c.message);
    }
}

// The ending is what follows the last dot: 'archive.tar.gz' gives '.gz'. A name with no dot, or
// one ending in a dot, gives an empty ending, shown as '(.)'. Cases are named by index because
// names such as 'trailingdot.' are not identifiers.
INSTANTIATE_TEST_SUITE_P(Names, UnknownEnding,
    testing::Values(UnknownCase {"photo.png", "Unknown picture file extension (.png)"},
        UnknownCase {"PHOTO.PNG", "Unknown picture file extension (.PNG)"},
        UnknownCase {"archive.tar.gz", "Unknown picture file extension (.gz)"},
        UnknownCase {"noending", "Unknown picture file extension (.)"},
        UnknownCase {"trailingdot.", "Unknown picture file extension (.)"}),
    [](const auto &info) { return std::to_string(info.index); });

TEST_F(Registry, NamesAMissingFile)
{
    const QString path = m_dir.filePath(QStringLiteral("gone.gif"));
    const PictureResult result = m_registry.readFile(path);
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.image().isNull());
    // The message must hold the full path as given, as well as the reason.
    EXPECT_TRUE(result.error().contains(path)) << result.error().toStdString();
    EXPECT_TRUE(result.error().contains(QStringLiteral("does not exist"))) << result.error().toStdString();
}

TEST_F(Registry, NamesAFileThatCannotBeOpened)
{
    const QString path = m_dir.filePath(QStringLiteral("folder.jpg"));
    // A directory with a picture ending exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkdir(path));
    const PictureResult result = m_registry.readFile(path);
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.error().contains(path)) << result.error().toStdString();
}

// A FIFO would make the reading wait for a writer for good, a link to a
// device would never end: each read in a child, so a wait fails the case.
TEST_F(Registry, RefusesWhatIsNotARegularFileAtOnce)
{
    const QString fifo = m_dir.filePath(QStringLiteral("waits.bmp"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = m_dir.filePath(QStringLiteral("endless.bmp"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    for (const QString &path : {fifo, zero}) {
        // Each read runs in a child process that is stopped after ten seconds. 'finished' is false
        // when the read hung, and the error comes back through the report map.
        const ChildOutcome outcome = runInChild(
            [&] {
                return QVariantMap {{QStringLiteral("error"), m_registry.readFile(path).error()}};
            },
            {}, std::chrono::seconds(10));
        ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
        // The expected message shows the path with the platform's own separators.
        EXPECT_EQ(outcome.report.value(QStringLiteral("error")).toString(),
            QStringLiteral("Unable to read %1: it is not a regular file")
                .arg(QDir::toNativeSeparators(path)));
    }
}

TEST_F(Registry, GivesTheReadersErrorForContentOfAnotherType)
{
    // JPEG bytes under a .gif name: the ending alone chooses the GIF reader, and its message is
    // returned unchanged.
    const PictureResult result = m_registry.readFile(write(QStringLiteral("photo.gif"), goodJpeg()));
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.image().isNull());
    EXPECT_EQ(result.error(), QStringLiteral("The file is not a GIF picture."));
}

// A sparse file: nothing of it is read, its size alone refuses it.
TEST_F(Registry, RefusesAFileLargerThanAnyPictureBeforeReadingIt)
{
    QFile file(m_dir.filePath(QStringLiteral("huge.bmp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Resizing past MaxFileBytes leaves a sparse file that takes almost no disk space.
    ASSERT_TRUE(file.resize(PictureLimits::MaxFileBytes + 1));
    file.close();
    const PictureResult result = m_registry.readFile(file.fileName());
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.error().contains(QStringLiteral("too large"))) << result.error().toStdString();
}

TEST_F(Registry, ReadsFromADeviceByTheEndingGiven)
{
    QByteArray data = goodGif();
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // read takes the ending without its dot, here in capitals, and reads from an open device
    // instead of a path.
    const PictureResult result = m_registry.read(QStringLiteral("GIF"), buffer);
    ASSERT_TRUE(result.isOk()) << result.error().toStdString();
    EXPECT_EQ(result.image().size(), QSize(24, 16));
}

TEST(PictureRegistryTable, FindsEndingsWithoutRegardToCaseAndLetsALaterReaderReplace)
{
    PictureRegistry registry;
    const PictureRegistry::Reader first = [](QByteArrayView) {
        return PictureResult::fromError(QStringLiteral("1"));
    };
    const PictureRegistry::Reader second = [](QByteArrayView) {
        return PictureResult::fromError(QStringLiteral("2"));
    };
    // An ending that nothing was registered for gives a null reader.
    EXPECT_EQ(registry.find(QStringLiteral("gif")), nullptr);
    registry.add(QStringLiteral("GiF"), first);
    EXPECT_EQ(registry.find(QStringLiteral("gif")), first);
    EXPECT_EQ(registry.find(QStringLiteral("GIF")), first);
    // Adding the same ending in another case replaces the first reader instead of keeping both.
    registry.add(QStringLiteral("gif"), second);
    EXPECT_EQ(registry.find(QStringLiteral("Gif")), second);
}

TEST(ReadPicture, GoesThroughTheProgramsRegistry)
{
    registerStandardPictureReaders(PictureRegistry::global());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("wall.Jpeg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(goodJpeg());
    file.close();
    const PictureResult result = readPicture(file.fileName());
    ASSERT_TRUE(result.isOk()) << result.error().toStdString();
    EXPECT_TRUE(hasQuadrants(result.image()));
    // The .tiff file was never written, yet the unknown ending is what is reported.
    EXPECT_EQ(readPicture(dir.filePath(QStringLiteral("wall.tiff"))).error(),
        QStringLiteral("Unknown picture file extension (.tiff)"));
}

TEST(PictureResultInvariant, NeverCarriesAnImageWithAnError)
{
    // A null image cannot make a good result: fromImage turns it into an error with a message.
    const PictureResult empty = PictureResult::fromImage(QImage());
    EXPECT_FALSE(empty.isOk());
    EXPECT_FALSE(empty.error().isEmpty());
    // An empty message still gives a failed result with no image.
    const PictureResult blankError = PictureResult::fromError(QString());
    EXPECT_FALSE(blankError.isOk());
    EXPECT_TRUE(blankError.image().isNull());
}

} // namespace
