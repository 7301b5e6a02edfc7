#pragma once

#include "PracticeSeries.h"

#include <QWidget>

#include <optional>
#include <span>

class QChart;
class QChartView;
class QDateTimeAxis;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QStackedLayout;
class QValueAxis;

// The chart beside the results table: the percentage and the score of each
// stored practice over time, with the trend of the percentage. A history
// with no practices shows a sentence in its place. Its accessible
// description tells the trend in words.
//
// Its series are named "Percentage", "Practices", "Score" and "Trend"; the
// time axis holds milliseconds since 1970 (QDateTimeAxis).
class ResultsChart : public QWidget
{
    Q_OBJECT

public:
    explicit ResultsChart(QWidget *parent = nullptr);

    // Draws the points, earliest first; more than the plot has pixels across
    // are drawn as the mean of each pixel's stretch of time, and then without
    // a mark for each practice. learner: whose practices they are, for the
    // sentence when there are none; empty for all learners.
    void showPractices(std::span<const PracticePoint> points, const QString &learner);

    // The view that draws the chart, for a look at its series.
    QChartView *view() const { return m_view; }

private:
    // What the axes must hold: the moments (milliseconds since 1970) and
    // values drawn.
    struct Drawn
    {
        qint64 earliest = 0;
        qint64 latest = 0;
        double highestPercentage = 0;
        double lowestScore = 0;
        double highestScore = 0;
    };

    QSizeF plotSize() const;
    int plotWidth() const;
    // Chooses the axes' ticks for what is drawn and the plot's size.
    void placeTicks();

    QStackedLayout *m_pages = nullptr;
    QChart *m_chart = nullptr; // owned by m_view
    QChartView *m_view = nullptr;
    QLabel *m_none = nullptr;
    QLineSeries *m_percentage = nullptr;
    QScatterSeries *m_practices = nullptr;
    QLineSeries *m_score = nullptr;
    QLineSeries *m_trend = nullptr;
    QDateTimeAxis *m_time = nullptr;
    QValueAxis *m_percentAxis = nullptr;
    QValueAxis *m_scoreAxis = nullptr;
    std::optional<Drawn> m_drawn;
    QSizeF m_ticksChosenFor;
};
