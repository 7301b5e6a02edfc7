#include "EmfPlayer.h"
#include "HeavyMetafiles.h"
#include "PictureLimits.h"
#include "WmfPlayer.h"
#include "WmfWriter.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

namespace {

// Plays a metafile that asks for more work than the players allow. It must
// be refused; the time it takes to get there is the longest any metafile
// can keep the program drawing.
void PlayHeavyMetafile(benchmark::State &state, const HeavyMetafile &file)
{
    const QByteArray data = file.make();
    const QByteArrayView name(file.name);
    const auto read = name.endsWith(".wmf") ? WmfPlayer::read : EmfPlayer::read;
    for (auto _ : state) {
        const PictureResult result = read(data);
        if (result.isOk()) {
            state.SkipWithError("the player drew it whole");
            break;
        }
        benchmark::DoNotOptimize(result.error().constData());
    }
    state.counters["file kB"] = double(data.size()) / 1024;
}

// What every metafile of the largest size costs before its first record:
// making its picture and clearing it.
void PlayEmptyMetafileOfTheLargestSize(benchmark::State &state)
{
    const QByteArray data =
        WmfWriter(QRect(0, 0, PictureLimits::MaxMetafileSide, PictureLimits::MaxMetafileSide), 96).finish();
    for (auto _ : state) {
        const PictureResult result = WmfPlayer::read(data);
        benchmark::DoNotOptimize(result.image().constBits());
    }
}
BENCHMARK(PlayEmptyMetafileOfTheLargestSize)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    for (const HeavyMetafile &file : heavyMetafiles())
        benchmark::RegisterBenchmark(file.name, PlayHeavyMetafile, file)->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
