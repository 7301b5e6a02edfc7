#include "AnswerHistoryWriter.h"

#include "ChildProcess.h"
#include "FileError.h"
#include "StaleReplacements.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

AnswerRecord answer(std::uint32_t milliseconds)
{
    AnswerRecord record;
    record.moment = 1'767'225'600'000;
    record.milliseconds = milliseconds;
    record.element = 8;
    return record;
}

QByteArray numbered(std::uint32_t first, std::uint32_t count)
{
    QByteArray bytes;
    for (std::uint32_t i = first; i < first + count; ++i) {
        const EncodedAnswerRecord record = encodeAnswerRecord(answer(i));
        bytes.append(record.data(), record.size());
    }
    return bytes;
}

// Dated as a file written long ago, beyond any copy's work in progress.
void makeStale(const QString &path)
{
    const timespec when {QDateTime::currentSecsSinceEpoch() - 2 * 3600, 0};
    const timespec times[2] = {when, when};
    utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

constexpr AnswerAppending smallHistory {6, 3};

class AnswerWriting : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString folder() const { return m_dir.filePath(u"learner"_s); }
    QString path() const { return folder() + u'/' + QLatin1StringView(AnswerHistoryFileName); }
    qint64 answersInFile() const { return QFileInfo(path()).size() / AnswerRecordSize; }

    QTemporaryDir m_dir;
};

// A folder that refuses the cut's temporary file while the history may still
// be written, as a disk too full for a rewrite takes one answer more: each
// answer is kept, and the cut is not tried again at every answer but only
// after the retry count.
TEST_F(AnswerWriting, AfterACutFailsTheNextAnswersAreAppendedWithoutOne)
{
    ASSERT_TRUE(QDir().mkdir(folder()));
    writeTestFile(path(), numbered(0, 6));
    ASSERT_EQ(chown(QFile::encodeName(folder()).constData(), UnprivilegedId, UnprivilegedId), 0);
    ASSERT_EQ(chown(QFile::encodeName(path()).constData(), UnprivilegedId, UnprivilegedId), 0);
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(folder(), readOnly));

    ChildSetting unprivileged;
    unprivileged.unprivileged = true;
    const ChildOutcome outcome = runInChild(
        [&] {
            AnswerHistoryWriter writer(path(), smallHistory, 2);
            QVariantList sizes;
            writer.append(answer(6));
            sizes << answersInFile();
            // Room again: the learner's folder may be written.
            QFile::setPermissions(folder(), readOnly | QFileDevice::WriteOwner);
            for (std::uint32_t next = 7; next <= 9; ++next) {
                writer.append(answer(next));
                sizes << answersInFile();
            }
            return QVariantMap {{u"sizes"_s, sizes}};
        },
        unprivileged);
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.report.value(u"sizes"_s).toList(), (QVariantList {7, 8, 9, 4}))
        << "kept when the cut failed, two answers without a try, then cut";
    EXPECT_EQ(readTestFile(path()), numbered(6, 4));
}

TEST_F(AnswerWriting, AnAnswerLostWithTheCutAlsoWaitsForTheRetry)
{
    ASSERT_TRUE(QDir().mkdir(folder()));
    writeTestFile(path(), numbered(0, 6));
    AnswerHistoryWriter writer(path(), smallHistory, 1);
    {
        FileSizeLimit limit(2 * AnswerRecordSize);
        EXPECT_THROW(writer.append(answer(6)), FileError);
    }
    writer.append(answer(6));
    EXPECT_EQ(answersInFile(), 7) << "not cut right after the failure";
    writer.append(answer(7));
    EXPECT_EQ(readTestFile(path()), numbered(4, 4));
}

TEST_F(AnswerWriting, StaleLeftoversOfACutGoAtTheFirstAnswer)
{
    ASSERT_TRUE(QDir().mkdir(folder()));
    const QString stale = path() + u".QxTbRw"_s;
    const QString fresh = path() + u".NewOne"_s;
    writeTestFile(stale, numbered(0, 3));
    makeStale(stale);
    writeTestFile(fresh, numbered(0, 3));
    AnswerHistoryWriter writer(path());
    writer.append(answer(1));
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(fresh)) << "another copy of the program may be writing it";
    EXPECT_EQ(readTestFile(path()), numbered(1, 1));
}

// Another copy of the program cutting the history holds its lock, while its
// temporary file lies beside it. However old that file looks (the copy may
// have been stopped), it is not removed until the lock is let go.
TEST_F(AnswerWriting, NoLeftoverIsRemovedWhileAnotherCopyHoldsTheLock)
{
    ASSERT_TRUE(QDir().mkdir(folder()));
    writeTestFile(path(), numbered(0, 2));
    const QString temporary = path() + u".QxTbRw"_s;
    const QString holding = m_dir.filePath(u"holding"_s);
    const auto otherCopy = [&] {
        const int file = ::open(QFile::encodeName(path()).constData(), O_RDWR);
        flock(file, LOCK_EX);
        writeTestFile(temporary, numbered(0, 1));
        makeStale(temporary);
        writeTestFile(holding, {});
        QThread::msleep(1500);
        const bool kept = QFile::exists(temporary);
        QFile::remove(temporary); // its cut done
        ::close(file);
        return QVariantMap {{u"keptWhileHeld"_s, kept}};
    };
    const auto thisCopy = [&] {
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(holding) && waited.elapsed() < 10000)
            QThread::msleep(10);
        AnswerHistoryWriter(path()).append(answer(2));
        return QVariantMap {};
    };
    const std::vector<ChildOutcome> outcomes = runInChildren({otherCopy, thisCopy});
    for (const ChildOutcome &outcome : outcomes)
        ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    EXPECT_TRUE(outcomes[0].report.value(u"keptWhileHeld"_s).toBool());
    EXPECT_EQ(readTestFile(path()), numbered(0, 3));
}

} // namespace
