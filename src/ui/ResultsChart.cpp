#include "ResultsChart.h"

#include "DayCount.h"
#include "TimeAxisTicks.h"
#include "ValueAxisTicks.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QFontMetricsF>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QStackedLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

// Where a moment of the time line lies on the time axis.
qreal axisMoment(double day)
{
    return static_cast<qreal>(fromDayCount(dayCountOf(day)).toMSecsSinceEpoch());
}

template<class Series> Series *makeSeries(QChart *chart, const QString &name)
{
    auto *series = new Series(chart);
    series->setName(name);
    series->setObjectName(name);
    chart->addSeries(series);
    return series;
}

void attach(QAbstractSeries *series, std::initializer_list<QAbstractAxis *> axes)
{
    for (QAbstractAxis *axis : axes)
        series->attachAxis(axis);
}

// Times of day name no day: the axis' title names the day, or the first
// and the last day, that they are of. Empty for ticks that name their days.
QString daysOf(const TimeTicks &ticks, const QLocale &locale)
{
    if (!ticks.format.contains(u'H') && !ticks.format.contains(u'h'))
        return {};
    const QDate first = QDateTime::fromMSecsSinceEpoch(ticks.first).date();
    const QDate last = QDateTime::fromMSecsSinceEpoch(ticks.last).date();
    const QString firstDay = locale.toString(first, QLocale::ShortFormat);
    return first == last
        ? firstDay
        : firstDay + QStringLiteral(" \u2013 ") + locale.toString(last, QLocale::ShortFormat);
}

} // namespace

ResultsChart::ResultsChart(QWidget *parent)
    : QWidget(parent)
    , m_pages(new QStackedLayout(this))
    , m_chart(new QChart)
    // Made with its chart: a view made without one makes a chart of its own,
    // which setChart would leave to the caller to delete.
    , m_view(new QChartView(m_chart, this))
    , m_none(new QLabel(this))
{
    setAccessibleName(QStringLiteral("Practices over time"));
    // The chart itself takes no keys; it is a stop in the tab order so that
    // a screen reader reads its name and the trend.
    setFocusPolicy(Qt::TabFocus);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_none->setAlignment(Qt::AlignCenter);
    m_none->setWordWrap(true);
    m_pages->addWidget(m_view);
    m_pages->addWidget(m_none);

    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_percentage = makeSeries<QLineSeries>(m_chart, QStringLiteral("Percentage"));
    m_practices = makeSeries<QScatterSeries>(m_chart, QStringLiteral("Practices"));
    m_practices->setMarkerSize(6);
    m_practices->setColor(m_percentage->color());
    m_chart->legend()->markers(m_practices).constFirst()->setVisible(false);
    m_score = makeSeries<QLineSeries>(m_chart, QStringLiteral("Score"));
    m_trend = makeSeries<QLineSeries>(m_chart, QStringLiteral("Trend"));
    m_trend->setPen(QPen(Qt::darkGray, 2, Qt::DashLine));

    m_time = new QDateTimeAxis(m_chart);
    m_percentAxis = new QValueAxis(m_chart);
    m_percentAxis->setTickType(QValueAxis::TicksDynamic);
    m_percentAxis->setTitleText(QStringLiteral("%"));
    m_percentAxis->setLabelFormat(QStringLiteral("%i"));
    m_scoreAxis = new QValueAxis(m_chart);
    m_scoreAxis->setTickType(QValueAxis::TicksDynamic);
    m_scoreAxis->setTitleText(QStringLiteral("Score"));
    m_scoreAxis->setLabelFormat(QStringLiteral("%i"));
    // Its ticks are the percentage's, whose lines are drawn already.
    m_scoreAxis->setGridLineVisible(false);
    m_chart->addAxis(m_time, Qt::AlignBottom);
    m_chart->addAxis(m_percentAxis, Qt::AlignLeft);
    m_chart->addAxis(m_scoreAxis, Qt::AlignRight);
    for (QAbstractSeries *series :
        std::initializer_list<QAbstractSeries *> {m_percentage, m_practices, m_trend})
        attach(series, {m_time, m_percentAxis});
    attach(m_score, {m_time, m_scoreAxis});

    // The ticks follow the plot's size. A plot that changes only because
    // the ticks did (their labels take room) is left alone, so a choice
    // never chases itself.
    connect(m_chart, &QChart::plotAreaChanged, this, [this] {
        if (m_chart->size() != m_ticksChosenFor)
            placeTicks();
    });
}

QSizeF ResultsChart::plotSize() const
{
    const QSizeF plot = m_chart->plotArea().size();
    if (isVisible() && !plot.isEmpty())
        return plot;
    // Hidden, the plot keeps the size of the chart's last layout, which
    // follows the widget only once the chart is shown: the widget's size
    // less the room the axes and the legend took then is the nearest guess.
    const QSizeF aside = plot.isEmpty() ? QSizeF(0, 0) : (m_chart->size() - plot).expandedTo(QSizeF(0, 0));
    return QSizeF(std::max(1.0, width() - aside.width()), std::max(1.0, height() - aside.height()));
}

int ResultsChart::plotWidth() const
{
    return std::max(1, static_cast<int>(plotSize().width()));
}

void ResultsChart::placeTicks()
{
    if (!m_drawn)
        return;
    m_ticksChosenFor = m_chart->size();
    const QSizeF plot = plotSize();
    const QFontMetricsF timeFont(m_time->labelsFont());
    // A line's height between two labels tells them apart at a glance.
    const TimeTicks time = chooseTimeTicks(
        m_drawn->earliest, m_drawn->latest, plot.width(), timeFont.height(),
        [&timeFont](const QString &label) { return timeFont.horizontalAdvance(label); }, m_chart->locale());
    m_time->setFormat(time.format);
    m_time->setTitleText(daysOf(time, m_chart->locale()));
    m_time->setTickCount(time.count);
    m_time->setRange(QDateTime::fromMSecsSinceEpoch(time.first), QDateTime::fromMSecsSinceEpoch(time.last));

    const double lineHeight = QFontMetricsF(m_percentAxis->labelsFont()).height();
    // The lowest value's label, centred on its tick, would reach down into
    // the first and last time labels, centred below the plot's corners: the
    // ticks end half a line and a little inside the plot.
    const double inside = lineHeight / 2 + 2;
    const double tickedHeight = std::max(1.0, plot.height() - 2 * inside);
    const int count = percentTickCount(tickedHeight, 2 * lineHeight);
    // Only a damaged record holds more correct answers than attempts.
    const ValueTicks percent = chooseValueTicks(0, std::max(100.0, m_drawn->highestPercentage), count);
    const ValueTicks score = chooseValueTicks(m_drawn->lowestScore, m_drawn->highestScore, count);
    for (const auto &[axis, ticks] : {std::pair {m_percentAxis, percent}, std::pair {m_scoreAxis, score}}) {
        const double margin = (ticks.high - ticks.low) * inside / tickedHeight;
        axis->setTickAnchor(ticks.low);
        axis->setTickInterval((ticks.high - ticks.low) / (ticks.count - 1));
        axis->setRange(ticks.low - margin, ticks.high + margin);
    }
}

void ResultsChart::showPractices(std::span<const PracticePoint> points, const QString &learner)
{
    setAccessibleDescription(describePractices(points));
    if (points.empty()) {
        m_none->setText(learner.isEmpty()
                ? QStringLiteral("No practices are stored yet.")
                : QStringLiteral("No practices of %1 are stored yet.").arg(learner));
        m_drawn.reset();
        m_pages->setCurrentWidget(m_none);
        return;
    }
    const auto pixels = static_cast<std::size_t>(plotWidth());
    const std::vector<PracticeBucket> buckets = bucketPractices(points, pixels);
    QList<QPointF> percentages;
    QList<QPointF> scores;
    percentages.reserve(static_cast<qsizetype>(buckets.size()));
    scores.reserve(static_cast<qsizetype>(buckets.size()));
    double lowestScore = buckets.front().score;
    double highestScore = lowestScore;
    double highestPercentage = 0;
    for (const PracticeBucket &bucket : buckets) {
        const qreal x = axisMoment(bucket.day);
        percentages.append(QPointF(x, bucket.percentage));
        scores.append(QPointF(x, bucket.score));
        lowestScore = std::min(lowestScore, bucket.score);
        highestScore = std::max(highestScore, bucket.score);
        highestPercentage = std::max(highestPercentage, bucket.percentage);
    }
    m_percentage->replace(percentages);
    // A mark for each practice while there is room for them all.
    m_practices->replace(points.size() <= pixels ? percentages : QList<QPointF>());
    m_score->replace(scores);
    // A score of one practice is a point, which a line does not draw.
    m_score->setPointsVisible(points.size() <= pixels);
    const TrendLine trend = *trendLine(points);
    m_trend->replace({QPointF(axisMoment(trend.firstDay), trend.firstPercentage),
        QPointF(axisMoment(trend.lastDay), trend.lastPercentage)});

    m_drawn = Drawn {static_cast<qint64>(percentages.constFirst().x()),
        static_cast<qint64>(percentages.constLast().x()), highestPercentage, lowestScore, highestScore};
    placeTicks();
    m_pages->setCurrentWidget(m_view);
}
