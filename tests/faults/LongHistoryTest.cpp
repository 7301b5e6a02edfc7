// A results history far longer than any learner's: ten million practices, as
// a tester made. The results view shows the newest million, reading no more,
// and the memory it takes stays that of a million.
#include "ChildProcess.h"
#include "DrivenProgram.h"
#include "PeakMemory.h"
#include "ProgramFolder.h"
#include "ResultsFile.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(LongResultsHistory, TheViewShowsTheNewestMillionPractices)
{
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    {
        // Sparse: all but the last practice are zeros, never written.
        constexpr qint64 practices = 10'000'000;
        QFile history(folder.path(ResultsFileName));
        ASSERT_TRUE(history.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(history.resize((practices - 1) * ResultRecordSize));
        ASSERT_TRUE(history.seek(history.size()));
        ASSERT_EQ(history.write(encodedRecord(learnerRecord(7))), ResultRecordSize);
    }
    const QString appDir = folder.appDir();
    const ChildOutcome outcome = runInChild(
        [&] {
            DrivenProgram program(appDir, {});
            const qint64 before = peakMemory();
            const int rows = program.showResults();
            return QVariantMap {
                {QStringLiteral("rows"), rows}, {QStringLiteral("grown"), peakMemory() - before}};
        },
        {}, std::chrono::seconds(60));
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.report.value(QStringLiteral("rows")).toLongLong(), ResultsMostRecords);
    // A million rows take about 70 MB, with room for the sanitizers; ten
    // million took 665 MB.
    const qint64 grown = outcome.report.value(QStringLiteral("grown")).toLongLong();
    EXPECT_LT(grown, 300 * 1024 * 1024) << grown / (1024 * 1024) << " MB";
    RecordProperty("megabytes", int(grown / (1024 * 1024)));
}

} // namespace
