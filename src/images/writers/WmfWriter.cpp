/*
 * Gathers Windows metafile records in memory. finish() writes the optional placeable header and
 * the standard header, sized from the records, ahead of them and appends the end record.
 */
#include "WmfWriter.h"

#include "LittleEndianWriter.h"
#include "WmfRecords.h"

#include <QtEndian>

#include <algorithm>

WmfWriter::WmfWriter(QRect bounds, quint16 unitsPerInch)
    : m_placeable(true)
    , m_bounds(bounds)
    , m_unitsPerInch(unitsPerInch)
{ }

void WmfWriter::add(quint16 function, QByteArrayView parameters)
{
    LittleEndianWriter padded;
    padded.bytes(parameters).pad(2);
    // Sizes count words, the record header included: 3 parameter bytes pad to 4, giving (6 + 4) /
    // 2 = 5 words.
    const quint32 words = quint32((Wmf::RecordHeaderBytes + padded.data().size()) / 2);
    m_largestRecordWords = std::max(m_largestRecordWords, words);
    m_records.append(LittleEndianWriter().u32(words).u16(function).bytes(padded.data()).data());
}

QByteArray WmfWriter::finish(quint16 objectCount) const
{
    LittleEndianWriter file;
    if (m_placeable) {
        LittleEndianWriter header;
        header.u32(Wmf::PlaceableKey)
            .u16(0)
            .s16(qint16(m_bounds.left()))
            .s16(qint16(m_bounds.top()))
            .s16(qint16(m_bounds.left() + m_bounds.width()))
            .s16(qint16(m_bounds.top() + m_bounds.height()))
            .u16(m_unitsPerInch)
            .u32(0);
        // The checksum is the exclusive or of the ten words before it.
        quint16 checksum = 0;
        // The fields written above take 20 bytes, so ten words; with the checksum they make
        // PlaceableHeaderBytes.
        for (int i = 0; i < 10; ++i)
            checksum ^= qFromLittleEndian<quint16>(header.data().constData() + 2 * i);
        file.bytes(header.data()).u16(checksum);
    }
    constexpr quint32 EndRecordWords = 3;
    // Counts the standard header, the records and the end record, but not the placeable header.
    // m_largestRecordWords starts at 3, so the end record is always covered.
    const quint32 totalWords = quint32((Wmf::HeaderBytes + m_records.size()) / 2) + EndRecordWords;
    constexpr quint16 MemoryMetafile = 1;
    file.u16(MemoryMetafile)
        .u16(Wmf::HeaderBytes / 2)
        .u16(0x0300)
        .u32(totalWords)
        .u16(objectCount)
        .u32(m_largestRecordWords)
        .u16(0)
        .bytes(m_records)
        .u32(EndRecordWords)
        .u16(Wmf::META_EOF);
    return file.data();
}
