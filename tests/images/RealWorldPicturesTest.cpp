#include "PictureCheck.h"
#include "PictureLikeness.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

namespace {

// Pictures made by other programs from drawings and photographs of the kind
// a learner picks as a wallpaper, each read through the same function as
// zembrel-picture and compared with the picture the program that made it
// drew of the same drawing (see files/README.md).
struct RealWorldCase
{
    const char *file;
    const char *reference;
    // Why the picture differs from the reference today: what our players
    // do not draw yet, or where the reference is not quite the same
    // drawing. The row is skipped while this is not empty.
    const char *skipReason = "";
    friend void PrintTo(const RealWorldCase &c, std::ostream *os) { *os << c.file; }
};

QString filePath(const char *name)
{
    return QStringLiteral(TEST_FILES_DIR "/") + QString::fromLatin1(name);
}

// A file name made fit to name a test case.
std::string identifier(std::string name)
{
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

std::string caseName(const testing::TestParamInfo<RealWorldCase> &info)
{
    return identifier(info.param.file);
}

class RealWorldPicture : public testing::TestWithParam<RealWorldCase>
{
};

TEST_P(RealWorldPicture, LooksAsItsMakerDrewIt)
{
    if (*GetParam().skipReason)
        GTEST_SKIP() << GetParam().skipReason;
    const PictureCheck check = checkPicture(filePath(GetParam().file));
    ASSERT_TRUE(check.result.isOk()) << check.result.error().toStdString();
    const QImage expected(filePath(GetParam().reference));
    ASSERT_FALSE(expected.isNull()) << GetParam().reference;
    EXPECT_TRUE(looksLike(check.result.image(), expected));
}

INSTANTIATE_TEST_SUITE_P(Metafiles, RealWorldPicture,
    // The dashed line of inkscape-shapes.emf, a pen with its own dash
    // lengths, is drawn solid: too thin a difference for the measure to see.
    testing::Values(RealWorldCase {"inkscape-shapes.emf", "inkscape-shapes-emf.ref.png"},
        RealWorldCase {"inkscape-shapes.wmf", "inkscape-shapes-wmf.ref.png"},
        RealWorldCase {"inkscape-text.emf", "inkscape-text-emf.ref.png"},
        RealWorldCase {"inkscape-text.wmf", "inkscape-text-wmf.ref.png"},
        RealWorldCase {"inkscape-clip.emf", "inkscape-clip-emf.ref.png"},
        RealWorldCase {"gnuplot-plot.emf", "gnuplot-plot.ref.png",
            "gnuplot lays its EMF out a few pixels apart from its PNG (the plot box ends 5 pixels higher), "
            "so the reference is not the same drawing"},
        RealWorldCase {"libreoffice-chart.emf", "libreoffice-chart.ref.png"}),
    caseName);

// cj-exif6.jpg is a photograph taken with the camera on its side: stored
// lying down, with a tag telling viewers to turn it. Its reference is the
// picture upright, as every viewer shows it.
INSTANTIATE_TEST_SUITE_P(Rasters, RealWorldPicture,
    testing::Values(RealWorldCase {"im-rgb32.bmp", "im-rgb32.ref.png"},
        RealWorldCase {"zero-x-rgb32.bmp", "im-rgb32.ref.png"},
        RealWorldCase {"im-interlaced.gif", "im-interlaced.ref.png"},
        RealWorldCase {"im-transparent.gif", "im-transparent.ref.png"},
        RealWorldCase {"im-animated.gif", "im-animated.ref.png"},
        RealWorldCase {"gs-interlaced-anim.gif", "im-animated.ref.png"},
        RealWorldCase {"im-ycck.jpg", "im-ycck.ref.png"}, RealWorldCase {"cj-gray.jpg", "cj-gray.ref.png"},
        RealWorldCase {"cj-411.jpg", "cj-411.ref.png"}, RealWorldCase {"cj-exif6.jpg", "cj-exif6.ref.png"},
        RealWorldCase {"pil-cmyk.jpg", "pil-cmyk.ref.png"}),
    caseName);

// The measure must tell a wrong drawing from a right one: each reference,
// spoilt the way a faulty player spoils a drawing, is rejected.
enum class Spoil { Blank, BareOutlines, StrayLine };

const char *spoilName(Spoil spoil)
{
    switch (spoil) {
    case Spoil::Blank:
        return "Blank";
    case Spoil::BareOutlines:
        return "BareOutlines";
    case Spoil::StrayLine:
        return "StrayLine";
    }
    return "";
}

struct SpoiltCase
{
    const char *reference;
    Spoil spoil;
    friend void PrintTo(const SpoiltCase &c, std::ostream *os)
    {
        *os << c.reference << ' ' << spoilName(c.spoil);
    }
};

std::string spoiltCaseName(const testing::TestParamInfo<SpoiltCase> &info)
{
    const std::string reference = info.param.reference;
    return identifier(reference.substr(0, reference.find(".ref.png"))) + '_' + spoilName(info.param.spoil);
}

// Keeps only the pixels where the colour changes sharply, as a player that
// strokes every outline and fills nothing would draw.
QImage bareOutlines(const QImage &picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage outlines(source.size(), QImage::Format_ARGB32);
    outlines.fill(Qt::white);
    const auto differs = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) +
            std::abs(qAlpha(a) - qAlpha(b)) >
            96;
    };
    for (int y = 0; y + 1 < source.height(); ++y)
        for (int x = 0; x + 1 < source.width(); ++x)
            if (differs(source.pixel(x, y), source.pixel(x + 1, y)) ||
                differs(source.pixel(x, y), source.pixel(x, y + 1)))
                outlines.setPixel(x, y, qRgb(0, 0, 0));
    return outlines;
}

// A path closed with a line it should not have, as wide as the thinner
// strokes of these drawings. A line one pixel wide is below what the measure
// tells apart from font hinting.
QImage withStrayLine(const QImage &picture)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&result);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(0, result.height() * 0.3), QPointF(result.width(), result.height() * 0.7));
    return result;
}

QImage spoilt(const QImage &picture, Spoil spoil)
{
    switch (spoil) {
    case Spoil::Blank: {
        QImage blank(picture.size(), QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
    case Spoil::BareOutlines:
        return bareOutlines(picture);
    case Spoil::StrayLine:
        return withStrayLine(picture);
    }
    return {};
}

class SpoiltPicture : public testing::TestWithParam<SpoiltCase>
{
};

TEST_P(SpoiltPicture, IsRejected)
{
    const QImage reference(filePath(GetParam().reference));
    ASSERT_FALSE(reference.isNull()) << GetParam().reference;
    EXPECT_FALSE(looksLike(spoilt(reference, GetParam().spoil), reference));
}

INSTANTIATE_TEST_SUITE_P(Measure, SpoiltPicture,
    testing::Values(SpoiltCase {"inkscape-shapes-emf.ref.png", Spoil::Blank},
        SpoiltCase {"inkscape-shapes-emf.ref.png", Spoil::BareOutlines},
        SpoiltCase {"inkscape-shapes-emf.ref.png", Spoil::StrayLine},
        SpoiltCase {"inkscape-clip-emf.ref.png", Spoil::BareOutlines},
        SpoiltCase {"inkscape-text-emf.ref.png", Spoil::Blank},
        SpoiltCase {"inkscape-text-wmf.ref.png", Spoil::StrayLine},
        SpoiltCase {"libreoffice-chart.ref.png", Spoil::BareOutlines},
        SpoiltCase {"gnuplot-plot.ref.png", Spoil::Blank},
        SpoiltCase {"im-interlaced.ref.png", Spoil::Blank}),
    spoiltCaseName);

} // namespace
