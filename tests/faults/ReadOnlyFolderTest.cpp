// Each writer of the learner's files on a program folder that the learner may
// not write, as when the program is installed by an administrator. Tests
// running as root drop to an ordinary user for the writing, since root writes
// anywhere.
#include "ChildProcess.h"
#include "ProgramFolder.h"
#include "QtPrinting.h"
#include "ResultsFile.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

enum class FileState { ReadOnly, Writable, Missing };

struct ReadOnlyCase
{
    const char *name;
    const LearnerFileWriter &writer;
    FileState state;
    bool saved;
};

void PrintTo(const ReadOnlyCase &readOnlyCase, std::ostream *out)
{
    *out << readOnlyCase.name;
}

const LearnerFileWriter &settingsWriter = learnerFileWriters[0];
const LearnerFileWriter &resultsWriter = learnerFileWriters[1];
const LearnerFileWriter &groupWriter = learnerFileWriters[2];

const ReadOnlyCase readOnlyCases[] = {
    {"SettingsReadOnly", settingsWriter, FileState::ReadOnly, false},
    {"SettingsWritable", settingsWriter, FileState::Writable, false},
    {"SettingsMissing", settingsWriter, FileState::Missing, false},
    {"ResultsReadOnly", resultsWriter, FileState::ReadOnly, false},
    // A history the learner may write grows in place, folder or not.
    {"ResultsWritable", resultsWriter, FileState::Writable, true},
    {"ResultsMissing", resultsWriter, FileState::Missing, false},
    {"UserGroupReadOnly", groupWriter, FileState::ReadOnly, false},
    {"UserGroupWritable", groupWriter, FileState::Writable, false},
    {"UserGroupMissing", groupWriter, FileState::Missing, false},
};

class ReadOnlyFolder : public testing::TestWithParam<ReadOnlyCase>
{
};

TEST_P(ReadOnlyFolder, SavingFailsWithTheFileNamedOrSavesWhole)
{
    const ReadOnlyCase &readOnlyCase = GetParam();
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.path(readOnlyCase.writer.fileName);
    if (readOnlyCase.state == FileState::Missing) {
        ASSERT_TRUE(QFile::remove(target));
    }
    const FolderSnapshot before = folder.snapshot();
    folder.lock(readOnlyCase.state == FileState::Writable);

    const QString appDir = folder.appDir();
    const LearnerFileWriter &writer = readOnlyCase.writer;
    ChildSetting unprivileged;
    unprivileged.unprivileged = true;
    const ChildOutcome outcome = runInChild(
        [&] {
            return QVariantMap {{QStringLiteral("error"), saveError(writer, appDir)}};
        },
        unprivileged);
    folder.unlock();
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    const QString error = outcome.report.value(QStringLiteral("error")).toString();

    if (!readOnlyCase.saved) {
        EXPECT_EQ(error, unableToWrite(target));
        EXPECT_EQ(folder.snapshot(), before) << "the old files, and no temporary file";
        return;
    }
    EXPECT_EQ(error, QString());
    FolderSnapshot expected = before;
    expected[QString::fromLatin1(ResultsFileName)] += encodedRecord(learnerRecord(2));
    EXPECT_EQ(folder.snapshot(), expected);
}

INSTANTIATE_TEST_SUITE_P(Faults, ReadOnlyFolder, testing::ValuesIn(readOnlyCases),
    [](const testing::TestParamInfo<ReadOnlyCase> &info) { return std::string(info.param.name); });

} // namespace
