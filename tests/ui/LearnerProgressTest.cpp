#include "LearnerProgress.h"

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

} // namespace
