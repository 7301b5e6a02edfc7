/*
 * Scores how alike two pictures look once both are painted onto white. measureLikeness splits them
 * into square tiles and keeps the worst mean signed channel difference of any tile. It also counts
 * the share of pixels with some channel past StrongDifference. looksLike checks both figures
 * against the PictureLikeness limits and reports them either way.
 */
#include "PictureLikeness.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Painting onto white makes transparent pixels compare by what shows, not by the colour hidden
// under zero alpha.
QImage onWhite(const QImage &image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

std::array<int, 3> channels(QRgb pixel)
{
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

} // namespace

PictureLikeness measureLikeness(const QImage &actual, const QImage &expected)
{
    PictureLikeness likeness;
    // Pictures of different sizes or a null one give the default-constructed likeness without
    // being measured.
    if (actual.size() != expected.size() || actual.isNull())
        return likeness;
    const QImage a = onWhite(actual);
    const QImage e = onWhite(expected);
    qint64 strong = 0;
    for (int top = 0; top < a.height(); top += PictureLikeness::TileSide) {
        for (int left = 0; left < a.width(); left += PictureLikeness::TileSide) {
            // Tiles at the right and bottom edges are clipped, and are averaged below over only
            // the pixels they hold.
            const int bottom = std::min(top + PictureLikeness::TileSide, a.height());
            const int right = std::min(left + PictureLikeness::TileSide, a.width());
            std::array<qint64, 3> sum {};
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    const auto ac = channels(a.pixel(x, y));
                    const auto ec = channels(e.pixel(x, y));
                    bool isStrong = false;
                    for (int c = 0; c < 3; ++c) {
                        // Signed sums let small noise cancel, while a shift one way shows: a tile
                        // uniformly 3 darker in red scores 3.
                        sum[c] += ac[c] - ec[c];
                        isStrong = isStrong || std::abs(ac[c] - ec[c]) > PictureLikeness::StrongDifference;
                    }
                    // A pixel counts once, however many of its channels differ strongly.
                    strong += isStrong;
                }
            }
            const double pixels = double(bottom - top) * (right - left);
            for (const qint64 s : sum)
                likeness.worstTile = std::max(likeness.worstTile, std::abs(double(s)) / pixels);
        }
    }
    likeness.strongPixels = double(strong) / (double(a.width()) * a.height());
    return likeness;
}

testing::AssertionResult looksLike(const QImage &actual, const QImage &expected)
{
    // Checked here as well, so a size mismatch is reported as sizes.
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << "size " << actual.width() << " x " << actual.height()
                                           << ", expected " << expected.width() << " x " << expected.height();
    const PictureLikeness likeness = measureLikeness(actual, expected);
    const bool alike = likeness.worstTile <= PictureLikeness::MaxWorstTile &&
        likeness.strongPixels <= PictureLikeness::MaxStrongPixels;
    return (alike ? testing::AssertionSuccess() : testing::AssertionFailure())
        << "worst tile differs by " << likeness.worstTile << " (at most " << PictureLikeness::MaxWorstTile
        << "), " << likeness.strongPixels * 100 << "% of pixels differ strongly (at most "
        << PictureLikeness::MaxStrongPixels * 100 << "%)";
}
