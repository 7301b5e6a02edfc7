#include "LearnerProgress.h"

#include "AnswerHistoryFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

AnswerRecord answerTo(int element, bool right)
{
    AnswerRecord answer;
    answer.moment = 1'700'000'000'000;
    answer.element = std::uint8_t(element);
    answer.testType = TestType::Symbols;
    answer.right = right;
    return answer;
}

// A history that cannot be written is told once; what this run learns still
// shows, whether the file was read before or after.
TEST(LearnerProgress, AnUnwritableHistoryIsToldOnceAndThisRunStillCounts)
{
    QTemporaryDir folder;
    for (const bool readFirst : {false, true}) {
        QStringList told;
        LearnerProgress progress(
            folder.path() + QStringLiteral("/no such folder/answers.dat"),
            [] { return std::int64_t(1'700'000'000'000); }, [&](const QString &message) { told << message; });
        if (readFirst) {
            EXPECT_EQ(progress.mastery().stats(26, TestType::Symbols).total, 0);
        }
        progress.record(answerTo(26, true));
        progress.record(answerTo(26, false));
        EXPECT_EQ(progress.mastery().stats(26, TestType::Symbols).total, 2) << readFirst;
        EXPECT_EQ(progress.mastery().stats(26, TestType::Symbols).right, 1) << readFirst;
        EXPECT_EQ(told.size(), 1) << readFirst;
    }
}

// No answer is lost without a word: after the history was found damaged,
// and after writing had worked again, a failure to write is told anew; while
// it goes on failing it is not told at every answer.
TEST(LearnerProgress, EachTimeWritingStartsToFailItIsTold)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromLatin1(AnswerHistoryFileName));
    {
        EncodedAnswerRecord damaged = encodeAnswerRecord(answerTo(8, true));
        damaged[12] = 0;
        const EncodedAnswerRecord good = encodeAnswerRecord(answerTo(8, true));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged.data(), damaged.size());
        file.write(good.data(), good.size());
    }
    QStringList told;
    LearnerProgress progress(
        path, [] { return std::int64_t(1'700'000'000'000); },
        [&](const QString &message) { told << message; });
    EXPECT_EQ(progress.mastery().stats(8, TestType::Symbols).total, 1);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.back().startsWith(QStringLiteral("The answer history "))) << told.back().toStdString();

    // A folder in the file's place refuses every answer.
    const auto refuseWriting = [&] { return QFile::remove(path) && QDir().mkdir(path); };
    const QString refused =
        QStringLiteral("Unable to write to %1: it is a folder").arg(QDir::toNativeSeparators(path));
    ASSERT_TRUE(refuseWriting());
    progress.record(answerTo(8, false));
    progress.record(answerTo(8, false));
    EXPECT_EQ(told, (QStringList {told.front(), refused}));

    ASSERT_TRUE(QDir().rmdir(path));
    progress.record(answerTo(8, true));
    EXPECT_EQ(told.size(), 2) << "writing works again";

    ASSERT_TRUE(refuseWriting());
    progress.record(answerTo(8, false));
    progress.record(answerTo(8, false));
    EXPECT_EQ(told, (QStringList {told.front(), refused, refused}));
    EXPECT_EQ(progress.mastery().stats(8, TestType::Symbols).total, 6) << "this run's answers still count";
}

} // namespace
