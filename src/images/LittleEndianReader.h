#pragma once

#include <QByteArrayView>

// Reads little-endian fields from a block of bytes without ever reading past
// it. A read beyond the end yields zero (or an empty view) and marks the
// reader failed, so a caller can decode a whole record and check ok() once.
class LittleEndianReader
{
public:
    explicit LittleEndianReader(QByteArrayView data, qsizetype position = 0);

    quint8 u8();
    quint16 u16();
    qint16 s16() { return qint16(u16()); }
    quint32 u32();
    qint32 s32() { return qint32(u32()); }
    // The next 'count' bytes.
    QByteArrayView bytes(qint64 count);
    void skip(qint64 count) { bytes(count); }

    // 'count' bytes at 'offset' from the start of the data, leaving the
    // position alone.
    QByteArrayView bytesAt(qint64 offset, qint64 count);

    // True when 'count' items of 'itemBytes' bytes remain; otherwise marks
    // the reader failed. Check a count read from the data with this before
    // looping over it.
    bool require(qint64 count, qint64 itemBytes = 1);
    // Marks the reader failed: a field contradicts the others.
    void fail() { m_ok = false; }

    qsizetype position() const { return m_position; }
    qsizetype remaining() const { return m_data.size() - m_position; }
    bool ok() const { return m_ok; }

private:
    const uchar *take(qint64 count);

    QByteArrayView m_data;
    qsizetype m_position;
    bool m_ok = true;
};
