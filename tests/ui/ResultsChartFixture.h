/*
 * Gives each results-chart test a temporary folder holding an application folder, where store
 * writes practice records. open then builds a ProgramState over that folder and shows the main
 * window on its results table. The helpers read what the chart shows from outside: texts in its
 * graphics scene, points of named series, the sentence page that replaces an empty chart, and the
 * accessible description. A test stores first, then opens, then calls showChart before reading
 * chart state.
 */
#pragma once

#include "DayCount.h"
#include "DocumentCatcher.h"
#include "ProgramState.h"
#include "QuizU.h"
#include "ResultsChart.h"
#include "ResultsFile.h"
#include "StoredPractice.h"
#include "WindowControls.h"

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

// Passes its fields to storedPractice, with a score of 100 unless one is given; moment is a day
// count, the same value onAxis reads through fromDayCount.
inline ResultRecord record(const char *name, int correct, int attempted, double moment, int score = 100)
{
    return storedPractice(name, correct, attempted, moment, score);
}

// The main window over a results.dat of its own.
class ResultsChartView : public testing::Test
{
public:
    // A text the chart shows, and the box of its line of text.
    struct Label
    {
        QString text;
        QRectF box;
    };

protected:
    QString appDir() const { return folder.path() + QStringLiteral("/My Drill/"); }

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(appDir())); }

    void store(const std::vector<ResultRecord> &records)
    {
        // Records are appended one by one, so the file keeps the order of the vector.
        for (const ResultRecord &r : records)
            appendResultToFile(appDir() + QString::fromLatin1(ResultsFileName), r);
    }

    void open(const QString &playerName = {})
    {
        // A fixed seed of 5 makes any random choice the state makes the same in every run.
        state = std::make_unique<ProgramState>(appDir(), std::make_unique<SeededRandom>(5));
        state->PlayerName = playerName;
        window = std::make_unique<TfrmMain>(*state, documents);
        window->show();
        // Waiting for exposure and then activating the window lets the mouse and key events the
        // tests send reach it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
        // Clicking Results shows the table, which the assertion checks, so tests begin from the
        // table view.
        click(ui().btnResults());
        ASSERT_TRUE(ui().LV()->isVisible());
    }

    MainWindowControls ui() const { return controls(*window); }
    static void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    void showChart()
    {
        click(ui().btnChart());
        ASSERT_TRUE(ui().chtResults()->isVisible());
    }

    // Every text the chart shows, left to right.
    std::vector<Label> chartLabels() const
    {
        std::vector<Label> labels;
        for (QGraphicsItem *item : ui().chtResults()->view()->chart()->scene()->items()) {
            auto *text = dynamic_cast<QGraphicsTextItem *>(item);
            if (!text || !text->isVisible() || text->toPlainText().isEmpty())
                continue;
            // The text item's bounding rectangle includes its document margin on each side;
            // shrinking it by that margin leaves the box of the text line itself.
            const qreal margin = text->document()->documentMargin();
            labels.push_back(Label {
                text->toPlainText(), text->sceneBoundingRect().adjusted(margin, margin, -margin, -margin)});
        }
        // Scene items come in stacking order, not by position, so the labels are sorted by their
        // left edge.
        std::ranges::sort(labels, [](const Label &a, const Label &b) { return a.box.left() < b.box.left(); });
        return labels;
    }

    // The labels of the time axis: below the plot, each centred within its
    // width.
    std::vector<Label> timeLabels() const
    {
        QChart *chart = ui().chtResults()->view()->chart();
        const QRectF plot = chart->plotArea();
        const qreal line = QFontMetricsF(chart->axes(Qt::Horizontal).constFirst()->labelsFont()).height();
        std::vector<Label> labels;
        for (const Label &label : chartLabels()) {
            const QPointF centre = label.box.center();
            // A label counts only if its centre lies in the band two text lines deep just below
            // the plot, and across the plot with one pixel of slack for labels centred on its
            // ends.
            if (centre.y() > plot.bottom() && centre.y() < plot.bottom() + 2 * line &&
                centre.x() >= plot.left() - 1 && centre.x() <= plot.right() + 1)
                labels.push_back(label);
        }
        return labels;
    }

    QString description() const { return ui().chtResults()->accessibleDescription(); }

    // The points of the chart's series of that name.
    QList<QPointF> series(const char *name) const
    {
        for (QAbstractSeries *series : ui().chtResults()->view()->chart()->series()) {
            if (series->name() == QLatin1StringView(name))
                return static_cast<QXYSeries *>(series)->points();
        }
        ADD_FAILURE() << "no series " << name;
        return {};
    }

    // What the chart's place shows instead of a chart, if anything.
    QString sentence() const
    {
        // The chart widget keeps its pages in a stacked layout; a current page that is a label
        // holds the sentence, and any other page yields an empty string.
        const auto *pages = static_cast<QStackedLayout *>(ui().chtResults()->layout());
        const auto *label = qobject_cast<QLabel *>(pages->currentWidget());
        return label ? label->text() : QString();
    }

    QTemporaryDir folder;
    DocumentCatcher documents;
    std::unique_ptr<ProgramState> state;
    std::unique_ptr<TfrmMain> window;
};

inline qreal onAxis(double moment)
{
    // Converts a day count to milliseconds since the epoch, the x value a point on the time axis
    // carries, so expected coordinates compare exactly.
    return static_cast<qreal>(fromDayCount(moment).toMSecsSinceEpoch());
}
