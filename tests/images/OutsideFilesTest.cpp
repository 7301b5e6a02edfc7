#include "PictureRegistry.h"
#include "StandardPictureReaders.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Bitmaps and icons made by other programs, each read as a wallpaper is and
// compared with the picture the program that made it reads from it (see
// files/README.md).
struct OutsideCase
{
    const char *file;
    // ImageMagick reads a 1-bit alpha as half opacity, so for those files
    // only whether a pixel is see-through is compared.
    bool alphaIsOnOff = false;
    // Another file's reference, where the file codes the same pixels.
    const char *reference = nullptr;
    friend void PrintTo(const OutsideCase &c, std::ostream *os) { *os << c.file; }
};

QString filePath(const QString &name)
{
    return QStringLiteral(TEST_FILES_DIR "/") + name;
}

// A pixel no one can see has no colour worth comparing.
bool samePixel(QRgb actual, QRgb expected, bool alphaIsOnOff)
{
    if (qAlpha(actual) == 0 && qAlpha(expected) == 0)
        return true;
    const bool sameAlpha =
        alphaIsOnOff ? (qAlpha(actual) == 0) == (qAlpha(expected) == 0) : qAlpha(actual) == qAlpha(expected);
    return sameAlpha && qRed(actual) == qRed(expected) && qGreen(actual) == qGreen(expected) &&
        qBlue(actual) == qBlue(expected);
}

testing::AssertionResult samePixels(const QImage &actual, const QImage &expected, bool alphaIsOnOff)
{
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << "size " << actual.width() << " x " << actual.height()
                                           << ", expected " << expected.width() << " x " << expected.height();
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!samePixel(a.pixel(x, y), e.pixel(x, y), alphaIsOnOff))
                return testing::AssertionFailure() << "pixel " << x << "," << y << " is #" << std::hex
                                                   << a.pixel(x, y) << ", expected #" << e.pixel(x, y);
    return testing::AssertionSuccess();
}

class OutsideFile : public testing::TestWithParam<OutsideCase>
{
protected:
    void SetUp() override { registerStandardPictureReaders(m_registry); }

    PictureRegistry m_registry;
};

TEST_P(OutsideFile, ReadsAsTheProgramThatMadeItDoes)
{
    const QString name = QString::fromLatin1(GetParam().file);
    const PictureResult result = m_registry.readFile(filePath(name));
    ASSERT_TRUE(result.isOk()) << result.error().toStdString();
    const QString reference = GetParam().reference
        ? filePath(QString::fromLatin1(GetParam().reference))
        : filePath(name.left(name.lastIndexOf(u'.')) + QStringLiteral(".ref.png"));
    const QImage expected(reference);
    ASSERT_FALSE(expected.isNull()) << reference.toStdString();
    EXPECT_TRUE(samePixels(result.image(), expected, GetParam().alphaIsOnOff));
}

std::string caseName(const testing::TestParamInfo<OutsideCase> &info)
{
    std::string name = info.param.file;
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Bitmaps, OutsideFile,
    testing::Values(OutsideCase {"im-rgb555-core.bmp"}, OutsideCase {"im-rgb565.bmp"},
        OutsideCase {"im-argb1555.bmp", true}, OutsideCase {"v2-rgb565.bmp"},
        OutsideCase {"v3-argb1555.bmp", true}, OutsideCase {"v2-24.bmp"}, OutsideCase {"v3-8.bmp"},
        OutsideCase {"im-argb32.bmp"}, OutsideCase {"v4-argb32.bmp"}, OutsideCase {"im-rle8.bmp"},
        OutsideCase {"pbm-win-1.bmp"}, OutsideCase {"pbm-win-4.bmp"}, OutsideCase {"pbm-win-8.bmp"},
        OutsideCase {"pbm-win-24.bmp"}, OutsideCase {"topdown-24.bmp"}, OutsideCase {"pbm-os2-8.bmp"},
        OutsideCase {"pbm-os2-24.bmp"}, OutsideCase {"gimp-rle4.bmp"}),
    caseName);

// Each icon holds smaller entries before (or, for depth, beside) the one a
// desktop shows: the largest, and of those the deepest in colour.
INSTANTIATE_TEST_SUITE_P(Icons, OutsideFile,
    testing::Values(
        OutsideCase {"ico-three.ico"}, OutsideCase {"ico-png256.ico"}, OutsideCase {"ico-depths.ico"}),
    caseName);

// One small photograph with each value of the orientation tag (written by
// exiftool in big-endian order, and once in little-endian order), against
// ImageMagick's picture of it turned as the tag asks.
INSTANTIATE_TEST_SUITE_P(TurnedPhotographs, OutsideFile,
    testing::Values(OutsideCase {"exif-1.jpg"}, OutsideCase {"exif-2.jpg"}, OutsideCase {"exif-3.jpg"},
        OutsideCase {"exif-4.jpg"}, OutsideCase {"exif-5.jpg"}, OutsideCase {"exif-6.jpg"},
        OutsideCase {"exif-7.jpg"}, OutsideCase {"exif-8.jpg"}, OutsideCase {"exif-6-ii.jpg"}),
    caseName);

// Arithmetic-coded files whose data stops short of their last rows, as a
// coder may leave them (a white margin, a flat colour: see JpegDataEnds.h),
// and photograph-like ones of every kind of scan, against djpeg's picture of
// each: shown whole, to the pixel.
INSTANTIATE_TEST_SUITE_P(ArithmeticCoded, OutsideFile,
    testing::Values(OutsideCase {"arith-margin.jpg"}, OutsideCase {"arith-margin-gray.jpg"},
        OutsideCase {"arith-flat.jpg"}, OutsideCase {"arith-grey-progressive.jpg"},
        OutsideCase {"arith-plasma.jpg"},
        OutsideCase {"arith-plasma-progressive.jpg", false, "arith-plasma.ref.png"},
        OutsideCase {"arith-plasma-restart.jpg", false, "arith-plasma.ref.png"}),
    caseName);

} // namespace
