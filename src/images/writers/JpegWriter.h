#pragma once

#include <QByteArray>
#include <QImage>

// How writeJpeg() stores the colours.
enum class JpegColors {
    Rgb,
    Grayscale,
    // Four inks, inverted and marked as Adobe's programs store them.
    AdobeCmyk,
};

// Encodes 'image' with libjpeg at 'quality' (1 to 100), for tests, the
// benchmark and the sample wallpapers. Empty on failure.
QByteArray writeJpeg(const QImage &image, JpegColors colors = JpegColors::Rgb, int quality = 90);
