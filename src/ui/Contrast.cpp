#include "Contrast.h"

#include <cmath>

namespace {

double channelLuminance(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channelLuminance(rgb.redF()) + 0.7152 * channelLuminance(rgb.greenF()) +
        0.0722 * channelLuminance(rgb.blueF());
}

// The colour 'fraction' of the way from 'from' to 'to'.
QColor mixed(const QColor &from, const QColor &to, double fraction)
{
    const auto channel = [fraction](
                             int a, int b) { return static_cast<int>(std::lround(a + (b - a) * fraction)); };
    return QColor(
        channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableOn(const QColor &text, const QColor &background, double minimum)
{
    const QColor start = text.toRgb();
    if (contrastRatio(start, background) >= minimum)
        return text;
    // Towards white on a dark background, towards black on a light one;
    // whichever end has more contrast with the background.
    const QColor end = contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background)
        ? QColor(Qt::white)
        : QColor(Qt::black);
    // Contrast grows steadily along the way, so halving finds the least
    // change that is enough, to within a step of a channel.
    double low = 0.0;
    double high = 1.0;
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        if (contrastRatio(mixed(start, end, middle), background) >= minimum)
            high = middle;
        else
            low = middle;
    }
    return mixed(start, end, high);
}

QColor distinctFaceForCaption(const QColor &face, const QColor &other, double distinct)
{
    const auto captionReadable = [](const QColor &candidate) {
        return std::max(contrastRatio(Qt::white, candidate), contrastRatio(Qt::black, candidate)) >=
            SmallTextContrast;
    };
    if (const QColor enough = readableOn(face, other, distinct); captionReadable(enough))
        return enough;
    // At the far end the face is black or white, where any caption of the
    // other is readable; halving finds a nearer face that still lets one be.
    double low = distinct;
    double high = 21.0;
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        if (captionReadable(readableOn(face, other, middle)))
            high = middle;
        else
            low = middle;
    }
    return readableOn(face, other, high);
}
