#include "DayCount.h"
#include "Practice.h"
#include "ResultsModel.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

ResultRecord record(const char *name, int correct, int attempted, int score, double moment = 45000.5)
{
    ResultRecord r;
    r.name = name;
    r.correct = static_cast<std::uint16_t>(correct);
    r.attempted = static_cast<std::uint16_t>(attempted);
    r.score = score;
    r.moment = moment;
    return r;
}

class ResultsView : public testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QStringList column(int index) const
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, index).data().toString();
        return texts;
    }

    ResultsModel model;
};

TEST_F(ResultsView, ListsTheFileInOrderWithTheRowYouLast)
{
    model.fill({record("Ada", 7, 10, 500), record("bob", 3, 11, 90)}, PracticeCounters {4, 3, 165}, 46000.25);
    EXPECT_EQ(column(ResultsModel::NameColumn), (QStringList {"Ada", "bob", "You"}));
    EXPECT_EQ(column(ResultsModel::PercentColumn), (QStringList {"70.00", "27.27", "75.00"}));
    EXPECT_EQ(column(ResultsModel::ScoreColumn), (QStringList {"500", "90", "165"}));
    EXPECT_EQ(model.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("%"));
    EXPECT_EQ(model.index(0, ResultsModel::ScoreColumn).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
            Qt::AlignHorizontal_Mask,
        Qt::AlignRight);

    model.fill({}, PracticeCounters {}, 46000.25);
    EXPECT_EQ(model.rowCount(), 0) << "no file and nothing attempted lists nothing";
}

TEST_F(ResultsView, ShowsMomentsWithoutMidnightTimesAndWrappedCountsWithoutDividing)
{
    const double midnight = toDayCount(QDateTime(QDate(2026, 12, 12), QTime(0, 0)));
    const double afternoon = toDayCount(QDateTime(QDate(2026, 12, 12), QTime(15, 4, 5)));
    model.fill({record("A", 1, 0, -20, midnight), record("B", 1, 2, 5, afternoon)}, PracticeCounters {}, 0);
    EXPECT_EQ(
        column(ResultsModel::DateColumn)[0], QLocale().toString(QDate(2026, 12, 12), QLocale::ShortFormat));
    EXPECT_TRUE(column(ResultsModel::DateColumn)[1].contains(QStringLiteral("15:04:05")));
    EXPECT_EQ(column(ResultsModel::PercentColumn)[0], QString()) << "nothing attempted has no percentage";
    EXPECT_EQ(column(ResultsModel::ScoreColumn)[0], QStringLiteral("-20"));
}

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
    model.fill({record("carol", 9, 10, 300, 45002.0), record("Ada", 5, 10, 900, 45003.0),
                   record("bob", 9, 12, -5, 45001.0)},
        PracticeCounters {}, 0);
    for (int click = 0; click < c.clicks; ++click)
        model.LVColumnClick(c.column);
    EXPECT_EQ(model.ResultsSortKey(), c.clicks % 2 ? c.column + 1 : -(c.column + 1));
    EXPECT_EQ(column(ResultsModel::NameColumn), c.namesInOrder);
}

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

TEST_F(ResultsView, SortKeyOutlivesARefillWhichKeepsFileOrder)
{
    const std::vector<ResultRecord> records {record("x", 1, 10, 1, 45001.0), record("y", 1, 10, 1, 45002.0)};
    model.fill(records, PracticeCounters {}, 0);
    model.LVColumnClick(ResultsModel::DateColumn);
    EXPECT_EQ(column(ResultsModel::NameColumn), (QStringList {"y", "x"}));
    model.fill(records, PracticeCounters {}, 0);
    EXPECT_EQ(column(ResultsModel::NameColumn), (QStringList {"x", "y"})) << "filling does not sort";
    model.LVColumnClick(ResultsModel::DateColumn);
    EXPECT_EQ(model.ResultsSortKey(), -1) << "the next click reverses the previous direction";
    EXPECT_EQ(column(ResultsModel::NameColumn), (QStringList {"x", "y"}));
}

} // namespace
