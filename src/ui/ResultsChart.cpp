#include "ResultsChart.h"

#include "DayCount.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QStackedLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 HalfADay = 12 * 60 * 60 * 1000;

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
    m_time->setFormat(QLocale().dateFormat(QLocale::ShortFormat));
    m_time->setTickCount(5);
    m_percentAxis = new QValueAxis(m_chart);
    m_percentAxis->setTitleText(QStringLiteral("%"));
    m_percentAxis->setLabelFormat(QStringLiteral("%i"));
    m_scoreAxis = new QValueAxis(m_chart);
    m_scoreAxis->setTitleText(QStringLiteral("Score"));
    m_scoreAxis->setLabelFormat(QStringLiteral("%i"));
    m_chart->addAxis(m_time, Qt::AlignBottom);
    m_chart->addAxis(m_percentAxis, Qt::AlignLeft);
    m_chart->addAxis(m_scoreAxis, Qt::AlignRight);
    for (QAbstractSeries *series :
        std::initializer_list<QAbstractSeries *> {m_percentage, m_practices, m_trend})
        attach(series, {m_time, m_percentAxis});
    attach(m_score, {m_time, m_scoreAxis});
}

int ResultsChart::plotWidth() const
{
    // Before the chart is first laid out its plot has no size yet; the
    // widget's own width is then the nearest guess.
    const int plot = static_cast<int>(m_chart->plotArea().width());
    return std::max(1, plot > 0 ? plot : width());
}

void ResultsChart::showPractices(std::span<const PracticePoint> points, const QString &learner)
{
    setAccessibleDescription(describePractices(points));
    if (points.empty()) {
        m_none->setText(learner.isEmpty()
                ? QStringLiteral("No practices are stored yet.")
                : QStringLiteral("No practices of %1 are stored yet.").arg(learner));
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
    double highestPercentage = 100;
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
    const TrendLine trend = *trendLine(points);
    m_trend->replace({QPointF(axisMoment(trend.firstDay), trend.firstPercentage),
        QPointF(axisMoment(trend.lastDay), trend.lastPercentage)});

    const qreal first = percentages.constFirst().x();
    const qreal last = percentages.constLast().x();
    // A single moment still gets a day of axis around it.
    const qreal pad = first == last ? HalfADay : 0;
    m_time->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(first - pad)),
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(last + pad)));
    // Only a damaged record holds more correct answers than attempts.
    m_percentAxis->setRange(0, std::ceil(highestPercentage));
    const double scoreMargin = lowestScore == highestScore ? 1 : 0;
    m_scoreAxis->setRange(lowestScore - scoreMargin, highestScore + scoreMargin);
    m_scoreAxis->applyNiceNumbers();
    m_pages->setCurrentWidget(m_view);
}
