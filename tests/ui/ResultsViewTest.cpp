/*
 * Tests the results table's model and, in one test, the list in the real main window.
 * ResultsModel::fill takes the stored records, the practice counters and a moment, and lists the
 * records in file order. With counters {4, 3, 165} it adds a row named You after them; with empty
 * counters it adds none. The tests read each column's display text through the model's indexes and
 * sort with LVColumnClick. LVCompare is called directly to show that ties keep file order and that
 * the order stays consistent on rows whose moments are NaN or infinite. The fixture fixes a
 * British locale for each test and restores the system one after it.
 */
#include "DayCount.h"
#include "DocumentCatcher.h"
#include "Practice.h"
#include "ProgramState.h"
#include "QuizU.h"
#include "ResultsFile.h"
#include "ResultsModel.h"
#include "StoredPractice.h"
#include "TimeZoneSetting.h"
#include "WindowControls.h"

#include <QDir>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <limits>

namespace {

// The arguments come in a different order from storedPractice's, which takes the moment before the
// score. The moment is a day count as toDayCount gives, and the default is not a whole number of
// days.
ResultRecord record(const char *name, int correct, int attempted, int score, double moment = 45000.5)
{
    return storedPractice(name, correct, attempted, moment, score);
}

class ResultsView : public testing::Test
{
protected:
    // A fixed locale makes the expected texts such as "70.00" and "12/12/2026" hold on any
    // machine.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    // Restoring the system default stops a locale set here, or by a DateText case, from reaching
    // later tests in the same binary.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Reads one column's display text row by row in the order shown, so after a click it gives the
    // sorted order.
    QStringList column(int index) const
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, index).data().toString();
        return texts;
    }

    // A fixture member, so each test starts from a new, empty model.
    ResultsModel model;
};

TEST_F(ResultsView, ListsTheFileInOrderWithTheRowYouLast)
{
    // Traced: Ada is 7 of 10, so 70.00; bob is 3 of 11, rounded to 27.27; the You row is 3 of 4,
    // so 75.00, with score 165.
    model.fill({record("Ada", 7, 10, 500), record("bob", 3, 11, 90)}, PracticeCounters {4, 3, 165}, 46000.25);
    EXPECT_EQ(column(ResultsModel::NameColumn), (QStringList {"Ada", "bob", "You"}));
    EXPECT_EQ(column(ResultsModel::PercentColumn), (QStringList {"70.00", "27.27", "75.00"}));
    EXPECT_EQ(column(ResultsModel::ScoreColumn), (QStringList {"500", "90", "165"}));
    EXPECT_EQ(model.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("%"));
    // The vertical bits are masked off so that only the horizontal alignment, right for numbers,
    // is compared.
    EXPECT_EQ(model.index(0, ResultsModel::ScoreColumn).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
            Qt::AlignHorizontal_Mask,
        Qt::AlignRight);

    // A refill replaces every earlier row, so an empty file with empty counters leaves no rows at
    // all.
    model.fill({}, PracticeCounters {}, 46000.25);
    EXPECT_EQ(model.rowCount(), 0) << "no file and nothing attempted lists nothing";
}

TEST_F(ResultsView, ShowsMomentsWithoutMidnightTimesAndWrappedCountsWithoutDividing)
{
    // Held for the whole test because the moments below are built and shown under it. The December
    // moment expects EST and the June moment expects EDT.
    const TimeZoneSetting newYork("America/New_York");
    const double midnight = toDayCount(QDateTime(QDate(2026, 12, 12), QTime(0, 0)));
    const double afternoon = toDayCount(QDateTime(QDate(2026, 12, 12), QTime(15, 4, 5)));
    const double summerAfternoon = toDayCount(QDateTime(QDate(2026, 6, 12), QTime(15, 4, 5)));
    // Record A attempted nothing, so its percentage column must stay empty rather than divide by
    // zero; its negative score keeps its sign.
    model.fill({record("A", 1, 0, -20, midnight), record("B", 1, 2, 5, afternoon),
                   record("C", 1, 2, 5, summerAfternoon)},
        PracticeCounters {}, 0);
    // A moment at midnight shows only the locale's short date, with no time or zone, so the
    // expectation is built from QLocale and not written out.
    EXPECT_EQ(
        column(ResultsModel::DateColumn)[0], QLocale().toString(QDate(2026, 12, 12), QLocale::ShortFormat));
    EXPECT_EQ(column(ResultsModel::DateColumn)[1], QStringLiteral("12/12/2026 15:04:05 EST"));
    EXPECT_EQ(column(ResultsModel::DateColumn)[2], QStringLiteral("12/06/2026 15:04:05 EDT"));
    EXPECT_EQ(column(ResultsModel::PercentColumn)[0], QString()) << "nothing attempted has no percentage";
    EXPECT_EQ(column(ResultsModel::ScoreColumn)[0], QStringLiteral("-20"));
}

// One locale and one New York wall-clock moment, with the exact text the date column must show for
// them; name labels the instance.
struct DateTextCase
{
    const char *name;
    QLocale::Language language;
    QLocale::Territory territory;
    QDate date;
    QTime time;
    const char *text;
    // gtest prints a parameter with this, so a failure names the case instead of dumping its
    // bytes.
    friend void PrintTo(const DateTextCase &c, std::ostream *os) { *os << c.name; }
};

class DateText : public ResultsView, public testing::WithParamInterface<DateTextCase>
{
};

// The zone is the one of the record's own moment, and the year has all its
// digits even where the locale's short date has two.
TEST_P(DateText, ShowsTheRecordsOwnZoneAndTheWholeYear)
{
    const DateTextCase &c = GetParam();
    const TimeZoneSetting newYork("America/New_York");
    // Overrides the fixture's British default for this case only; TearDown puts the system locale
    // back.
    QLocale::setDefault(QLocale(c.language, c.territory));
    // The moment is built in New York's zone explicitly, so the expected wall-clock text does not
    // depend on the zone the machine runs in.
    const double moment = toDayCount(QDateTime(c.date, c.time, QTimeZone("America/New_York")));
    model.fill({record("A", 1, 2, 5, moment)}, PracticeCounters {}, 0);
    EXPECT_EQ(column(ResultsModel::DateColumn)[0].toStdString(), c.text);
}

// Winter expects EST and summer EDT. The German cases use dots. The two midnight cases at the
// start of the day count show the date alone, while noon adds time and zone. The American case
// puts the month first and keeps all four digits of the year.
INSTANTIATE_TEST_SUITE_P(Moments, DateText,
    testing::Values(DateTextCase {"WinterInBritishForm", QLocale::English, QLocale::UnitedKingdom,
                        QDate(2024, 1, 15), QTime(13, 45, 30), "15/01/2024 13:45:30 EST"},
        DateTextCase {"SummerInBritishForm", QLocale::English, QLocale::UnitedKingdom, QDate(2024, 6, 15),
            QTime(13, 45, 30), "15/06/2024 13:45:30 EDT"},
        DateTextCase {"WinterInGermanForm", QLocale::German, QLocale::Germany, QDate(2024, 1, 15),
            QTime(13, 45, 30), "15.01.2024 13:45:30 EST"},
        DateTextCase {"SummerInGermanForm", QLocale::German, QLocale::Germany, QDate(2024, 6, 15),
            QTime(13, 45, 30), "15.06.2024 13:45:30 EDT"},
        DateTextCase {"EpochInGermanForm", QLocale::German, QLocale::Germany, QDate(1899, 12, 30),
            QTime(0, 0), "30.12.1899"},
        DateTextCase {"EpochNoonInGermanForm", QLocale::German, QLocale::Germany, QDate(1899, 12, 30),
            QTime(12, 0), "30.12.1899 12:00:00 EST"},
        DateTextCase {"EpochInAmericanForm", QLocale::English, QLocale::UnitedStates, QDate(1899, 12, 30),
            QTime(0, 0), "12/30/1899"}),
    [](const auto &info) { return std::string(info.param.name); });

// Clicks is how many times the title of column is clicked before namesInOrder is read from the
// name column.
struct SortCase
{
    const char *name;
    int column;
    int clicks;
    QStringList namesInOrder;
    friend void PrintTo(const SortCase &c, std::ostream *os) { *os << c.name; }
};

class ResultsSort : public ResultsView, public testing::WithParamInterface<SortCase>
{
};

TEST_P(ResultsSort, SortsByTheClickedColumnAndReversesOnTheSecondClick)
{
    const SortCase &c = GetParam();
    // Traced values: the moments run bob, carol, Ada from earliest; the percentages are carol 90,
    // bob 75, Ada 50; attempted is bob 12 with a tie at 10; the scores are Ada 900, carol 300, bob
    // -5.
    model.fill({record("carol", 9, 10, 300, 45002.0), record("Ada", 5, 10, 900, 45003.0),
                   record("bob", 9, 12, -5, 45001.0)},
        PracticeCounters {}, 0);
    for (int click = 0; click < c.clicks; ++click)
        model.LVColumnClick(c.column);
    // An odd number of clicks gives the key +(column + 1) and an even number gives its negative.
    // The offset of one lets the first column carry a sign too.
    EXPECT_EQ(model.ResultsSortKey(), c.clicks % 2 ? c.column + 1 : -(c.column + 1));
    EXPECT_EQ(column(ResultsModel::NameColumn), c.namesInOrder);
}

// With attempted largest first, carol and Ada tie at 10 and stay in file order. A third click
// returns to the first direction. Names compare without case, so Ada comes before bob.
INSTANTIATE_TEST_SUITE_P(Columns, ResultsSort,
    testing::Values(SortCase {"DateLatestFirst", ResultsModel::DateColumn, 1, {"Ada", "carol", "bob"}},
        SortCase {"DateEarliestFirst", ResultsModel::DateColumn, 2, {"bob", "carol", "Ada"}},
        SortCase {"NameAToZIgnoringCase", ResultsModel::NameColumn, 1, {"Ada", "bob", "carol"}},
        SortCase {"NameZToA", ResultsModel::NameColumn, 2, {"carol", "bob", "Ada"}},
        SortCase {"ScoreHighestFirst", ResultsModel::ScoreColumn, 1, {"Ada", "carol", "bob"}},
        SortCase {"ScoreLowestFirst", ResultsModel::ScoreColumn, 2, {"bob", "carol", "Ada"}},
        SortCase {"PercentLargestFirst", ResultsModel::PercentColumn, 1, {"carol", "bob", "Ada"}},
        SortCase {"AttemptedLargestFirst", ResultsModel::AttemptedColumn, 1, {"bob", "carol", "Ada"}},
        SortCase {"ThirdClickIsFirstDirectionAgain", ResultsModel::NameColumn, 3, {"Ada", "bob", "carol"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Damaged moments and rows that tie, in file order. Percentages: 50, 50, 70,
// 35, 25, 30, 70.
std::vector<ResultRecord> damagedAndTiedRecords()
{
    // NaN and the two infinities stand in the moment to make dates that cannot be shown. Two pairs
    // of names differ only in case.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    return {record("ann", 5, 10, 100, 45001.0), record("nan", 5, 10, 300, nan),
        record("Bob", 7, 10, 100, 45003.0), record("inf", 7, 20, 200, infinity),
        record("ANN", 5, 20, 100, 45001.0), record("minf", 3, 10, 200, -infinity),
        record("bob", 7, 10, 300, 45002.0)};
}

class ResultsSortOfDamagedRows : public ResultsView, public testing::WithParamInterface<SortCase>
{
};

TEST_P(ResultsSortOfDamagedRows, PutsRowsWithoutADateLastAndKeepsTiesInFileOrder)
{
    const SortCase &c = GetParam();
    model.fill(damagedAndTiedRecords(), PracticeCounters {}, 0);
    for (int click = 0; click < c.clicks; ++click)
        model.LVColumnClick(c.column);
    EXPECT_EQ(column(ResultsModel::NameColumn), c.namesInOrder);
}

// Traced: nan, inf and minf come last by date in both directions, in file order. ann and ANN share
// 45001 and keep file order. For names, ann and ANN tie, as do Bob and bob, and each pair keeps
// file order even from Z to A. For score largest first, nan and bob tie at 300.
INSTANTIATE_TEST_SUITE_P(Columns, ResultsSortOfDamagedRows,
    testing::Values(SortCase {"DateLatestFirst", ResultsModel::DateColumn, 1,
                        {"Bob", "bob", "ann", "ANN", "nan", "inf", "minf"}},
        SortCase {"DateEarliestFirst", ResultsModel::DateColumn, 2,
            {"ann", "ANN", "bob", "Bob", "nan", "inf", "minf"}},
        SortCase {
            "NameAToZ", ResultsModel::NameColumn, 1, {"ann", "ANN", "Bob", "bob", "inf", "minf", "nan"}},
        SortCase {
            "NameZToA", ResultsModel::NameColumn, 2, {"nan", "minf", "inf", "Bob", "bob", "ann", "ANN"}},
        SortCase {"CorrectLargestFirst", ResultsModel::CorrectColumn, 1,
            {"Bob", "inf", "bob", "ann", "nan", "ANN", "minf"}},
        SortCase {"CorrectSmallestFirst", ResultsModel::CorrectColumn, 2,
            {"minf", "ann", "nan", "ANN", "Bob", "inf", "bob"}},
        SortCase {"AttemptedLargestFirst", ResultsModel::AttemptedColumn, 1,
            {"inf", "ANN", "ann", "nan", "Bob", "minf", "bob"}},
        SortCase {"AttemptedSmallestFirst", ResultsModel::AttemptedColumn, 2,
            {"ann", "nan", "Bob", "minf", "bob", "inf", "ANN"}},
        SortCase {"PercentLargestFirst", ResultsModel::PercentColumn, 1,
            {"Bob", "bob", "ann", "nan", "inf", "minf", "ANN"}},
        SortCase {"PercentSmallestFirst", ResultsModel::PercentColumn, 2,
            {"ANN", "minf", "inf", "ann", "nan", "Bob", "bob"}},
        SortCase {"ScoreLargestFirst", ResultsModel::ScoreColumn, 1,
            {"nan", "bob", "inf", "minf", "ann", "Bob", "ANN"}},
        SortCase {"ScoreSmallestFirst", ResultsModel::ScoreColumn, 2,
            {"ann", "Bob", "ANN", "inf", "minf", "nan", "bob"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Long enough for a sort that is not stable to move rows that tie: every
// column has only a few values, spread over the file.
TEST_F(ResultsView, TiesKeepFileOrderInALongHistory)
{
    // Over 200 rows the name changes only every seventh row, correct cycles through 0 to 2,
    // attempted is 10 or 11, and there are four moments, so every column has long runs of ties.
    std::vector<ResultRecord> records;
    // The score holds the file position, read back below.
    for (int index = 0; index < 200; ++index)
        records.push_back(
            record(index % 7 ? "same" : "Same", index % 3, 10 + index % 2, index, 45000.0 + index % 4));
    // The score column is skipped because every score is different, so it has no ties to test, and
    // it serves as the file-position marker.
    for (int column = 0; column < ResultsModel::ColumnCount; ++column) {
        if (column == ResultsModel::ScoreColumn)
            continue;
        for (int clicks = 1; clicks <= 2; ++clicks) {
            // Refilled before each run so that every sort starts from file order.
            model.fill(records, PracticeCounters {}, 0);
            for (int click = 0; click < clicks; ++click)
                model.LVColumnClick(column);
            for (int row = 1; row < model.rowCount(); ++row) {
                const ResultsModel::Row &before = model.row(row - 1);
                const ResultsModel::Row &after = model.row(row);
                // Only neighbours that the current key calls equal are checked. A rising score
                // between them means they kept file order.
                if (ResultsModel::LVCompare(before, after, model.ResultsSortKey()) == 0) {
                    EXPECT_LT(before.score, after.score) << "column " << column << ", clicks " << clicks;
                }
            }
        }
    }
}

// What a sort needs of a comparison, checked over every pair and triple of
// rows: a before b exactly when b is after a, and "not after" carries over.
TEST_F(ResultsView, EveryKeyOrdersDamagedRowsConsistently)
{
    model.fill(damagedAndTiedRecords(), PracticeCounters {}, 0);
    const int rows = model.rowCount();
    // Every key from -ColumnCount to ColumnCount except zero, which covers both directions of
    // every column.
    for (int key = -ResultsModel::ColumnCount; key <= ResultsModel::ColumnCount; ++key) {
        if (key == 0)
            continue;
        const auto order = [&](int a, int b) {
            return ResultsModel::LVCompare(model.row(a), model.row(b), key);
        };
        for (int a = 0; a < rows; ++a) {
            for (int b = 0; b < rows; ++b) {
                // Antisymmetry: a comes before b exactly when b compares after a, including for
                // NaN and infinite moments.
                EXPECT_EQ(order(a, b) < 0, order(b, a) > 0) << "key " << key << ", rows " << a << ", " << b;
                for (int c = 0; c < rows; ++c) {
                    // Transitivity of "not after": if a is not after b and b is not after c, then
                    // a must not be after c.
                    if (order(a, b) <= 0 && order(b, c) <= 0) {
                        EXPECT_LE(order(a, c), 0)
                            << "key " << key << ", rows " << a << ", " << b << ", " << c;
                    }
                }
            }
        }
    }
}

// The header's arrow in the real main window shows the order the rows are
// shown in, and no arrow once a refill has put them back in file order.
TEST(ResultsViewHeader, ShowsAnArrowOnlyForTheOrderShown)
{
    // A real program folder, whose name contains a space, with a results file of two records that
    // differ only in moment and name.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString appDir = folder.path() + QStringLiteral("/My Drill/");
    ASSERT_TRUE(QDir().mkpath(appDir));
    appendResultToFile(appDir + QString::fromLatin1(ResultsFileName), record("early", 5, 10, 100, 45001.0));
    appendResultToFile(appDir + QString::fromLatin1(ResultsFileName), record("late", 5, 10, 100, 45002.0));
    ProgramState state(appDir, std::make_unique<SeededRandom>(3));
    DocumentCatcher documents;
    TfrmMain window(state, documents);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The results button shows the list, so the view must exist from here on.
    QTest::mouseClick(controls(window).btnResults(), Qt::LeftButton);
    ASSERT_NE(controls(window).LV(), nullptr);
    QHeaderView *header = controls(window).LV()->horizontalHeader();
    // No arrow shows before any title has been clicked.
    EXPECT_FALSE(header->isSortIndicatorShown());
    // Clicks 10 pixels into the column's title, halfway down the header, in the header viewport's
    // coordinates.
    const auto clickTitle = [header](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
    };
    const auto firstName = [&window] {
        return controls(window).LV()->model()->index(0, ResultsModel::NameColumn).data();
    };

    clickTitle(ResultsModel::DateColumn);
    EXPECT_EQ(firstName(), QStringLiteral("late"));
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), ResultsModel::DateColumn);
    // The first click on Date sorts latest first, which matches the positive key that one click
    // gives in the model tests.
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);

    // After two presses the list is visible again, as asserted next, and has been refilled from
    // the file.
    QTest::mouseClick(controls(window).btnResults(), Qt::LeftButton);
    QTest::mouseClick(controls(window).btnResults(), Qt::LeftButton);
    ASSERT_TRUE(controls(window).LV()->isVisible());
    EXPECT_EQ(firstName(), QStringLiteral("early")) << "a refill shows file order";
    EXPECT_FALSE(header->isSortIndicatorShown()) << "and no column as sorted";

    // The key survives the refill, so this click reverses it and earliest comes first.
    clickTitle(ResultsModel::DateColumn);
    EXPECT_EQ(firstName(), QStringLiteral("early"));
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder)
        << "the next click on Date reverses its direction";
}

TEST_F(ResultsView, SortKeyOutlivesARefillWhichKeepsFileOrder)
{
    // The two records differ only in name and moment, so only a date sort can reorder them.
    const std::vector<ResultRecord> records {record("x", 1, 10, 1, 45001.0), record("y", 1, 10, 1, 45002.0)};
    model.fill(records, PracticeCounters {}, 0);
    model.LVColumnClick(ResultsModel::DateColumn);
    EXPECT_EQ(column(ResultsModel::NameColumn), (QStringList {"y", "x"}));
    model.fill(records, PracticeCounters {}, 0);
    EXPECT_EQ(column(ResultsModel::NameColumn), (QStringList {"x", "y"})) << "filling does not sort";
    model.LVColumnClick(ResultsModel::DateColumn);
    // -1 is -(DateColumn + 1) after a second click overall, with the refill between the two
    // clicks.
    EXPECT_EQ(model.ResultsSortKey(), -1) << "the next click reverses the previous direction";
    EXPECT_EQ(column(ResultsModel::NameColumn), (QStringList {"x", "y"}));
}

} // namespace
