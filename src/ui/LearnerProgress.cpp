/*
 * Keeps the answer file and the in-memory Mastery in step. record writes each answer, and adds it
 * to the Mastery only once mastery() has loaded it. Until then, answers the writer refused wait in
 * m_unsaved and are added after the file is read, so none is counted twice or lost.
 */
#include "LearnerProgress.h"

#include "AnswerHistoryFile.h"
#include "FileError.h"

LearnerProgress::LearnerProgress(QString path, Clock clock, std::function<void(const QString &)> report,
    std::function<void()> beforeSaving)
    : m_path(std::move(path))
    , m_clock(std::move(clock))
    , m_report(std::move(report))
    , m_beforeSaving(std::move(beforeSaving))
    , m_writer(m_path)
    , m_practiceStart(m_clock())
{ }

void LearnerProgress::record(const AnswerRecord &answer)
{
    // Before the first mastery() there is no knowledge to add to; the file read then brings in
    // this answer if it was written.
    if (m_mastery)
        m_mastery->add(answer);
    try {
        if (m_beforeSaving)
            m_beforeSaving();
        m_writer.append(answer);
        m_writingFails = false;
    } catch (const FileError &error) {
        if (!m_mastery)
            m_unsaved.push_back(answer);
        // Only the first failure after a success reports, so three failures in a row show one
        // message.
        if (!m_writingFails)
            m_report(error.message());
        m_writingFails = true;
    }
}

const Mastery &LearnerProgress::mastery()
{
    if (!m_mastery)
        load();
    return *m_mastery;
}

void LearnerProgress::load()
{
    // Emplaced before reading, so a failed read still leaves a knowledge to return, holding
    // whatever records came before the failure.
    m_mastery.emplace();
    try {
        const qint64 damaged =
            readAnswerHistoryFile(m_path, [this](const AnswerRecord &answer) { m_mastery->add(answer); });
        if (damaged > 0)
            reportReadingOnce(damagedAnswerHistoryMessage(m_path, damaged));
    } catch (const FileError &error) {
        reportReadingOnce(error.message());
    }
    for (const AnswerRecord &answer : m_unsaved)
        m_mastery->add(answer);
    m_unsaved.clear();
}

void LearnerProgress::reportReadingOnce(const QString &message)
{
    if (m_readingReported)
        return;
    m_readingReported = true;
    m_report(message);
}
