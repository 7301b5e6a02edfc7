/*
 * Holds the rows of the results table and serves them to a Qt view. fill reads records through a
 * callback into a vector and adds a "You" row for the current run's counters. A click on a column
 * title sets or flips a signed sort key, then stable-sorts the rows with LVCompare. data and
 * headerData take captions and alignments from one column table and cell texts from cellText.
 * Filling and sorting both run inside a model reset, so attached views reread everything; the sort
 * key outlives a refill, but fill does not sort again.
 */
#include "ResultsModel.h"

#include "DayCount.h"
#include "Practice.h"
#include "TextCompare.h"
#include "Windows1252.h"

#include <QLocale>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace {

struct ColumnLook
{
    const char *caption;
    Qt::Alignment alignment;
};

// Indexed by Column, so its entries must stay in the enum's order; data indexes it directly,
// relying on the view asking only for columns below ColumnCount.
constexpr ColumnLook Columns[] = {
    {"Date", Qt::AlignLeft | Qt::AlignVCenter},
    {"Name", Qt::AlignLeft | Qt::AlignVCenter},
    {"Correct", Qt::AlignHCenter | Qt::AlignVCenter},
    {"Attempted", Qt::AlignHCenter | Qt::AlignVCenter},
    {"%", Qt::AlignHCenter | Qt::AlignVCenter},
    {"Score", Qt::AlignRight | Qt::AlignVCenter},
};

// A record whose attempts wrapped to 0 has no percentage; it sorts below
// every real one.
double percentageOf(const ResultsModel::Row &row)
{
    // -1 lies below every real percentage, which runs from 0 up.
    return resultPercentage(row.correct, row.attempted).value_or(-1.0);
}

// The number a numeric column sorts by; any other column, ScoreColumn among them, yields the
// score.
double numberIn(const ResultsModel::Row &row, int column)
{
    switch (column) {
    case ResultsModel::CorrectColumn:
        return row.correct;
    case ResultsModel::AttemptedColumn:
        return row.attempted;
    case ResultsModel::PercentColumn:
        return percentageOf(row);
    default:
        return row.score;
    }
}

template<typename T> int descending(T a, T b)
{
    // Larger values come first before the key's sign flips the order: descending(5, 3) is -1. A
    // NaN compares neither greater nor smaller, so it ties with everything.
    return a > b ? -1 : (a < b ? 1 : 0);
}

// The locale's date format with the year in full, wherever it has one: two
// digits cannot tell 1899 from 1999. Quoted text is left alone.
QString withFullYear(const QString &format)
{
    QString full;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        // Each apostrophe toggles quoting. Two in a row, Qt's literal apostrophe, toggle twice and
        // leave the state as it was.
        quoted = quoted != (format[i] == u'\'');
        if (quoted || format[i] != u'y') {
            full += format[i];
            continue;
        }
        // A run of y of any length becomes one four-digit year: "dd.MM.yy" gives "dd.MM.yyyy",
        // "d/M/y" gives "d/M/yyyy".
        while (i + 1 < format.size() && format[i + 1] == u'y')
            ++i;
        full += QStringLiteral("yyyy");
    }
    return full;
}

QString momentText(double moment)
{
    const QDateTime when = fromDayCount(moment);
    if (!when.isValid())
        return {};
    const QLocale locale;
    QString format = withFullYear(locale.dateFormat(QLocale::ShortFormat));
    // A moment of exactly midnight shows its date alone.
    if (when.time() != QTime(0, 0))
        format += QLatin1Char(' ') + locale.timeFormat(QLocale::LongFormat);
    // The moment formatted whole, not its time alone, so that a zone in the
    // format is the one in force at that moment rather than today.
    return locale.toString(when, format);
}

// A damaged record's moment may be no number at all, or lie outside the
// years that have dates: its cell is empty.
bool hasDate(const ResultsModel::Row &row)
{
    return isValidDayCount(row.moment);
}

} // namespace

ResultsModel::ResultsModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

void ResultsModel::fill(const RecordReader &readRecords, std::size_t expectedRecords,
    const PracticeCounters &counters, double now)
{
    beginResetModel();
    // Closes the reset however fill leaves, also when readRecords throws; the "You" row is then
    // skipped, as it is pushed only after reading returns.
    const auto endReset = qScopeGuard([this] { endResetModel(); });
    m_rows.clear();
    // Frees the last fill's capacity before reserving for this one; the extra slot is for the
    // "You" row.
    m_rows.shrink_to_fit();
    m_rows.reserve(expectedRecords + 1);
    readRecords([this](const ResultRecord &record) {
        m_rows.push_back(
            Row {record.moment, record.name, record.correct, record.attempted, record.score, false});
    });
    if (counters.Attempted > 0)
        m_rows.push_back(Row {now, FixedString<PlayerNameCapacity>("You"), counters.Correct,
            counters.Attempted, counters.Score, true});
}

void ResultsModel::fill(
    const std::vector<ResultRecord> &records, const PracticeCounters &counters, double now)
{
    // Adapts a vector to a RecordReader; its size is the exact count to reserve.
    fill(
        [&records](const auto &take) {
            for (const ResultRecord &record : records)
                take(record);
        },
        records.size(), counters, now);
}

void ResultsModel::LVColumnClick(int column)
{
    // Clicking column 2 (Correct) sets key 3, clicking it again sets -3, and any other column then
    // starts with its own positive key.
    m_sortKey = m_sortKey == column + 1 ? -(column + 1) : column + 1;
    beginResetModel();
    const int key = m_sortKey;
    // Stable, so rows that tie keep the order of the previous sort or of the file.
    std::stable_sort(
        m_rows.begin(), m_rows.end(), [key](const Row &a, const Row &b) { return LVCompare(a, b, key) < 0; });
    endResetModel();
}

int ResultsModel::LVCompare(const Row &a, const Row &b, int sortKey)
{
    // A key of 0 gives column -1, which falls through to the score.
    const int column = std::abs(sortKey) - 1;
    int base = 0;
    if (column == DateColumn) {
        // Whichever the direction, rows without a date go last.
        if (hasDate(a) != hasDate(b))
            return hasDate(a) ? -1 : 1;
        // Two rows without a date tie.
        base = hasDate(a) ? descending(a.moment, b.moment) : 0;
    } else if (column == NameColumn) {
        base = compareIgnoringAsciiCase(a.name, b.name);
    } else {
        base = descending(numberIn(a, column), numberIn(b, column));
    }
    // A negative key reverses the column's first direction, for names as for numbers.
    return sortKey < 0 ? -base : base;
}

int ResultsModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ResultsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultsModel::data(const QModelIndex &index, int role) const
{
    // Also refuses rows past the end, which row would otherwise throw for through vector::at.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(row(index.row()), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Columns[index.column()].alignment);
    return {};
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(Columns[section].caption);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Columns[section].alignment);
    return {};
}

LearnerNames ResultsModel::learnerNames() const
{
    return LearnerNames::gather(m_rows.size(), [this](std::size_t index) {
        const Row &row = m_rows[index];
        // The "You" row hands over an empty name rather than its label.
        return row.you ? std::string_view() : row.name.view();
    });
}

QString ResultsModel::cellText(const Row &row, int column)
{
    switch (column) {
    case DateColumn:
        return momentText(row.moment);
    case NameColumn:
        // Stored names are Windows-1252 bytes, decoded only for display.
        return fromWindows1252(
            QByteArrayView(row.name.view().data(), static_cast<qsizetype>(row.name.size())));
    case CorrectColumn:
        return QString::number(row.correct);
    case AttemptedColumn:
        return QString::number(row.attempted);
    case PercentColumn: {
        const std::optional<double> percentage = resultPercentage(row.correct, row.attempted);
        if (!percentage)
            return {};
        QLocale locale;
        // Two decimals without grouping: a percentage of 87.5 reads 87.50 in an English locale.
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(*percentage, 'f', 2);
    }
    default:
        return QString::number(row.score);
    }
}
