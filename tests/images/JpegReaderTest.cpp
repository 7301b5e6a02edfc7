#include "JpegReader.h"
#include "JpegWriter.h"
#include "TestPictures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QList>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <tuple>

namespace {

bool everyPixelIsOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

// Offset of the width and height in the first start-of-frame marker, of a
// Huffman-coded (C0 to C2) or arithmetic-coded (C9, CA) file.
qsizetype frameSizeOffset(const QByteArray &jpeg)
{
    for (qsizetype i = 0; i + 1 < jpeg.size(); ++i) {
        const uchar marker = uchar(jpeg[i + 1]);
        if (uchar(jpeg[i]) == 0xFF &&
            ((marker >= 0xC0 && marker <= 0xC2) || marker == 0xC9 || marker == 0xCA))
            return i + 5; // marker, length, precision
    }
    return -1;
}

// Where each start-of-scan marker is.
QList<qsizetype> scanStarts(const QByteArray &jpeg)
{
    QList<qsizetype> starts;
    for (qsizetype i = jpeg.indexOf("\xFF\xDA"); i >= 0; i = jpeg.indexOf("\xFF\xDA", i + 2))
        starts.append(i);
    return starts;
}

const QByteArray EndMarker("\xFF\xD9");

// Cut in the middle of the longest stretch between two scans' starts (or the
// last scan's start and the end), which is entropy-coded data, and closed
// with an end marker, as a file cut short and mended by a careless program.
QByteArray cutInsideAScanAndClosed(const QByteArray &jpeg)
{
    QList<qsizetype> bounds = scanStarts(jpeg);
    bounds.append(jpeg.size() - EndMarker.size());
    qsizetype cut = 0, longest = 0;
    for (qsizetype i = 0; i + 1 < bounds.size(); ++i) {
        if (bounds[i + 1] - bounds[i] > longest) {
            longest = bounds[i + 1] - bounds[i];
            cut = bounds[i] + longest / 2;
        }
    }
    return jpeg.first(cut) + EndMarker;
}

QByteArray withFrameSize(QByteArray jpeg, int width, int height)
{
    const qsizetype at = frameSizeOffset(jpeg);
    jpeg[at] = char(height >> 8);
    jpeg[at + 1] = char(height);
    jpeg[at + 2] = char(width >> 8);
    jpeg[at + 3] = char(width);
    return jpeg;
}

QByteArray progressiveJpeg()
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setProgressiveScanWrite(true);
    writer.write(quadrants(QSize(64, 48)));
    return data;
}

struct ColorsCase
{
    const char *name;
    JpegColors colors;
    friend void PrintTo(const ColorsCase &c, std::ostream *os) { *os << c.name; }
};

class JpegColorSpace : public testing::TestWithParam<ColorsCase>
{
};

TEST_P(JpegColorSpace, DecodesToOpaqueRgb32WithTheRightColours)
{
    const PictureResult result = readJpeg(writeJpeg(quadrants(QSize(64, 48)), GetParam().colors));
    ASSERT_TRUE(result.isOk()) << result.error().toStdString();
    const QImage &image = result.image();
    EXPECT_EQ(image.size(), QSize(64, 48));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_TRUE(everyPixelIsOpaque(image));
    if (GetParam().colors == JpegColors::Grayscale) {
        const QImage expected = quadrants(QSize(64, 48)).convertToFormat(QImage::Format_Grayscale8);
        for (const QPoint point : {QPoint(16, 12), QPoint(48, 12), QPoint(16, 36), QPoint(48, 36)})
            EXPECT_TRUE(isNear(image.pixel(point), QColor(expected.pixel(point)), 6))
                << point.x() << "," << point.y();
    } else {
        EXPECT_TRUE(hasQuadrants(image));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, JpegColorSpace,
    testing::Values(ColorsCase {"Rgb", JpegColors::Rgb}, ColorsCase {"Grayscale", JpegColors::Grayscale},
        ColorsCase {"AdobeCmyk", JpegColors::AdobeCmyk}),
    [](const auto &info) { return std::string(info.param.name); });

// 'jpeg' with an Exif segment whose orientation tag is 'orientation', just
// after its start marker.
QByteArray withOrientation(QByteArray jpeg, int orientation)
{
    const QByteArray exif = QByteArray("Exif\0\0II\x2A\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 24) +
        char(orientation) + QByteArray(7, '\0');
    const qsizetype length = exif.size() + 2;
    return jpeg.insert(2, QByteArray("\xFF\xE1") + char(length >> 8) + char(length) + exif);
}

// The picture as stored, shown as orientation tag 'orientation' asks, by
// Qt's own turns.
QImage shownAs(const QImage &stored, int orientation)
{
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.transformed(QTransform().rotate(180));
    case 4:
        return stored.mirrored(false, true);
    case 5:
        return stored.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6:
        return stored.transformed(QTransform().rotate(90));
    case 7:
        return stored.transformed(QTransform().rotate(90)).mirrored(false, true);
    case 8:
        return stored.transformed(QTransform().rotate(270));
    }
    return stored;
}

struct TurnCase
{
    const char *name;
    QByteArray (*file)();
    friend void PrintTo(const TurnCase &c, std::ostream *os) { *os << c.name; }
};

class TurnedJpeg : public testing::TestWithParam<std::tuple<TurnCase, int>>
{
};

// Every coding and colour space, each way round: the picture as stored,
// turned, to the pixel.
TEST_P(TurnedJpeg, ShowsThePictureAsStoredTurnedAsTheTagAsks)
{
    const auto [kind, orientation] = GetParam();
    const PictureResult stored = readJpeg(kind.file());
    ASSERT_TRUE(stored.isOk()) << stored.error().toStdString();
    const PictureResult turned = readJpeg(withOrientation(kind.file(), orientation));
    ASSERT_TRUE(turned.isOk()) << turned.error().toStdString();
    EXPECT_EQ(turned.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(turned.image(), shownAs(stored.image(), orientation));
}

INSTANTIATE_TEST_SUITE_P(Files, TurnedJpeg,
    testing::Combine(
        testing::Values(TurnCase {"Rgb", [] { return writeJpeg(quadrants(QSize(40, 24))); }},
            TurnCase {"AdobeCmyk", [] { return writeJpeg(quadrants(QSize(40, 24)), JpegColors::AdobeCmyk); }},
            // More rows than one call of libjpeg hands over.
            TurnCase {"Progressive", [] { return testFile("progressive.jpg"); }}),
        testing::Range(2, 9)),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) + std::to_string(std::get<1>(info.param));
    });

TEST(JpegReader, DecodesAProgressiveFile)
{
    const PictureResult result = readJpeg(progressiveJpeg());
    ASSERT_TRUE(result.isOk()) << result.error().toStdString();
    EXPECT_TRUE(hasQuadrants(result.image()));
}

// Cut inside the entropy-coded data libjpeg would fill with grey and only
// warn; the reader must refuse it.
TEST(JpegReader, RefusesATruncatedFileWithLibjpegsMessage)
{
    for (const QByteArray &file : {goodJpeg(), progressiveJpeg()}) {
        const PictureResult result = readJpeg(file.first(file.size() - 40));
        EXPECT_FALSE(result.isOk());
        EXPECT_TRUE(result.image().isNull());
        EXPECT_EQ(result.error(), QStringLiteral("The JPEG picture is damaged: Premature end of JPEG file"));
    }
}

TEST(JpegReader, RefusesAHeaderClaimingMoreThanThePixelLimit)
{
    const PictureResult result = readJpeg(withFrameSize(goodJpeg(), 60000, 60000));
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.error().contains(QStringLiteral("too large"))) << result.error().toStdString();
}

// 8000 x 8000 is within the limit, but no Huffman-coded file of a few
// hundred bytes can hold it: refused before the 256 MB are allocated.
TEST(JpegReader, RefusesAHeaderClaimingMorePixelsThanItsBytesCanHold)
{
    const PictureResult result = readJpeg(withFrameSize(goodJpeg(), 8000, 8000));
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.error().contains(QStringLiteral("claims 8000 x 8000 pixels")))
        << result.error().toStdString();
}

TEST(JpegReader, GivesLibjpegsMessageForAFileOfAnotherType)
{
    const PictureResult result = readJpeg(goodGif());
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.error().startsWith(QStringLiteral("The JPEG picture is damaged: Not a JPEG file")))
        << result.error().toStdString();
}

// Files made by cjpeg and jpegtran decode as they were made.
TEST(JpegReader, DecodesFilesOfOtherProgramsInEveryCoding)
{
    for (const char *name : {"baseline.jpg", "progressive.jpg", "arithmetic.jpg", "restart.jpg"}) {
        const PictureResult result = readJpeg(testFile(name));
        ASSERT_TRUE(result.isOk()) << name << ": " << result.error().toStdString();
        EXPECT_EQ(result.image().size(), QSize(128, 96)) << name;
        EXPECT_TRUE(hasQuadrants(result.image(), 16)) << name;
    }
}

struct DamageCase
{
    const char *name;
    QByteArray (*damage)();
    const char *message;
    friend void PrintTo(const DamageCase &c, std::ostream *os) { *os << c.name; }
};

class DamagedJpeg : public testing::TestWithParam<DamageCase>
{
};

// libjpeg only warns of each of these and hands back a whole picture, grey,
// striped or blurred where the data was bad.
TEST_P(DamagedJpeg, IsRefusedAsDamaged)
{
    const PictureResult result = readJpeg(GetParam().damage());
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.image().isNull());
    EXPECT_TRUE(result.error().startsWith(QStringLiteral("The JPEG picture is damaged: ")))
        << result.error().toStdString();
    EXPECT_TRUE(result.error().contains(QLatin1String(GetParam().message))) << result.error().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedJpeg,
    testing::Values(DamageCase {"SequentialCutAndClosed",
                        [] { return cutInsideAScanAndClosed(testFile("baseline.jpg")); },
                        "premature end of data segment"},
        DamageCase {"ProgressiveCutAndClosed",
            [] { return cutInsideAScanAndClosed(testFile("progressive.jpg")); },
            "premature end of data segment"},
        DamageCase {"ProgressiveClosedBeforeItsLastScan",
            [] {
                const QByteArray file = testFile("progressive.jpg");
                return file.first(scanStarts(file).last()) + EndMarker;
            },
            "ends before its last scan"},
        // Sixteen stuffed 0xFF bytes: more one bits in a row than any
        // Huffman code has.
        DamageCase {"CorruptBytesInItsScan",
            [] {
                const QByteArray file = testFile("baseline.jpg");
                const qsizetype middle = (scanStarts(file).first() + file.size()) / 2;
                QByteArray corrupt = file;
                for (qsizetype i = 0; i < 16; ++i)
                    corrupt.replace(middle + 2 * i, 2, QByteArray("\xFF\x00", 2));
                return corrupt;
            },
            "bad Huffman code"},
        DamageCase {"BytesBetweenScans",
            [] {
                QByteArray file = testFile("progressive.jpg");
                return file.insert(scanStarts(file).at(3), QByteArray("\x12\x34\x56"));
            },
            "3 extraneous bytes before marker 0xda"},
        // Met only after the last row is made, when the picture looks whole;
        // the decoder has read the first few ahead.
        DamageCase {"BytesBeforeTheEndMarker",
            [] {
                QByteArray file = testFile("baseline.jpg");
                return file.insert(file.size() - EndMarker.size(), QByteArray("0123456789abcdef"));
            },
            "extraneous bytes before marker 0xd9"},
        DamageCase {"RestartMarkersOutOfOrder",
            [] {
                QByteArray file = testFile("restart.jpg");
                const qsizetype second = file.indexOf("\xFF\xD1");
                file[second + 1] = char(0xD5);
                return file;
            },
            "found marker 0xd5 instead of RST1"}),
    [](const auto &info) { return std::string(info.param.name); });

// A file, and where in the stretch between its first scan's start and its
// end marker it is cut or damaged, in tenths.
using ArithmeticDamageCase = std::tuple<const char *, int>;

class DamagedArithmeticJpeg : public testing::TestWithParam<ArithmeticDamageCase>
{
protected:
    static QByteArray file() { return testFile(std::get<0>(GetParam())); }
    static int tenths() { return std::get<1>(GetParam()); }

    static qsizetype offset(const QByteArray &file)
    {
        const qsizetype begin = scanStarts(file).first();
        return begin + (file.size() - EndMarker.size() - begin) * tenths() / 10;
    }

    static void expectRefused(const QByteArray &damaged)
    {
        const PictureResult result = readJpeg(damaged);
        EXPECT_FALSE(result.isOk());
        EXPECT_TRUE(result.error().startsWith(QStringLiteral("The JPEG picture is damaged: ")))
            << result.error().toStdString();
    }
};

// libjpeg makes up the missing rows from zeros without a warning, as it
// must for a file that stops short on purpose: flat, smeared or striped.
TEST_P(DamagedArithmeticJpeg, CutAndClosedWithAnEndMarkerIsRefused)
{
    const QByteArray whole = file();
    QByteArray cut = whole.first(offset(whole));
    while (cut.endsWith('\xFF')) // which would make a marker of the one added
        cut.chop(1);
    expectRefused(cut + EndMarker);
}

// Decoded as garbage, the rows after them made up from zeros once the data
// runs out, without a warning: the lower part of the picture flat.
TEST_P(DamagedArithmeticJpeg, TwoHundredCorruptBytesAreRefused)
{
    QByteArray damaged = file();
    const qsizetype at = std::min(offset(damaged), damaged.size() - EndMarker.size() - 200);
    std::mt19937 random {unsigned(tenths())};
    for (qsizetype i = 0; i < 200; ++i)
        damaged[at + i] = char(random());
    expectRefused(damaged);
}

// Drawings with wide margins, whose data stops short on purpose, and a
// photograph-like picture, also with a restart marker on every row. (A
// progressive file cut before its last scan is ProgressiveClosedBeforeItsLastScan.)
INSTANTIATE_TEST_SUITE_P(Files, DamagedArithmeticJpeg,
    testing::Combine(testing::Values("arith-margin.jpg", "arith-margin-gray.jpg", "arith-plasma.jpg",
                         "arith-plasma-restart.jpg"),
        testing::Range(1, 10)),
    [](const auto &info) {
        std::string name = std::get<0>(info.param);
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(uchar(c)); }, '_');
        return name + "_" + std::to_string(std::get<1>(info.param));
    });

// Arithmetic coding has no floor of bits a block: this real file codes its
// 128 x 96 pixels in 279 bytes. Claiming 8191 x 8191 in them is a lie all
// the same, refused at once instead of decoding garbage for seconds.
TEST(JpegReader, RefusesAnArithmeticCodedHeaderClaimingMorePixelsThanItsBytesCanHold)
{
    const PictureResult result = readJpeg(withFrameSize(testFile("arithmetic.jpg"), 8191, 8191));
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.error().contains(QStringLiteral("claims 8191 x 8191 pixels")))
        << result.error().toStdString();
}

// 8000 x 8000 greys in 19 kB, made by cjpeg: its picture takes 244 MB and the
// coefficients libjpeg keeps for its scans 122 MB more, past the limit.
TEST(JpegReader, RefusesAProgressiveFileWhoseWorkingMemoryPassesTheLimit)
{
    const PictureResult result = readJpeg(testFile("progressive-8000.jpg"));
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.image().isNull());
    EXPECT_EQ(result.error(),
        QStringLiteral("The JPEG picture of 8000 x 8000 pixels is stored in several scans, and decoding it "
                       "would take more than the 256 MB a picture may take."));
}

} // namespace
