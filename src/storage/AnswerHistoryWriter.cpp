#include "AnswerHistoryWriter.h"

#include "FileError.h"

#include <algorithm>

AnswerHistoryWriter::AnswerHistoryWriter(QString path, AnswerAppending limits, int cutRetry)
    : m_path(std::move(path))
    , m_how(limits)
    , m_cutRetry(cutRetry)
{
    m_how.removeLeftovers = true;
}

void AnswerHistoryWriter::append(const AnswerRecord &record)
{
    m_how.mayCut = m_appendsBeforeCut == 0;
    m_appendsBeforeCut = std::max(0, m_appendsBeforeCut - 1);
    HistoryCut cut;
    try {
        cut = appendAnswerToFile(m_path, record, m_how);
    } catch (const FileError &) {
        // An answer that could not be written may well have met a cut that
        // failed first, on the same full disk.
        if (m_how.mayCut)
            m_appendsBeforeCut = m_cutRetry;
        throw;
    }
    m_how.removeLeftovers = false;
    if (cut == HistoryCut::Failed)
        m_appendsBeforeCut = m_cutRetry;
}
