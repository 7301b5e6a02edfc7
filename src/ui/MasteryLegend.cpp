#include "MasteryLegend.h"

#include "Contrast.h"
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
    const QColor edge =
        readableOn(desktop.color(QPalette::Dark), desktop.color(QPalette::Window), DistinctContrast);
    const int top = (height() - Swatch) / 2;
    int x = 0;
    const auto swatch = [&](const QColor &face, bool hatched) {
        const QRect box(x, top, Swatch, Swatch);
        painter.fillRect(box, face);
        if (hatched)
            painter.fillRect(box,
                QBrush(readableOn(desktop.color(QPalette::Mid), face, DistinctContrast), Qt::BDiagPattern));
        painter.setPen(edge);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        x += Swatch;
    };
    const auto words = [&](const QString &caption) {
        const int width = fontMetrics().horizontalAdvance(caption);
        painter.setPen(text);
        painter.drawText(QRect(x, 0, width, height()), Qt::AlignVCenter, caption);
        x += width;
    };

    swatch(desktop.color(QPalette::Button), true);
    x += Gap;
    words(QStringLiteral("never asked"));
    x += 4 * Gap;
    const auto &bands = masteryBands();
    words(QLatin1StringView(bands.front().name));
    x += Gap;
    for (const MasteryBand &band : bands)
        swatch(band.face, false);
    x += Gap;
    words(QLatin1StringView(bands.back().name));
}
