/*
 * Drives the main window's results view through the fixture to check the Table and Chart switch,
 * and the learner box with its completion. It also checks what the chart draws and how its
 * description sums up the trend, the sentence shown when nothing can be drawn, how a long history
 * is thinned, and reach by keyboard and accessibility. Two tests build a ResultsViewBar or a
 * ResultsChart directly, to check a size hint and drawing while hidden. Fixture tests write any
 * records before opening the window and read the chart only after showChart.
 */
#include "ResultsChartFixture.h"
#include "ResultsViewBar.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCompleter>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

TEST_F(ResultsChartView, TableIsTheDefaultEachTimeAndChartTakesItsPlace)
{
    store({record("ann", 5, 10, 45000.5)});
    open();
    EXPECT_TRUE(ui().barResults()->isVisible());
    EXPECT_TRUE(ui().btnTable()->isChecked());
    EXPECT_FALSE(ui().btnChart()->isChecked());
    EXPECT_FALSE(ui().chtResults()->isVisible());
    EXPECT_EQ(ui().btnTable()->accessibleName(), QStringLiteral("Table"));
    EXPECT_EQ(ui().btnChart()->accessibleName(), QStringLiteral("Chart"));

    showChart();
    EXPECT_FALSE(ui().LV()->isVisible());
    EXPECT_TRUE(ui().btnChart()->isChecked());
    EXPECT_FALSE(ui().btnTable()->isChecked());
    EXPECT_EQ(ui().chtResults()->accessibleName(), QStringLiteral("Practices over time"));

    click(ui().btnTable());
    EXPECT_TRUE(ui().LV()->isVisible());
    EXPECT_FALSE(ui().chtResults()->isVisible());

    // Leaving the results while the chart shows, then coming back, brings the table rather than
    // the chart chosen last.
    showChart();
    click(ui().btnResults());
    EXPECT_FALSE(ui().barResults()->isVisible()) << "leaving the results hides the bar";
    EXPECT_FALSE(ui().chtResults()->isVisible()) << "and the chart";
    EXPECT_TRUE(ui().pnlMain()->isVisible());
    click(ui().btnResults());
    EXPECT_TRUE(ui().LV()->isVisible()) << "the table comes back first";
    EXPECT_TRUE(ui().btnTable()->isChecked());
    EXPECT_FALSE(ui().chtResults()->isVisible());
}

TEST_F(ResultsChartView, ANewQuestionHidesTheChartAndItsBar)
{
    store({record("ann", 5, 10, 45000.5)});
    open();
    showChart();
    // Moving to the next question leaves the results view, unchecking Results and hiding the bar,
    // the table and the chart.
    click(ui().btnNext());
    EXPECT_FALSE(ui().chtResults()->isVisible());
    EXPECT_FALSE(ui().barResults()->isVisible());
    EXPECT_FALSE(ui().LV()->isVisible());
    EXPECT_TRUE(ui().pnlMain()->isVisible());
    EXPECT_FALSE(ui().btnResults()->isChecked());
}

// From 40 % to 80 % and down to 60 % over fourteen days; the learner's
// practices only, and of those only the ones that have a date and attempts.
std::vector<ResultRecord> risingHistory()
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<ResultRecord> records;
    // Day 0 is 4 of 10 and days 1 to 11 are 8 of 10, with scores rising from 100.
    for (int day = 0; day < 12; ++day)
        records.push_back(record("Ada", day == 0 ? 4 : 8, 10, 45000.5 + day, 100 + day));
    // Names match regardless of the case of A to Z, so ADA counts as Ada; percentages are averaged
    // per practice, so this 60 of 100 weighs the same as a practice of 10 attempts.
    records.push_back(record("ADA", 60, 100, 45013.5, 500));
    // bob's practice is left out until All learners is chosen.
    records.push_back(record("bob", 1, 10, 45014.5));
    // A NaN moment has no date and zero attempts give no percentage; neither is drawn, which the
    // counts of 13 and 14 below confirm.
    records.push_back(record("Ada", 1, 10, nan));
    records.push_back(record("Ada", 1, 0, 45015.5));
    return records;
}

TEST_F(ResultsChartView, DrawsTheLearnersStoredPracticesAndTellsTheTrend)
{
    store(risingHistory());
    state.reset();
    open(QStringLiteral("ada"));
    state->counters = {20, 1, 5}; // the current run is no stored practice
    ASSERT_TRUE(ui().cboLearner()->isVisible());
    EXPECT_EQ(ui().cboLearner()->currentText(), QStringLiteral("ada"));
    // With a player name, that name comes first and All learners second.
    EXPECT_EQ(ui().cboLearner()->itemText(1), QStringLiteral("All learners"));
    showChart();

    // Ada has 13 drawable practices; the last ten are days 3 to 11 at 80 % and ADA's 60 %, (9 × 80
    // + 60) / 10 = 78, and the three before them, 40, 80 and 80, average 66.7, shown as 67.
    EXPECT_EQ(description(), QStringLiteral("last 10 practices: 78 % on average, up from 67 %"));
    const QList<QPointF> percentages = series("Percentage");
    ASSERT_EQ(percentages.size(), 13);
    EXPECT_EQ(percentages.first(), QPointF(onAxis(45000.5), 40));
    EXPECT_EQ(percentages.last(), QPointF(onAxis(45013.5), 60));
    EXPECT_EQ(series("Practices"), percentages) << "a mark for each practice";
    EXPECT_EQ(series("Score").last(), QPointF(onAxis(45013.5), 500));
    const QList<QPointF> trend = series("Trend");
    ASSERT_EQ(trend.size(), 2);
    EXPECT_EQ(trend.first().x(), onAxis(45000.5));
    EXPECT_EQ(trend.last().x(), onAxis(45013.5));
    EXPECT_LT(trend.first().y(), trend.last().y()) << "rising";

    ui().cboLearner()->setFocus();
    QTest::keyClick(ui().cboLearner(), Qt::Key_Down);
    EXPECT_EQ(ui().cboLearner()->currentText(), QStringLiteral("All learners"));
    // With bob included, the last ten are days 4 to 11 at 80 %, ADA's 60 % and bob's 10 %, 710 /
    // 10 = 71, and the four before them, 40 and three 80s, give 70.
    EXPECT_EQ(series("Percentage").size(), 14) << "bob's practice too";
    EXPECT_EQ(description(), QStringLiteral("last 10 practices: 71 % on average, up from 70 %"));
}

// Before the learner has given a name in this run, the chart starts with
// everybody's practices, and each stored name can be chosen.
TEST_F(ResultsChartView, WithoutAPlayerNameShowsAllLearnersAndOffersEachName)
{
    // BOB and bob are one learner, offered once; with no player name All learners comes first,
    // then the names sorted, so ann precedes bob although stored after.
    store({record("bob", 5, 10, 45000.5), record("ann", 7, 10, 45001.5), record("BOB", 9, 10, 45002.5)});
    open();
    ASSERT_TRUE(ui().cboLearner()->isVisible());
    QStringList offered;
    for (int index = 0; index < ui().cboLearner()->count(); ++index)
        offered << ui().cboLearner()->itemText(index);
    EXPECT_EQ(
        offered, QStringList({QStringLiteral("All learners"), QStringLiteral("ann"), QStringLiteral("bob")}));
    showChart();
    // 50, 70 and 90 % average 70; with no earlier practices the description has no "up from" part.
    EXPECT_EQ(description(), QStringLiteral("last 3 practices: 70 % on average"));

    ui().cboLearner()->setFocus();
    QTest::keyClick(ui().cboLearner(), Qt::Key_Down);
    // Two steps down from All learners land on bob.
    QTest::keyClick(ui().cboLearner(), Qt::Key_Down);
    EXPECT_EQ(ui().cboLearner()->currentText(), QStringLiteral("bob"));
    EXPECT_EQ(description(), QStringLiteral("last 2 practices: 70 % on average")) << "bob in either case";
}

// Every learner of a long history is offered, in the order of the Name
// column, and typing any part of a name finds it.
TEST_F(ResultsChartView, OffersEveryLearnerAndFindsThemByAnyPartOfTheName)
{
    std::vector<std::string> names;
    for (int learner = 0; learner < 60; ++learner)
        names.push_back("learner " + std::to_string(100 + learner));
    std::vector<ResultRecord> records;
    // Stored in descending order, so the ascending offer checked below comes from the box's own
    // sorting.
    for (int learner = 59; learner >= 0; --learner)
        records.push_back(record(names[std::size_t(learner)].c_str(), 5, 10, 45000.5 + learner));
    store(records);
    open();
    QStringList offered;
    for (int index = 0; index < ui().cboLearner()->count(); ++index)
        offered << ui().cboLearner()->itemText(index);
    QStringList expected {QStringLiteral("All learners")};
    for (const std::string &name : names)
        expected << QString::fromStdString(name);
    EXPECT_EQ(offered, expected);

    showChart();
    QComboBox *learners = ui().cboLearner();
    learners->setFocus();
    learners->lineEdit()->selectAll();
    // R 13 finds learner 130 to 139 only because matching ignores case and looks inside names, not
    // just at their starts.
    QTest::keyClicks(learners, QStringLiteral("R 13"));
    QAbstractItemView *found = learners->completer()->popup();
    ASSERT_TRUE(found->isVisible()) << "typing shows the names found";
    QStringList shown;
    for (int row = 0; row < found->model()->rowCount(); ++row)
        shown << found->model()->index(row, 0).data().toString();
    EXPECT_EQ(shown,
        QStringList({QStringLiteral("learner 130"), QStringLiteral("learner 131"),
            QStringLiteral("learner 132"), QStringLiteral("learner 133"), QStringLiteral("learner 134"),
            QStringLiteral("learner 135"), QStringLiteral("learner 136"), QStringLiteral("learner 137"),
            QStringLiteral("learner 138"), QStringLiteral("learner 139")}));
    // The first Down selects learner 130, the second 131.
    QTest::keyClick(found, Qt::Key_Down);
    QTest::keyClick(found, Qt::Key_Down);
    QTest::keyClick(found, Qt::Key_Return);
    EXPECT_FALSE(found->isVisible());
    EXPECT_EQ(learners->currentText(), QStringLiteral("learner 131"));
    // The item's data holds the learner's name as well as its text.
    EXPECT_EQ(learners->currentData().toString(), QStringLiteral("learner 131"));
    EXPECT_EQ(description(), QStringLiteral("last practice: 50 %")) << "the chart of the learner found";
}

// The box is as wide as twenty characters, whatever names it holds:
// measuring each of a million names took seconds.
TEST(ResultsViewBar, KeepsItsWidthWhateverTheNames)
{
    ResultsViewBar bar;
    // Each call restarts the bar with no player name and the given names, and returns the learner
    // box's size hint.
    const auto offer = [&bar](std::vector<std::string> names) {
        bar.start(QString(), LearnerNames::gather(names.size(), [&names](std::size_t index) {
            return std::string_view(names[index]);
        }));
        return bar.findChild<QComboBox *>(QStringLiteral("cboLearner"))->sizeHint();
    };
    const QSize narrow = offer({"a"});
    // Adding a name of PlayerNameCapacity wide W characters leaves the hint unchanged.
    EXPECT_EQ(offer({"a", std::string(PlayerNameCapacity, 'W')}), narrow);
}

// Text that names nobody gives way to the learner chosen when the learner
// leaves the box; a whole name typed in any case of A to Z chooses that
// learner.
TEST_F(ResultsChartView, TypedNamesChooseOnlyLearnersThatExist)
{
    store({record("ann", 5, 10, 45000.5), record("bob", 7, 10, 45001.5)});
    open(QStringLiteral("ann"));
    showChart();
    QComboBox *learners = ui().cboLearner();
    learners->setFocus();
    learners->lineEdit()->selectAll();
    QTest::keyClicks(learners, QStringLiteral("zed"));
    // zed names nobody, so Return leaves both text and data at ann.
    QTest::keyClick(learners, Qt::Key_Return);
    EXPECT_EQ(learners->lineEdit()->text(), QStringLiteral("ann"));
    EXPECT_EQ(learners->currentData().toString(), QStringLiteral("ann"));

    learners->lineEdit()->selectAll();
    QTest::keyClicks(learners, QStringLiteral("bo"));
    // The first Escape closes the completion popup; the second, sent to the line edit, puts back
    // the chosen name.
    QTest::keyClick(learners->completer()->popup(), Qt::Key_Escape);
    EXPECT_FALSE(learners->completer()->popup()->isVisible());
    QTest::keyClick(learners->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(learners->lineEdit()->text(), QStringLiteral("ann")) << "Escape takes back what was typed";
    EXPECT_EQ(learners->currentData().toString(), QStringLiteral("ann"));

    learners->lineEdit()->selectAll();
    // BOB in capitals still finds bob; choosing it redraws the chart, whose single practice is 7
    // of 10.
    QTest::keyClicks(learners, QStringLiteral("BOB"));
    ASSERT_TRUE(learners->completer()->popup()->isVisible());
    QTest::keyClick(learners->completer()->popup(), Qt::Key_Return);
    EXPECT_EQ(learners->currentData().toString(), QStringLiteral("bob"));
    EXPECT_EQ(description(), QStringLiteral("last practice: 70 %"));
}

// Only A to Z count the same as a to z: "élodie" is another learner than
// "Élodie", in the list as in the chart.
TEST_F(ResultsChartView, OffersEveryOtherLearnerBesideThePlayer)
{
    store({record("\xC9lodie", 5, 10, 45000.5), record("\xE9lodie", 7, 10, 45001.5),
        record("\xC9LODIE", 9, 10, 45002.5)});
    // The player's name comes first, then All learners, then the other spelling; the third record
    // differs from the first only in letters A to Z, so it is not offered apart.
    open(QStringLiteral("\u00C9lodie"));
    QStringList offered;
    for (int index = 0; index < ui().cboLearner()->count(); ++index)
        offered << ui().cboLearner()->itemText(index);
    EXPECT_EQ(offered,
        QStringList(
            {QStringLiteral("\u00C9lodie"), QStringLiteral("All learners"), QStringLiteral("\u00E9lodie")}));
}

TEST_F(ResultsChartView, WithNoStoredPracticeThereIsNobodyToChoose)
{
    open();
    EXPECT_FALSE(ui().cboLearner()->isVisible());
}

struct NothingCase
{
    const char *name;
    std::vector<ResultRecord> stored;
    const char *playerName;
    const char *sentence;
    // Names each parameter by its name in test output instead of a dump of its bytes.
    friend void PrintTo(const NothingCase &c, std::ostream *os) { *os << c.name; }
};

class ChartOfNothing : public ResultsChartView, public testing::WithParamInterface<NothingCase>
{
};

TEST_P(ChartOfNothing, ShowsASentenceInsteadOfEmptyAxes)
{
    const NothingCase &c = GetParam();
    store(c.stored);
    open(QString::fromLatin1(c.playerName));
    showChart();
    EXPECT_EQ(sentence().toStdString(), c.sentence);
    // Only the sentence page shows and the chart view is hidden, yet the description still reports
    // the empty history.
    EXPECT_FALSE(ui().chtResults()->view()->isVisible());
    EXPECT_EQ(description(), QStringLiteral("no practices stored"));
}

// No file, only another learner's practice, and only a practice with zero attempts each yield a
// sentence, which names the player when one is given.
INSTANTIATE_TEST_SUITE_P(Histories, ChartOfNothing,
    testing::Values(NothingCase {"NoFile", {}, "", "No practices are stored yet."},
        NothingCase {
            "NoneOfTheLearner", {record("bob", 1, 2, 45000.5)}, "ann", "No practices of ann are stored yet."},
        NothingCase {"NoneDrawable", {record("ann", 1, 0, 45000.5)}, "", "No practices are stored yet."}),
    [](const auto &info) { return std::string(info.param.name); });

// One practice, or a few on one day, is labelled by times of day: the axis'
// title names the day, and the practice's score shows as a mark.
TEST_F(ResultsChartView, PracticesOfOneDayNameTheirDayAndShowTheirScores)
{
    const QDateTime noon(QDate(2026, 12, 12), QTime(12, 0));
    store({record("ann", 6, 10, toDayCount(noon), 200)});
    open(QStringLiteral("ann"));
    showChart();
    QChart *chart = ui().chtResults()->view()->chart();
    const QString day = QLocale().toString(noon.date(), QLocale::ShortFormat);
    EXPECT_EQ(chart->axes(Qt::Horizontal).constFirst()->titleText(), day);
    const std::vector<Label> labels = chartLabels();
    // Searching the drawn texts checks that the day is shown on screen, not only set as the title.
    EXPECT_NE(std::ranges::find(labels, day, &Label::text), labels.end()) << "and shows it";
    const QList<QAbstractSeries *> all = chart->series();
    const auto score = std::ranges::find(all, QStringLiteral("Score"), &QAbstractSeries::name);
    ASSERT_NE(score, all.end());
    EXPECT_TRUE(static_cast<QLineSeries *>(*score)->pointsVisible())
        << "a score alone is a point, which a line does not draw";
}

TEST_F(ResultsChartView, DrawsALongHistoryAsOnePointPerPixelAcross)
{
    std::vector<ResultRecord> records;
    // 3000 practices half a day apart span day counts 40000 to 41499.5, with percentages cycling
    // from 0 to 100 in steps of ten.
    for (int index = 0; index < 3000; ++index)
        records.push_back(record("ann", index % 11, 10, 40000.0 + index * 0.5));
    // Writes all the encoded records through one open file instead of store's append per record.
    QFile file(appDir() + QString::fromLatin1(ResultsFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const ResultRecord &r : records)
        file.write(encodeResultRecord(r).data(), ResultRecordSize);
    file.close();
    open();
    showChart();
    const qsizetype points = series("Percentage").size();
    EXPECT_GT(points, 50);
    // Fewer points than pixels of widget width show the series was thinned, while more than 50
    // keep its shape; the first and last x stay within the stored range.
    EXPECT_LE(points, ui().chtResults()->width());
    EXPECT_TRUE(series("Practices").isEmpty()) << "no mark for each of so many practices";
    EXPECT_GE(series("Percentage").first().x(), onAxis(40000.0));
    EXPECT_LE(series("Percentage").last().x(), onAxis(41499.5));
}

// A chart drawn while hidden, after its widget has grown since it was last
// shown, is drawn for the plot it will have: a mark for each practice while
// they fit, not the means of the smaller plot it had.
TEST(ResultsChart, DrawnWhileHiddenFitsItsNewSize)
{
    std::vector<PracticePoint> points;
    // 600 practices, one a day, with percentages from 0 to 100 repeating and a score of 100.
    for (int index = 0; index < 600; ++index)
        points.push_back(PracticePoint {45000.5 + index, double(index % 101), 100});
    ResultsChart chart;
    chart.resize(518, 231);
    chart.show();
    // Ten practices drawn while the small chart is shown give it a laid-out plot before it is
    // hidden.
    chart.showPractices(std::span(points).first(10), {});
    // Waits until layout gives the plot more than 100 pixels of width, since the drawing depends
    // on the plot's size.
    ASSERT_TRUE(QTest::qWaitFor([&chart] { return chart.view()->chart()->plotArea().width() > 100; }));
    chart.hide();
    chart.resize(900, 400);
    // Drawn while hidden at 900 by 400; 600 marks show the drawing followed the new size rather
    // than means for the old plot.
    chart.showPractices(points, {});
    const auto *marks = chart.view()->chart()->findChild<QScatterSeries *>(QStringLiteral("Practices"));
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->count(), 600);
}

// The bar and the chart are reached by Tab after the table; Table and Chart
// are one stop, between which the arrow keys choose.
TEST_F(ResultsChartView, KeyboardReachesTheBarAndTheChart)
{
    store({record("ann", 5, 10, 45000.5)});
    open(QStringLiteral("ann"));
    ui().LV()->setFocus();
    // Tab from the table lands on the Table button; Right moves focus to Chart and checks it,
    // which swaps the table for the chart.
    QTest::keyClick(ui().LV(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ui().btnTable());
    QTest::keyClick(ui().btnTable(), Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), ui().btnChart());
    EXPECT_TRUE(ui().btnChart()->isChecked());
    EXPECT_TRUE(ui().chtResults()->isVisible());
    EXPECT_FALSE(ui().LV()->isVisible());
    QTest::keyClick(ui().btnChart(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui().cboLearner());
    QAccessibleInterface *learners = QAccessible::queryAccessibleInterface(ui().cboLearner());
    ASSERT_NE(learners, nullptr);
    EXPECT_EQ(learners->role(), QAccessible::ComboBox);
    EXPECT_EQ(ui().cboLearner()->accessibleName(), QStringLiteral("Practices of"));
    // On this desktop a box is named by the caption that labels it.
    QStringList labels;
    // Each relation pairs the labelling interface with its relation flags; only the caption's name
    // is kept.
    for (const auto &[label, relation] : learners->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    EXPECT_EQ(labels, QStringList {QStringLiteral("Practices of:")});
    EXPECT_EQ(learners->text(QAccessible::Value), QStringLiteral("ann")) << "and reads whose practices";
    QTest::keyClick(ui().cboLearner(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui().chtResults()) << "the chart is a stop, for its description";
    // Backtab from the chart goes to the learner box, then to the checked Chart button rather than
    // Table.
    QTest::keyClick(ui().chtResults(), Qt::Key_Backtab);
    QTest::keyClick(ui().cboLearner(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), ui().btnChart()) << "back to the chosen one";
    QTest::keyClick(ui().btnChart(), Qt::Key_Left);
    EXPECT_TRUE(ui().btnTable()->isChecked());
    EXPECT_TRUE(ui().LV()->isVisible());
    EXPECT_FALSE(ui().chtResults()->isVisible());
}

} // namespace
