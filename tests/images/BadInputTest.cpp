/*
 * Runs every picture reader in the table through the same bad-input checks. Each ReaderCase pairs
 * a reader with a function that gives a file the reader must accept. The parameterised EveryReader
 * tests feed the reader that file, shortened copies of it, the other readers' files and a
 * noise-filled copy. Whenever the reader does not succeed, the tests require an error message and
 * a null image.
 */
#include "BmpReader.h"
#include "EmfPlayer.h"
#include "GifReader.h"
#include "IcoReader.h"
#include "JpegReader.h"
#include "PictureRegistry.h"
#include "TestPictures.h"
#include "WmfPlayer.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

struct ReaderCase
{
    const char *name;
    PictureRegistry::Reader read;
    QByteArray (*good)();
    friend void PrintTo(const ReaderCase &c, std::ostream *os) { *os << c.name; }
};

// The name also names each instantiated test. Other cases are told apart by comparing read
// functions, so no two entries may share one.
const ReaderCase Readers[] = {
    {"Jpeg", readJpeg, goodJpeg},
    {"Gif", readGif, goodGif},
    {"Bmp", readBmp, goodBmp},
    {"Ico", readIco, goodIco},
    {"Wmf", WmfPlayer::read, goodWmf},
    {"Emf", EmfPlayer::read, goodEmf},
};

class EveryReader : public testing::TestWithParam<ReaderCase>
{
protected:
    // A refusal needs all three at once: no success flag, a null image and a non-empty message.
    static void expectRefused(const PictureResult &result, const std::string &what)
    {
        EXPECT_FALSE(result.isOk()) << what;
        EXPECT_TRUE(result.image().isNull()) << what;
        EXPECT_FALSE(result.error().isEmpty()) << what;
    }
};

TEST_P(EveryReader, ReadsItsGoodFile)
{
    const PictureResult result = GetParam().read(GetParam().good());
    ASSERT_TRUE(result.isOk()) << result.error().toStdString();
    EXPECT_FALSE(result.image().isNull());
}

// Whatever the cut, an error and never part of a picture.
TEST_P(EveryReader, RefusesItsFileCutShort)
{
    const QByteArray good = GetParam().good();
    // For a 1000-byte good file the cuts are 0, 1, 100, 500 and 900 bytes, each shorter than the
    // whole file whenever the good file is not empty.
    for (const qsizetype length :
        {qsizetype(0), qsizetype(1), good.size() / 10, good.size() / 2, good.size() * 9 / 10})
        expectRefused(GetParam().read(good.first(length)), "cut to " + std::to_string(length) + " bytes");
}

TEST_P(EveryReader, RefusesTheFilesOfEveryOtherType)
{
    for (const ReaderCase &other : Readers) {
        if (other.read != GetParam().read)
            expectRefused(GetParam().read(other.good()), std::string("a file of type ") + other.name);
    }
}

TEST_P(EveryReader, RefusesItsFileWithGarbageAfterTheFirstBytes)
{
    // A fixed seed makes the noise, and so any failure, the same on every run.
    QRandomGenerator random(1234);
    for (int round = 0; round < 20; ++round) {
        QByteArray data = GetParam().good();
        // Round 0 keeps 4 bytes and round 19 keeps 23, so the opening bytes stay as in the good
        // file and the noise only reaches the later checks; a file shorter than that is left
        // whole.
        const qsizetype keep = std::min<qsizetype>(data.size(), 4 + round);
        for (qsizetype i = keep; i < data.size(); ++i)
            data[i] = char(random.bounded(256));
        // Noise may by chance still make a picture; it must then be whole.
        const PictureResult result = GetParam().read(data);
        EXPECT_EQ(result.isOk(), !result.image().isNull());
        EXPECT_EQ(result.isOk(), result.error().isEmpty());
    }
}

// The lambda names each instance after its ReaderCase, as PrintTo does in failure messages.
INSTANTIATE_TEST_SUITE_P(Readers, EveryReader, testing::ValuesIn(Readers),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
