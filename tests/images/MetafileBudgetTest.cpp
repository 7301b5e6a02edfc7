#include "EmfPlayer.h"
#include "GdiConstants.h"
#include "HeavyMetafiles.h"
#include "LittleEndianWriter.h"
#include "WmfPlayer.h"
#include "WmfRecords.h"
#include "WmfWriter.h"

#include <cmath>
#include <ctime>

#include <gtest/gtest.h>

namespace {

using W = LittleEndianWriter;

PictureResult play(const char *name, const QByteArray &data)
{
    return QByteArrayView(name).endsWith(".wmf") ? WmfPlayer::read(data) : EmfPlayer::read(data);
}

class HeavyMetafileCase : public testing::TestWithParam<HeavyMetafile>
{
};

// Each would keep the player drawing for seconds, some for minutes; the
// budget stops it long before the end of its records.
TEST_P(HeavyMetafileCase, IsRefusedAsTooMuchWorkInGoodTime)
{
    const QByteArray data = GetParam().make();
    // The player's own processor time, which other work on a busy machine
    // does not stretch as it stretches the time on the clock.
    const auto threadSeconds = [] {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + now.tv_nsec / 1e9;
    };
    const double start = threadSeconds();
    const PictureResult result = play(GetParam().name, data);
    EXPECT_LT(threadSeconds() - start, 3.0) << "seconds of processor time, even with the sanitizers";
    EXPECT_FALSE(result.isOk());
    EXPECT_TRUE(result.image().isNull());
    EXPECT_TRUE(result.error().startsWith(QStringLiteral("The metafile takes too much work to draw: ")))
        << result.error().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, HeavyMetafileCase, testing::ValuesIn(heavyMetafiles()), [](const auto &info) {
    return QString::fromLatin1(info.param.name)
        .replace(QLatin1Char('-'), QLatin1Char('_'))
        .replace(QLatin1Char('.'), QLatin1Char('_'))
        .toStdString();
});

// A drawing as a program makes one: 2000 x 1500 pixels of two thousand
// outlined shapes, stars of twenty points and labels, none larger than a
// tenth of the picture.
QByteArray ordinaryDrawing()
{
    constexpr int Width = 2000, Height = 1500;
    WmfWriter wmf(QRect(0, 0, Width, Height), 96);
    for (quint16 width = 1; width <= 4; ++width)
        wmf.add(Wmf::META_CREATEPENINDIRECT,
            W().u16(Gdi::PS_SOLID).s16(qint16(width)).s16(0).u32(0x00303030 * width).data());
    wmf.add(Wmf::META_CREATEBRUSHINDIRECT, W().u16(Gdi::BS_SOLID).u32(0x0080C0E0).u16(0).data());
    wmf.add(
        Wmf::META_CREATEBRUSHINDIRECT, W().u16(Gdi::BS_HATCHED).u32(0x00406080).u16(Gdi::HS_CROSS).data());
    const QByteArray label("Zembrel");
    for (int i = 0; i < 2000; ++i) {
        const qint16 x = qint16((i * 397) % (Width - 200)), y = qint16((i * 211) % (Height - 150));
        const qint16 size = qint16(40 + i % 160);
        wmf.add(Wmf::META_SELECTOBJECT, W().u16(quint16(i % 4)).data());
        wmf.add(Wmf::META_SELECTOBJECT, W().u16(quint16(4 + i % 2)).data());
        switch (i % 4) {
        case 0:
            wmf.add(Wmf::META_ELLIPSE, W().s16(y + size).s16(x + size).s16(y).s16(x).data());
            break;
        case 1:
            wmf.add(Wmf::META_RECTANGLE, W().s16(y + size).s16(x + size).s16(y).s16(x).data());
            break;
        case 2: {
            W polygon;
            polygon.u16(20);
            for (int k = 0; k < 20; ++k) {
                const qreal angle = k * 2 * M_PI / 20, radius = size / (k % 2 ? 2.0 : 3.0);
                polygon.s16(qint16(x + size / 2 + radius * std::cos(angle)))
                    .s16(qint16(y + size / 2 + radius * std::sin(angle)));
            }
            wmf.add(Wmf::META_POLYGON, polygon.data());
            break;
        }
        default:
            wmf.add(
                Wmf::META_TEXTOUT, W().u16(quint16(label.size())).bytes(label).pad(2).s16(y).s16(x).data());
        }
    }
    return wmf.finish(6);
}

TEST(MetafileBudget, LeavesADrawingOfOrdinaryComplexityWhole)
{
    const PictureResult result = WmfPlayer::read(ordinaryDrawing());
    ASSERT_TRUE(result.isOk()) << result.error().toStdString();
    EXPECT_EQ(result.image().size(), QSize(2000, 1500));
}

} // namespace
