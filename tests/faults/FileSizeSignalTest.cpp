// A write past the file-size limit (ulimit -f): by default the system ends the
// writing program with SIGXFSZ. The program settles at start-up to be told
// EFBIG instead, which it reports like any write that fails. The child begins
// with the signal as a fresh process has it, then settles as the program does.
#include "AnswerHistoryFile.h"
#include "ChildProcess.h"
#include "FileError.h"
#include "ProcessSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace {

TEST(FileSizeLimit, TheCutOfTheHistoryFailsWithAMessageInsteadOfEndingTheProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(AnswerHistoryFileName));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 6; ++i) {
            AnswerRecord answer;
            answer.element = std::uint8_t(1 + i);
            const EncodedAnswerRecord bytes = encodeAnswerRecord(answer);
            file.write(bytes.data(), bytes.size());
        }
    }
    const ChildOutcome outcome = runInChild([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        ignoreFileSizeSignal();
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 2 * AnswerRecordSize; // the cut's temporary file passes it
        setrlimit(RLIMIT_FSIZE, &limit);
        QStringList told;
        AnswerRecord answer;
        answer.element = 26;
        try {
            appendAnswerToFile(path, answer, {6, 3});
        } catch (const FileError &error) {
            told << error.message();
        }
        return QVariantMap {{QStringLiteral("told"), told}};
    });
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.report.value(QStringLiteral("told")).toStringList(),
        QStringList {QStringLiteral("Unable to write to %1: the file is larger than the system allows")
                         .arg(QDir::toNativeSeparators(path))});
    EXPECT_EQ(QFileInfo(path).size(), 6 * AnswerRecordSize) << "the history as it was";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
}

} // namespace
