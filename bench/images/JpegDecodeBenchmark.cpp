/*
 * Times decoding one 4000 by 3000 photograph-like JPEG with the program's own reader against Qt's
 * JPEG plugin. The picture is made and encoded once, at quality 90, and both benchmarks decode the
 * same bytes, each reporting megapixels per second.
 */
#include "JpegReader.h"
#include "JpegWriter.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int Width = 4000;
constexpr int Height = 3000;

// Smooth colour ramps under fine grain, about what a photograph gives the
// coder to do. Made the same on every run.
QImage photographLike()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    // The state is shifted three times per pixel from a fixed start, so the grain is the same on
    // every run.
    quint32 noise = 2463534242u;
    for (int y = 0; y < Height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // noise % 24 runs from 0 to 23, so the grain runs from -12 to 11.
            const int grain = int(noise % 24) - 12;
            // Red climbs with x and green with y, each from 0 to 255 before grain: at x = 2000,
            // red is 2000 * 255 / 4000 = 127.
            line[x] = qRgb(std::clamp(x * 255 / Width + grain, 0, 255),
                std::clamp(y * 255 / Height + grain, 0, 255),
                std::clamp(((x ^ y) & 0xFF) / 2 + 64 + grain, 0, 255));
        }
    }
    return image;
}

const QByteArray &largeJpeg()
{
    // Encoded on first use only, then shared by both benchmarks.
    static const QByteArray data = writeJpeg(photographLike(), JpegColors::Rgb, 90);
    return data;
}

void OurJpegReader(benchmark::State &state)
{
    const QByteArray &data = largeJpeg();
    for (auto _ : state) {
        const PictureResult result = readJpeg(data);
        if (!result.isOk()) {
            state.SkipWithError(qPrintable(result.error()));
            break;
        }
        benchmark::DoNotOptimize(result.image().constBits());
    }
    // Each iteration counts as 4000 * 3000 / 1e6 = 12 megapixels; as a rate, the library
    // multiplies this by the iterations and divides by the time.
    state.counters["megapixels/s"] =
        benchmark::Counter(double(Width) * Height / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void QtJpegPlugin(benchmark::State &state)
{
    const QByteArray &data = largeJpeg();
    for (auto _ : state) {
        const QImage image = QImage::fromData(data, "JPG");
        if (image.isNull()) {
            state.SkipWithError("Qt's JPEG plugin read nothing");
            break;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["megapixels/s"] =
        benchmark::Counter(double(Width) * Height / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(OurJpegReader)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(QtJpegPlugin)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    // Qt finds its image format plugins through the application; metafile
    // text needs a QGuiApplication, which never needs a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Asking for the bytes here encodes the picture before any benchmark runs, so the encoding
    // stays out of every timing.
    benchmark::AddCustomContext("jpeg bytes", std::to_string(largeJpeg().size()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
