// The colour button's shaded face, computed without a window.

#include "ColorButtonFace.h"
#include "ControlsTestSupport.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Each channel kept at sixty percent and truncated turns this green into 0x4C (128 × 0.6 = 76.8 →
// 76), the dark shade the rim checks below expect.
const QColor green(0x00, 0x80, 0x00);

struct ShadeCase
{
    const char *name;
    QColor base;
    QColor dark;
};

void PrintTo(const ShadeCase &c, std::ostream *out)
{
    *out << c.name;
}

class DarkShadeTest : public testing::TestWithParam<ShadeCase>
{
};

TEST_P(DarkShadeTest, KeepsSixtyPercentOfEachChannelTruncated)
{
    EXPECT_EQ(colorButtonDarkShade(GetParam().base), GetParam().dark);
}

// White gives 0x99 because 255 × 0.6 is exactly 153; the odd row checks truncation channel by
// channel: 10 → 6, 1 → 0.6 → 0, 255 → 153.
INSTANTIATE_TEST_SUITE_P(Colours, DarkShadeTest,
    testing::Values(ShadeCase {"Green", green, QColor(0x00, 0x4C, 0x00)},
        ShadeCase {"White", Qt::white, QColor(0x99, 0x99, 0x99)}, ShadeCase {"Black", Qt::black, Qt::black},
        ShadeCase {"Odd", QColor(10, 1, 255), QColor(6, 0, 153)}),
    [](const testing::TestParamInfo<ShadeCase> &info) { return std::string(info.param.name); });

TEST(BlendColor, TruncatesEachStepTowardZero)
{
    // Step 0 of 73 leaves the start colour and step 73 reaches the target; at step 1 red moves 255
    // / 73 ≈ 3.49 → 3 and green 76 + 179 / 73 ≈ 78.45 → 78.
    EXPECT_EQ(blendColor(QColor(0, 76, 0), Qt::white, 0, 73), QColor(0, 76, 0));
    EXPECT_EQ(blendColor(QColor(0, 76, 0), Qt::white, 1, 73), QColor(3, 78, 3));
    EXPECT_EQ(blendColor(QColor(0, 76, 0), Qt::white, 73, 73), Qt::white);
    // Blending downward truncates too: 200 toward 0 at one third is 133.33, kept as 133.
    EXPECT_EQ(blendColor(QColor(200, 200, 200), Qt::black, 1, 3), QColor(133, 133, 133));
}

// Where the brightest pixel of a face lies, as a fraction of its size.
QPointF brightestAt(const QImage &face)
{
    // Each pixel scores value plus red, so of two equally bright pixels the one with more red
    // ranks higher; the strict comparison keeps the first, topmost then leftmost, of equal scores.
    QPoint best;
    int lightest = -1;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const int value = QColor(face.pixel(x, y)).value() + QColor(face.pixel(x, y)).red();
            if (value > lightest) {
                lightest = value;
                best = {x, y};
            }
        }
    }
    return {static_cast<double>(best.x()) / face.width(), static_cast<double>(best.y()) / face.height()};
}

TEST(ColorButtonFace, GreenButtonHasTheDarkShadeAtItsRim)
{
    const QImage face = renderColorButtonFace(QSize(120, 28), green, false);
    ASSERT_EQ(face.size(), QSize(120, 28));
    const QColor dark(0x00, 0x4C, 0x00);
    // The top-left corner, the middle of the right and bottom edges and the bottom-right corner
    // must all be exactly the dark shade.
    for (const QPoint rim : {QPoint(0, 0), QPoint(119, 14), QPoint(60, 27), QPoint(119, 27)})
        EXPECT_EQ(QColor(face.pixel(rim)), dark) << rim.x() << "," << rim.y();
}

TEST(ColorButtonFace, UpFaceIsLitFromTheUpperLeft)
{
    const QImage face = renderColorButtonFace(QSize(120, 28), green, false);
    const QPointF light = brightestAt(face);
    // Both fractions under 0.35 put the highlight in the upper left, and the pixel pair checks
    // that the upper left is brighter than the lower right.
    EXPECT_LT(light.x(), 0.35);
    EXPECT_LT(light.y(), 0.35);
    EXPECT_GT(QColor(face.pixel(30, 8)).value(), QColor(face.pixel(90, 20)).value());
}

TEST(ColorButtonFace, DownFaceIsAHollowLitFromTheLowerRight)
{
    const QImage face = renderColorButtonFace(QSize(120, 28), green, true);
    const QPointF light = brightestAt(face);
    EXPECT_GT(light.x(), 0.6);
    EXPECT_GT(light.y(), 0.6);
    EXPECT_EQ(QColor(face.pixel(0, 0)), QColor(0x00, 0x4C, 0x00));
    EXPECT_NE(face, renderColorButtonFace(QSize(120, 28), green, false));
}

TEST(ColorButtonFace, LightensTowardWhiteButStopsShortOfIt)
{
    // On a black base red measures directly how far the face was lightened: five sixths of 255 is
    // 212.5, inside the 190–225 window.
    const QImage face = renderColorButtonFace(QSize(100, 40), Qt::black, false);
    int lightest = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x)
            lightest = std::max(lightest, qRed(face.pixel(x, y)));
    }
    // About five sixths of the way to white.
    EXPECT_GT(lightest, 190);
    EXPECT_LT(lightest, 225);
}

class TinyFaceTest : public testing::TestWithParam<QSize>
{
};

TEST_P(TinyFaceTest, SmallFacesAreDrawnWithoutDividingByZero)
{
    const QSize size = GetParam();
    for (const bool down : {false, true}) {
        const QImage face = renderColorButtonFace(size, green, down);
        ASSERT_EQ(face.size(), size);
        // Green never drops below the dark shade 0x4C, and red and blue must stay equal at every
        // pixel; a size that broke the shading would fail these or crash.
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QColor pixel(face.pixel(x, y));
                EXPECT_GE(pixel.green(), 0x4C);
                EXPECT_EQ(pixel.red(), pixel.blue());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TinyFaceTest,
    testing::Values(QSize(1, 1), QSize(1, 2), QSize(2, 1), QSize(2, 2), QSize(3, 3), QSize(1, 60),
        QSize(60, 1), QSize(9, 9)),
    [](const testing::TestParamInfo<QSize> &info) {
        return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
    });

TEST(ColorButtonFace, OnePixelFaceIsTheDarkShadeAndAnEmptyOneIsNull)
{
    // A one-pixel face is the dark shade even when pressed; a zero width or height gives a null
    // image.
    EXPECT_EQ(QColor(renderColorButtonFace(QSize(1, 1), green, true).pixel(0, 0)), QColor(0x00, 0x4C, 0x00));
    EXPECT_TRUE(renderColorButtonFace(QSize(0, 0), green, false).isNull());
    EXPECT_TRUE(renderColorButtonFace(QSize(0, 30), green, true).isNull());
}

} // namespace
