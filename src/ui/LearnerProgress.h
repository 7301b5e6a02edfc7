#pragma once

#include "AnswerHistoryWriter.h"
#include "AnswerRecord.h"
#include "Mastery.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The learner's judged answers, kept in "answers.dat" with the learner's files, and
// what they tell of each element (Mastery). The file is read when the
// knowledge is first asked for; from then on each answer is added as it is
// recorded, so the progress page opens without reading the file again.
//
// The history never stands in the drill's way: a damaged or unreadable file is
// reported once and its good records used; answers that cannot be written are
// reported each time the writing starts to fail after it had worked (or at
// the first), so no answer is lost without a word, yet a learner whose disk
// stays full is not told at every answer. The drill goes on, and what this run
// learns is still shown.
class LearnerProgress
{
public:
    // Milliseconds since 1970 UTC.
    using Clock = std::function<std::int64_t()>;

    // `report` shows a message to the learner; the practice begins at
    // `clock()`; `beforeSaving`, when given, runs before each answer is
    // written, as making the folder the file goes in.
    LearnerProgress(QString path, Clock clock, std::function<void(const QString &)> report,
        std::function<void()> beforeSaving = {});

    std::int64_t now() const { return m_clock(); }
    std::int64_t practiceStart() const { return m_practiceStart; }

    // Appends the answer to the file and the knowledge.
    void record(const AnswerRecord &answer);

    const Mastery &mastery();

private:
    void load();
    void reportReadingOnce(const QString &message);

    QString m_path;
    Clock m_clock;
    std::function<void(const QString &)> m_report;
    std::function<void()> m_beforeSaving;
    AnswerHistoryWriter m_writer;
    std::int64_t m_practiceStart;
    std::optional<Mastery> m_mastery;
    // Answers the file refused before it was read, which it will not give.
    std::vector<AnswerRecord> m_unsaved;
    bool m_readingReported = false;
    bool m_writingFails = false; // the last answer could not be written
};
