// Each writer of the learner's files on a program folder that the learner may
// not write, as when the program is installed by an administrator. Tests
// running as root drop to an ordinary user for the writing, since root writes
// anywhere.
#include "ChildProcess.h"
#include "DrivenProgram.h"
#include "ElementTable.h"
#include "ProgramFolder.h"
#include "QtPrinting.h"
#include "QuizU.h"
#include "ResultsFile.h"
#include "SettingsFile.h"
#include "dxfCheckBox.h"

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
    // A file the learner may write is written in place when the folder
    // refuses the temporary file that a whole save goes through.
    {"SettingsWritable", settingsWriter, FileState::Writable, true},
    {"SettingsMissing", settingsWriter, FileState::Missing, false},
    {"ResultsReadOnly", resultsWriter, FileState::ReadOnly, false},
    // A history the learner may write grows in place, folder or not.
    {"ResultsWritable", resultsWriter, FileState::Writable, true},
    {"ResultsMissing", resultsWriter, FileState::Missing, false},
    {"UserGroupReadOnly", groupWriter, FileState::ReadOnly, false},
    {"UserGroupWritable", groupWriter, FileState::Writable, true},
    {"UserGroupMissing", groupWriter, FileState::Missing, false},
};

class ReadOnlyFolder : public testing::TestWithParam<ReadOnlyCase>
{
};

// What the writer leaves in a program folder it may write.
FolderSnapshot savedWhereWritable(const ReadOnlyCase &readOnlyCase)
{
    ProgramFolder folder;
    if (readOnlyCase.state == FileState::Missing)
        QFile::remove(folder.path(readOnlyCase.writer.fileName));
    readOnlyCase.writer.save(folder.appDir());
    return folder.snapshot();
}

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
        EXPECT_EQ(error, unableToWrite(target, QString::fromLatin1(NoPermission)));
        EXPECT_EQ(folder.snapshot(), before) << "the old files, and no temporary file";
        return;
    }
    EXPECT_EQ(error, QString());
    const FolderSnapshot expected = savedWhereWritable(readOnlyCase);
    const QString fileName = QString::fromLatin1(writer.fileName);
    ASSERT_NE(expected[fileName], before[fileName]) << "the save changes the file";
    EXPECT_EQ(folder.snapshot(), expected) << "the file's new bytes exactly, and no temporary file";
}

INSTANTIATE_TEST_SUITE_P(Faults, ReadOnlyFolder, testing::ValuesIn(readOnlyCases),
    [](const testing::TestParamInfo<ReadOnlyCase> &info) { return std::string(info.param.name); });

// Closing the program with files the learner may write in such a folder
// stores the result and the settings, and the program ends.
TEST(ReadOnlyFolderClose, WritableFilesTakeTheResultAndTheSettings)
{
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const FolderSnapshot before = folder.snapshot();
    folder.lock(true);
    const QString appDir = folder.appDir();
    ChildSetting unprivileged;
    unprivileged.unprivileged = true;
    const ChildOutcome outcome = runInChild(
        [&] {
            DrivenProgram program(appDir, PracticeCounters {30, 20, 900});
            // The learner's file has it on: the saved settings must differ.
            program.clickTricky();
            return program.close().toReport();
        },
        unprivileged);
    folder.unlock();
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();

    const CloseAttempt attempt = CloseAttempt::fromReport(outcome.report);
    EXPECT_TRUE(attempt.closed);
    EXPECT_EQ(attempt.errors, QStringList {});
    const FolderSnapshot after = folder.snapshot();
    EXPECT_EQ(after.keys(), before.keys()) << "no temporary file is left";
    const QString history = QString::fromLatin1(ResultsFileName);
    EXPECT_EQ(after.value(history).size(), before.value(history).size() + ResultRecordSize);
    Settings saved;
    saved.tricky = true;
    ElementTable table;
    LoadSettings(folder.path(SettingsFileName), saved, table, [](const QString &) { return false; });
    EXPECT_FALSE(saved.tricky);
}

} // namespace
