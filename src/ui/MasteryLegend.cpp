/*
 * Lays the key out left to right with a running x. Each swatch or caption is drawn at x and moves
 * it on by its width, with gaps added between. The constructor builds the accessible description
 * from the same band names.
 */
#include "MasteryLegend.h"

#include "Contrast.h"
#include "MasteryFace.h"
#include "MasteryScale.h"

#include <QPainter>

namespace {

constexpr int Swatch = 12;
constexpr int Gap = 4;

} // namespace

MasteryLegend::MasteryLegend(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Colours"));
    QStringList bands;
    for (const MasteryBand &band : masteryBands())
        bands << QLatin1StringView(band.name);
    setAccessibleDescription(QStringLiteral("Hatched: never asked. From dark to light: %1.")
                                 .arg(bands.join(QStringLiteral(", "))));
}

void MasteryLegend::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &desktop = palette();
    const QColor text = readableOn(desktop.color(QPalette::WindowText), desktop.color(QPalette::Window));
    // Swatches are centred vertically; captions take the full height and centre themselves.
    const int top = (height() - Swatch) / 2;
    int x = 0;
    const auto swatch = [&](std::optional<double> mastery) {
        paintMasteryFace(painter, QRect(x, top, Swatch, Swatch), mastery, desktop);
        x += Swatch;
    };
    const auto words = [&](const QString &caption) {
        const int width = fontMetrics().horizontalAdvance(caption);
        painter.setPen(text);
        painter.drawText(QRect(x, 0, width, height()), Qt::AlignVCenter, caption);
        x += width;
    };

    swatch(std::nullopt);
    x += Gap;
    words(QStringLiteral("never asked"));
    // A wider gap sets the never-asked entry apart from the scale.
    x += 4 * Gap;
    const auto &bands = masteryBands();
    words(QLatin1StringView(bands.front().name));
    x += Gap;
    // One swatch per band, each painted at the band's own lowest probability, which falls in that
    // band.
    for (const MasteryBand &band : bands)
        swatch(band.from);
    x += Gap;
    words(QLatin1StringView(bands.back().name));
}
