#pragma once

#include "AnswerHistoryFile.h"

#include <QString>

// After a cut of the history failed, this many answers are appended before
// the next try.
inline constexpr int AnswerHistoryCutRetry = 1'000;

// Appends a run's answers to the answer history file. Before the first one,
// the stale temporary files that a crash of an earlier cut left beside the
// file are removed. After a cut that failed, as on a disk too full for its
// temporary file, the next cutRetry answers are appended without trying
// again, so that a full disk does not cost a rewrite of 10 MB at each answer;
// the next run tries at its first answer.
class AnswerHistoryWriter
{
public:
    explicit AnswerHistoryWriter(
        QString path, AnswerAppending limits = {}, int cutRetry = AnswerHistoryCutRetry);

    // appendAnswerToFile; throws FileError as it does.
    void append(const AnswerRecord &record);

private:
    QString m_path;
    AnswerAppending m_how;
    int m_cutRetry;
    int m_appendsBeforeCut = 0;
};
