// Closing the program where it cannot save: a folder the learner may not
// write, or a disk that is full. The error box names the file, the close
// attempt ends with the main window showing, and the learner's files are the
// old ones or whole new ones.
#include "ChildProcess.h"
#include "DrivenProgram.h"
#include "ProgramFolder.h"
#include "QtPrinting.h"
#include "ResultsFile.h"
#include "SettingsFile.h"

#include <gtest/gtest.h>

namespace {

// Which way the save is made to fail; arrange turns each into a folder state and a ChildSetting.
enum class Fault {
    ReadOnlyFolder,
    DiskFullBeforeTheResult,
    DiskFullBeforeTheSettings,
};

// One close scenario and its expected error and history.
struct CloseCase
{
    const char *name;
    Fault fault;
    PracticeCounters counters;
    // Must name the first file the program fails to write under this fault.
    const char *refusedFile; // the file the error box names
    // Whether the history gains the practice's record before the save fails.
    bool resultStored;
};

void PrintTo(const CloseCase &closeCase, std::ostream *out)
{
    *out << closeCase.name;
}

const PracticeCounters longPractice {30, 20, 900};

// With default counters the expected error names the settings file rather than the history, under
// a read-only folder.
const CloseCase closeCases[] = {
    {"ReadOnlyFolderRefusesTheResult", Fault::ReadOnlyFolder, longPractice, ResultsFileName, false},
    {"ReadOnlyFolderRefusesTheSettings", Fault::ReadOnlyFolder, {}, SettingsFileName, false},
    {"FullDiskRefusesTheResult", Fault::DiskFullBeforeTheResult, longPractice, ResultsFileName, false},
    {"FullDiskRefusesTheSettings", Fault::DiskFullBeforeTheSettings, longPractice, SettingsFileName, true},
};

class CloseUnderFault : public testing::TestWithParam<CloseCase>
{
protected:
    // Sets the fault up in the folder and says how the child must run.
    ChildSetting arrange(Fault fault, const FolderSnapshot &files)
    {
        ChildSetting setting;
        const qint64 history = files.value(QString::fromLatin1(ResultsFileName)).size();
        const qint64 settings = files.value(QString::fromLatin1(SettingsFileName)).size();
        switch (fault) {
        case Fault::ReadOnlyFolder:
            // Running as root would pass the folder's permissions, so the child must also drop to
            // the ordinary user.
            m_folder.lock(false);
            setting.unprivileged = true;
            break;
        case Fault::DiskFullBeforeTheResult:
            // Half a record of room: for a history of 2 records the limit is 2.5 records, so
            // appending the record fails partway and the history must stay as it was.
            setting.fileSizeLimit = rlim_t(history + ResultRecordSize / 2);
            break;
        case Fault::DiskFullBeforeTheSettings:
            // Room for one more record, not for the settings file.
            EXPECT_GT(settings / 2, history + ResultRecordSize);
            // Half the old settings size, which the test checks still leaves room for one record,
            // so the result is stored and the settings save fails.
            setting.fileSizeLimit = rlim_t(settings / 2);
            break;
        }
        return setting;
    }

    ProgramFolder m_folder;
};

TEST_P(CloseUnderFault, ErrorBoxNamesTheFileAndTheFilesStayWhole)
{
    const CloseCase &closeCase = GetParam();
    ASSERT_TRUE(m_folder.isValid());
    const FolderSnapshot before = m_folder.snapshot();
    const ChildSetting setting = arrange(closeCase.fault, before);
    const QString appDir = m_folder.appDir();
    const PracticeCounters counters = closeCase.counters;

    // Runs in a child because the file size limit and the dropped user cannot be undone in the
    // test process.
    const ChildOutcome outcome =
        runInChild([&] { return DrivenProgram(appDir, counters).close().toReport(); }, setting);
    // Unlocked before any ASSERT can return early, so the folder is never left locked.
    m_folder.unlock();
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();

    const CloseAttempt attempt = CloseAttempt::fromReport(outcome.report);
    EXPECT_FALSE(attempt.closed);
    EXPECT_TRUE(attempt.visibleAfter) << "the learner gets the window back";
    const QString reason =
        QString::fromLatin1(closeCase.fault == Fault::ReadOnlyFolder ? NoPermission : PastTheSizeLimit);
    EXPECT_EQ(
        attempt.errors, QStringList {unableToWrite(m_folder.path(closeCase.refusedFile), reason) + u'.'});
    EXPECT_EQ(attempt.quitWithoutSaving, 1) << "the learner may still leave, declining here";

    FolderSnapshot after = m_folder.snapshot();
    const QString history = QString::fromLatin1(ResultsFileName);
    const QByteArray oldHistory = before.value(history);
    // Taken out of the snapshot so the rest can be compared with the old files without it.
    const QByteArray newHistory = after.take(history);
    if (closeCase.resultStored) {
        ASSERT_EQ(newHistory.size(), oldHistory.size() + ResultRecordSize);
        EXPECT_TRUE(newHistory.startsWith(oldHistory));
        const ResultRecord stored = decodeResultRecord(newHistory.constData() + oldHistory.size());
        EXPECT_EQ(stored.name.view(), "Ada");
        EXPECT_EQ(stored.attempted, counters.Attempted);
        EXPECT_EQ(stored.score, counters.Score);
    } else {
        EXPECT_EQ(newHistory, oldHistory);
    }
    FolderSnapshot rest = before;
    rest.remove(history);
    // Any temporary file left by a failed save would show up here as an extra entry.
    EXPECT_EQ(after, rest) << "the other files are the old ones, and no temporary file is left";
}

// Names each case by its CloseCase name, as caseName does in the other fault tests.
INSTANTIATE_TEST_SUITE_P(Faults, CloseUnderFault, testing::ValuesIn(closeCases),
    [](const testing::TestParamInfo<CloseCase> &info) { return std::string(info.param.name); });

} // namespace
