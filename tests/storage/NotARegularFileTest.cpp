// Each reader and writer of the learner's files, given something that is not a
// regular file in the file's place: a FIFO, which makes an ordinary open wait
// for a writer for good, or a link to /dev/zero, which never ends. Each case
// runs in a child with a time limit, so a reader that waits fails the case
// instead of hanging the tests.
#include "AnswerHistoryFile.h"
#include "ChildProcess.h"
#include "CorrectionsFile.h"
#include "ElementTable.h"
#include "FileError.h"
#include "ResultsFile.h"
#include "SettingsFile.h"
#include "UserGroupFile.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

struct Kind
{
    const char *name;
    bool (*place)(const QString &path);
};

const Kind kinds[] = {
    {"Fifo", [](const QString &path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
    {"LinkToDevZero", [](const QString &path) { return QFile::link(u"/dev/zero"_s, path); }},
};

enum class Access { Read, Write, Quiet };

struct Handling
{
    const char *name;
    const char *fileName;
    Access access; // Quiet: the reader takes it for a missing file
    void (*use)(const QString &path);
};

AnswerRecord someAnswer()
{
    AnswerRecord answer;
    answer.element = 26;
    return answer;
}

// The readers take what they read into sinks that keep nothing, so that a
// reader that reads endless bytes cannot fill the memory either.
const Handling handlings[] = {
    {"ReadResults", ResultsFileName, Access::Read,
        [](const QString &path) { readResultsFile(path, [](const ResultRecord &) {}); }},
    {"AppendResult", ResultsFileName, Access::Write,
        [](const QString &path) { appendResultToFile(path, ResultRecord()); }},
    {"ReadAnswers", AnswerHistoryFileName, Access::Read,
        [](const QString &path) { readAnswerHistoryFile(path, [](const AnswerRecord &) {}); }},
    {"AppendAnswer", AnswerHistoryFileName, Access::Write,
        [](const QString &path) { appendAnswerToFile(path, someAnswer()); }},
    {"ReadUserGroup", UserGroupFileName, Access::Read, [](const QString &path) { readUserGroupFile(path); }},
    {"SaveUserGroup", UserGroupFileName, Access::Write,
        [](const QString &path) {
            writeUserGroupFile(path, {1, 2});
        }},
    {"LoadSettings", SettingsFileName, Access::Quiet,
        [](const QString &path) {
            Settings settings;
            ElementTable table;
            LoadSettings(path, settings, table, [](const QString &) { return false; });
        }},
    {"SaveSettings", SettingsFileName, Access::Write,
        [](const QString &path) { SaveSettings(path, Settings(), ElementTable()); }},
    {"LoadCorrections", CorrectionsFileName, Access::Quiet,
        [](const QString &path) {
            ElementTable table;
            LoadCorrections(path, table);
        }},
    {"ReadWholeFile", "file.dat", Access::Read, [](const QString &path) { readWholeFile(path); }},
};

struct NotAFileCase
{
    Kind kind;
    Handling handling;
};

void PrintTo(const NotAFileCase &row, std::ostream *out)
{
    *out << row.handling.name << row.kind.name;
}

std::vector<NotAFileCase> notAFileCases()
{
    std::vector<NotAFileCase> cases;
    for (const Handling &handling : handlings) {
        for (const Kind &kind : kinds)
            cases.push_back({kind, handling});
    }
    return cases;
}

class NotARegularFile : public testing::TestWithParam<NotAFileCase>
{
};

TEST_P(NotARegularFile, IsRefusedAtOnceWithTheReason)
{
    const NotAFileCase &row = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(row.handling.fileName));
    ASSERT_TRUE(row.kind.place(path));

    const ChildOutcome outcome = runInChild(
        [&] {
            try {
                row.handling.use(path);
                return QVariantMap {{u"error"_s, QString()}};
            } catch (const FileError &error) {
                return QVariantMap {{u"error"_s, error.message()}};
            }
        },
        {}, std::chrono::seconds(10));
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();

    const QString name = QDir::toNativeSeparators(path);
    const QString expected = row.handling.access == Access::Quiet ? QString()
        : row.handling.access == Access::Read
        ? u"Unable to read "_s + name + u": it is not a regular file"_s
        : u"Unable to write to "_s + name + u": it is not a regular file"_s;
    EXPECT_EQ(outcome.report.value(u"error"_s).toString().toStdString(), expected.toStdString());
    const QFileInfo after(path);
    EXPECT_TRUE(after.isSymLink() || !after.isFile()) << "what was there is left as it was";
}

INSTANTIATE_TEST_SUITE_P(Readers, NotARegularFile, testing::ValuesIn(notAFileCases()),
    [](const testing::TestParamInfo<NotAFileCase> &info) {
        return std::string(info.param.handling.name) + info.param.kind.name;
    });

} // namespace
