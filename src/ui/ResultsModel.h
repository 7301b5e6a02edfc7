#pragma once

#include "LearnerNames.h"
#include "ResultRecord.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <functional>
#include <vector>

struct PracticeCounters;

// The rows of the results view: every stored practice, oldest first, and the
// row "You" for the current run. Rows keep the stored moment itself, so the
// view sorts by it rather than by reading back the shown text.
class ResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        DateColumn,
        NameColumn,
        CorrectColumn,
        AttemptedColumn,
        PercentColumn,
        ScoreColumn,
        ColumnCount
    };

    struct Row
    {
        double moment = 0; // a day count on the local clock
        FixedString<PlayerNameCapacity> name;
        std::int32_t correct = 0;
        std::int32_t attempted = 0;
        std::int32_t score = 0;
        bool you = false;
    };

    explicit ResultsModel(QObject *parent = nullptr);

    // Replaces the rows by the records that readRecords hands over, in file
    // order, and the row "You" when anything was attempted this run. Filling
    // does not sort. When reading fails, the rows taken so far stay and the
    // row "You" is not added.
    using RecordReader = std::function<void(const std::function<void(const ResultRecord &)> &take)>;
    void fill(const RecordReader &readRecords, std::size_t expectedRecords, const PracticeCounters &counters,
        double now);
    void fill(const std::vector<ResultRecord> &records, const PracticeCounters &counters, double now);

    // 0 before any sort; +k or -k after a sort by column k - 1 in its first
    // or second direction. Kept across refills.
    int ResultsSortKey() const { return m_sortKey; }

    // A click on a column title: sorts by it, the other way round when it
    // was the last column sorted. Rows that compare equal keep their order.
    void LVColumnClick(int column);

    // The order of two rows under a sort key: negative when a comes first.
    // Under "Date", rows whose moment has no date (NaN, infinite, outside the
    // years 1 to 9999: an empty cell) come after every other row in either
    // direction, and are equal among themselves.
    static int LVCompare(const Row &a, const Row &b, int sortKey);

    // The learners of the stored practices (see LearnerNames), each in the
    // spelling of their first row. A practice without a name is nobody's to
    // choose.
    LearnerNames learnerNames() const;

    const Row &row(int index) const { return m_rows.at(static_cast<std::size_t>(index)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The texts of a row's cells as the view shows them. A moment is the
    // learner's short date, with the year always in four digits, then the
    // long time unless it is midnight; a time zone in the locale's time format
    // is the one in force at that moment.
    static QString cellText(const Row &row, int column);

private:
    std::vector<Row> m_rows;
    int m_sortKey = 0;
};
