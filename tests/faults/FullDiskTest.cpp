// A disk that is really full: a small tmpfs, mounted in a mount namespace of
// the test's own and filled to the last page. (The file-size limit of the
// other tests stands in for a full disk; this checks that the real thing,
// ENOSPC from the file system, is met the same way.)
#include "AnswerHistoryFile.h"
#include "ChildProcess.h"
#include "DrivenProgram.h"
#include "ElementTable.h"
#include "LearnerProgress.h"
#include "ProgramFolder.h"
#include "QtPrinting.h"
#include "ResultsFile.h"
#include "SettingsFile.h"
#include "UserGroupFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

namespace {

constexpr char tmpfsSize[] = "size=64k";
// 512 records are 20480 bytes, five whole pages: the next record needs a
// page of its own, so the full disk cannot hide in the last page's slack.
constexpr int pageAlignedHistory = 512;

// Writes until the file system has no byte left.
void fillUp(const QString &path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) { }
    while (filler.write("f", 1) == 1) { }
}

QVariantMap saveErrors(const QString &appDir)
{
    QVariantMap errors;
    for (const LearnerFileWriter &writer : learnerFileWriters)
        errors.insert(QString::fromLatin1(writer.name), saveError(writer, appDir));
    return errors;
}

// In the child: mounts the disk, puts the learner's files on it, fills it,
// then lets every writer and the close flow try; frees the space and lets
// the writers try again. Everything the parent checks goes into the report,
// since the disk goes with the child.
QVariantMap onAFullDisk(const QString &mountPoint)
{
    if (mount("zembrel-full-disk", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, tmpfsSize) != 0)
        return {{QStringLiteral("cannot mount"), QString::fromLocal8Bit(std::strerror(errno))}};
    const QString appDir = mountPoint + QStringLiteral("/Drill Folder/");
    QDir().mkpath(appDir);
    writeLearnerFiles(appDir);
    for (int index = 2; index < pageAlignedHistory; ++index)
        appendResultToFile(appDir + QString::fromLatin1(ResultsFileName), learnerRecord(index));
    const QString filler = mountPoint + QStringLiteral("/filler");
    fillUp(filler);

    QVariantMap report;
    report[QStringLiteral("appDir")] = appDir;
    report[QStringLiteral("before")] = toVariant(snapshotOf(appDir));
    report[QStringLiteral("errors")] = saveErrors(appDir);
    report[QStringLiteral("close")] = DrivenProgram(appDir, {30, 20, 900}).close().toReport();
    report[QStringLiteral("afterFailures")] = toVariant(snapshotOf(appDir));
    QFile::remove(filler);
    report[QStringLiteral("errorsWithRoom")] = saveErrors(appDir);
    report[QStringLiteral("afterRoom")] = toVariant(snapshotOf(appDir));
    umount(QFile::encodeName(mountPoint).constData());
    return report;
}

// Runs body in a child of its own mount namespace, with a folder to mount a
// tmpfs on; the reason when this machine cannot mount one, to skip on.
ChildOutcome onOwnDisk(
    const std::function<QVariantMap(const QString &mountPoint)> &body, QString &cannotMount)
{
    QTemporaryDir root;
    const QString mountPoint = root.filePath(QStringLiteral("disk"));
    if (!root.isValid() || !QDir().mkdir(mountPoint)) {
        cannotMount = QStringLiteral("no folder to mount on");
        return {};
    }
    ChildSetting ownMounts;
    ownMounts.ownMounts = true;
    ChildOutcome outcome = runInChild([&] { return body(mountPoint); }, ownMounts);
    for (const char *refusal : {"setup failed", "cannot mount"}) {
        if (outcome.report.contains(QString::fromLatin1(refusal)))
            cannotMount = QString::fromLatin1(refusal) + QStringLiteral(": ") +
                outcome.report.value(QString::fromLatin1(refusal)).toString();
    }
    return outcome;
}

TEST(FullTmpfs, EverySaveFailsNamingItsFileThenWorksOnceThereIsRoom)
{
    QString cannotMount;
    const ChildOutcome outcome = onOwnDisk(onAFullDisk, cannotMount);
    if (!cannotMount.isEmpty())
        GTEST_SKIP() << "this machine cannot mount a tmpfs for the test (" << cannotMount.toStdString()
                     << "); the file-size limit cases still cover a full disk";
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    const QVariantMap &report = outcome.report;

    const QString appDir = report.value(QStringLiteral("appDir")).toString();
    const QVariantMap errors = report.value(QStringLiteral("errors")).toMap();
    const QVariantMap errorsWithRoom = report.value(QStringLiteral("errorsWithRoom")).toMap();
    for (const LearnerFileWriter &writer : learnerFileWriters) {
        const QString name = QString::fromLatin1(writer.name);
        EXPECT_EQ(errors.value(name).toString(),
            unableToWrite(appDir + QString::fromLatin1(writer.fileName), DiskFull));
        EXPECT_EQ(errorsWithRoom.value(name).toString(), QString()) << writer.name;
    }
    const CloseAttempt close = CloseAttempt::fromReport(report.value(QStringLiteral("close")).toMap());
    EXPECT_FALSE(close.closed);
    EXPECT_TRUE(close.visibleAfter);
    EXPECT_EQ(close.errors,
        QStringList {unableToWrite(appDir + QString::fromLatin1(ResultsFileName), DiskFull) + u'.'});
    EXPECT_EQ(close.quitWithoutSaving, 1) << "the learner may still leave";

    const FolderSnapshot before = snapshotFrom(report.value(QStringLiteral("before")));
    EXPECT_EQ(snapshotFrom(report.value(QStringLiteral("afterFailures"))), before)
        << "the old files, whole, and no temporary file";

    const FolderSnapshot afterRoom = snapshotFrom(report.value(QStringLiteral("afterRoom")));
    EXPECT_EQ(afterRoom.keys(), before.keys());
    const QByteArray history = afterRoom.value(QString::fromLatin1(ResultsFileName));
    EXPECT_EQ(history, before.value(QString::fromLatin1(ResultsFileName)) + encodedRecord(learnerRecord(2)));
    EXPECT_EQ(
        parseUserGroup(afterRoom.value(QString::fromLatin1(UserGroupFileName))), (std::vector {5, 6, 7}));
    EXPECT_TRUE(afterRoom.value(QString::fromLatin1(SettingsFileName)).contains("Flash Interval=450\r\n"));
}

// A full answer history (1,000,000 answers, 20 MB) on a disk with about 5 MB
// free: its cut needs a temporary file of 10 MB, which the disk refuses. Each
// answer is appended instead, and the learner is told nothing, since nothing
// is lost.
QVariantMap answeringOnANearlyFullDisk(const QString &mountPoint)
{
    if (mount("zembrel-nearly-full-disk", QFile::encodeName(mountPoint).constData(), "tmpfs", 0,
            "size=24m") != 0)
        return {{QStringLiteral("cannot mount"), QString::fromLocal8Bit(std::strerror(errno))}};
    const QString path = mountPoint + QLatin1Char('/') + QLatin1StringView(AnswerHistoryFileName);
    {
        QByteArray history;
        history.reserve(AnswerHistoryMostRecords * AnswerRecordSize);
        for (qint64 i = 0; i < AnswerHistoryMostRecords; ++i) {
            AnswerRecord answer;
            answer.element = std::uint8_t(1 + i % 118);
            const EncodedAnswerRecord bytes = encodeAnswerRecord(answer);
            history.append(bytes.data(), bytes.size());
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(history) != history.size())
            return {{QStringLiteral("cannot mount"), QStringLiteral("the history does not fit")}};
    }
    QStringList told;
    LearnerProgress progress(
        path, [] { return std::int64_t(1'700'000'000'000); },
        [&](const QString &message) { told << message; });
    constexpr int answers = 25;
    for (int i = 0; i < answers; ++i) {
        AnswerRecord answer;
        answer.element = 26;
        answer.milliseconds = std::uint32_t(i);
        progress.record(answer);
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    file.seek(file.size() - AnswerRecordSize);
    const std::optional<AnswerRecord> last = decodeAnswerRecord(file.read(AnswerRecordSize).constData());
    QVariantMap report {{QStringLiteral("told"), told},
        {QStringLiteral("records"), QFileInfo(path).size() / AnswerRecordSize},
        {QStringLiteral("last"), last ? int(last->milliseconds) : -1},
        {QStringLiteral("files"), QDir(mountPoint).entryList(QDir::Files | QDir::Hidden)}};
    file.close();
    umount(QFile::encodeName(mountPoint).constData());
    return report;
}

TEST(FullTmpfs, AHistoryTooLargeToCutOnTheDiskKeepsEveryAnswer)
{
    QString cannotMount;
    const ChildOutcome outcome = onOwnDisk(answeringOnANearlyFullDisk, cannotMount);
    if (!cannotMount.isEmpty())
        GTEST_SKIP() << "this machine cannot mount a tmpfs for the test (" << cannotMount.toStdString()
                     << ")";
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.report.value(QStringLiteral("records")).toLongLong(), AnswerHistoryMostRecords + 25)
        << "every answer appended";
    EXPECT_EQ(outcome.report.value(QStringLiteral("last")).toInt(), 24);
    EXPECT_EQ(outcome.report.value(QStringLiteral("told")).toStringList(), QStringList {});
    EXPECT_EQ(outcome.report.value(QStringLiteral("files")).toStringList(),
        QStringList {QString::fromLatin1(AnswerHistoryFileName)})
        << "no temporary file left";
}

} // namespace
