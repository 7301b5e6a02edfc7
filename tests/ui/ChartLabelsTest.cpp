// The chart's labels as it draws them, run at the scale factors desktops use
// (1, 1.5 and 2; see CMakeLists.txt): each label readable, none twice.
#include "ResultsChartFixture.h"
#include "TimeZoneSetting.h"

#include <QDateTimeAxis>
#include <QRegularExpression>
#include <QSet>

#include <string>

namespace {

// One history of practices to chart, and what its time labels should look like.
struct HistoryCase
{
    const char *name;
    int practices;
    // The spacing between practices; for example, FiveWeeks spaces 30 practices 112,320 seconds
    // (31.2 hours) apart, which covers about 37.7 days.
    int secondsApart;
    // When true, every practice gets the same score, 2508, so the score axis must still give
    // distinct labels around a single value.
    bool equalScores;
    const char *timeLabel; // what each time label looks like
    friend void PrintTo(const HistoryCase &c, std::ostream *os) { *os << c.name; }
};

class ChartLabels : public ResultsChartView, public testing::WithParamInterface<HistoryCase>
{
protected:
    // A UK English default locale makes dates come out as day/month/year, which the date patterns
    // in the cases expect.
    void SetUp() override
    {
        ResultsChartView::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    // Restores the system locale so later tests are not affected.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // The practices of the case from 14 March 2025, 09:00, with percentages
    // from 50 to 90 and rising scores.
    void storeHistory(const HistoryCase &c)
    {
        const QDateTime start(QDate(2025, 3, 14), QTime(9, 0));
        std::vector<ResultRecord> records;
        // `5 + index % 5` repeats 5, 6, 7, 8, 9 out of 10; scores rise by 37 from 500 unless all
        // are equal; each practice's time is `start` plus index times the spacing.
        for (int index = 0; index < c.practices; ++index)
            records.push_back(
                record("ann", 5 + index % 5, 10, toDayCount(start.addSecs(qint64(index) * c.secondsApart)),
                    c.equalScores ? 2508 : 500 + 37 * index));
        store(records);
    }

    // Until the chart's layout has followed its ticks.
    void settle() const
    {
        QChart *chart = ui().chtResults()->view()->chart();
        // A plot area wider than 100 pixels shows that the chart has been laid out at least once;
        // the short waits that follow let further layout passes run.
        ASSERT_TRUE(QTest::qWaitFor([chart] { return chart->plotArea().width() > 100; }));
        for (int round = 0; round < 3; ++round)
            QTest::qWait(10);
    }

    const TimeZoneSetting utc {"UTC"};
};

// Joins the labels' texts with '|' for the failure messages.
std::string joined(const std::vector<ResultsChartView::Label> &labels)
{
    QStringList texts;
    for (const auto &label : labels)
        texts << label.text;
    return texts.join(u'|').toStdString();
}

// True when no two labels share a text, found by comparing the size of the set with the number of
// labels; empty input gives true.
template<class Labels> bool allDiffer(const Labels &labels)
{
    QSet<QString> texts;
    for (const auto &label : labels)
        texts.insert(label.text);
    return texts.size() == qsizetype(labels.size());
}

TEST_P(ChartLabels, TimeLabelsDifferAndStandApartFromEveryOtherLabel)
{
    const HistoryCase &c = GetParam();
    storeHistory(c);
    open();
    showChart();
    settle();
    const std::vector<Label> time = timeLabels();
    const auto *axis =
        qobject_cast<QDateTimeAxis *>(ui().chtResults()->view()->chart()->axes(Qt::Horizontal).constFirst());
    ASSERT_NE(axis, nullptr);
    // Every tick of the date-time axis has a label, and no label is left without a tick.
    EXPECT_EQ(qsizetype(time.size()), axis->tickCount()) << "every tick labelled: " << joined(time);
    EXPECT_TRUE(allDiffer(time)) << joined(time);
    const QRegularExpression looks(QString::fromLatin1(c.timeLabel));
    for (const Label &label : time)
        EXPECT_TRUE(looks.match(label.text).hasMatch()) << label.text.toStdString();
    // Each label has to end before the next one begins, so they run left to right without
    // overlapping.
    for (std::size_t index = 1; index < time.size(); ++index)
        EXPECT_LE(time[index - 1].box.right(), time[index].box.left()) << joined(time);
    const std::vector<Label> all = chartLabels();
    for (const Label &label : time) {
        for (const Label &other : all) {
            // A label is skipped only when it sits in exactly the same box as the time label being
            // checked, which is how the check leaves out the label itself.
            if (other.box != label.box) {
                EXPECT_FALSE(label.box.intersects(other.box))
                    << label.text.toStdString() << " on " << other.text.toStdString();
            }
        }
    }
}

// The percentage and the score axes: whole numbers, none twice, for one
// practice, for equal scores and for scores that vary.
TEST_P(ChartLabels, ValueLabelsAreWholeNumbersThatDiffer)
{
    const HistoryCase &c = GetParam();
    storeHistory(c);
    open();
    showChart();
    settle();
    const QRectF plot = ui().chtResults()->view()->chart()->plotArea();
    std::vector<Label> percent;
    std::vector<Label> score;
    const QRegularExpression whole(QStringLiteral("^-?\\d+$"));
    for (const Label &label : chartLabels()) {
        // Only whole numbers are kept; among them the checks below keep those that lie outside the
        // plot on either side.
        if (!whole.match(label.text).hasMatch())
            continue;
        // A 2 pixel margin decides the side: labels left of the plot belong to the percentage
        // axis, labels right of it to the score axis. Whole-number year labels sit under the plot,
        // between the two, and are dropped.
        if (label.box.center().x() < plot.left() - 2)
            percent.push_back(label);
        else if (label.box.center().x() > plot.right() + 2)
            score.push_back(label);
    }
    EXPECT_GE(percent.size(), 3u) << joined(percent);
    EXPECT_TRUE(allDiffer(percent)) << joined(percent);
    // Both value axes are expected to have the same number of labels.
    EXPECT_EQ(score.size(), percent.size()) << joined(score) << " against " << joined(percent);
    EXPECT_TRUE(allDiffer(score)) << joined(score);
    if (c.equalScores) {
        EXPECT_TRUE(std::ranges::any_of(score, [](const Label &label) { return label.text == u"2508"; }))
            << joined(score);
    }
}

// The spans run from a single moment (OnePractice) to 4 hours 40 minutes within a morning, to 33
// hours from 09:00 across midnight, to 4 days, to about five weeks, to 119 steps of 20 days (about
// six and a half years).
INSTANTIATE_TEST_SUITE_P(Histories, ChartLabels,
    testing::Values(HistoryCase {"OnePractice", 1, 0, true, "^\\d\\d:\\d\\d$"},
        HistoryCase {"PracticesOfAMorning", 8, 40 * 60, false, "^\\d\\d:\\d\\d$"},
        HistoryCase {"AcrossMidnight", 12, 3 * 60 * 60, false, "^[A-Z][a-z]{2} \\d\\d:\\d\\d$"},
        HistoryCase {"FiveWeeks", 30, 112'320, false, "^\\d\\d/\\d\\d/\\d{4}$"},
        HistoryCase {"FiveDaysOfEqualScores", 5, 24 * 60 * 60, true, "^\\d\\d/\\d\\d/\\d{4}$"},
        HistoryCase {"SixYears", 120, 20 * 24 * 60 * 60, false, "^([A-Z][a-z]{2} )?\\d{4}$"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
