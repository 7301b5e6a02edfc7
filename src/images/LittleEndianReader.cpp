/*
 * Reads little-endian fields from a byte view with bounds checks. Every sequential read goes
 * through take(), which asks require() whether the bytes remain before it moves the position. A
 * failed check marks the reader failed and leaves the position where it was, so u8(), u16() and
 * u32() then give zero and bytes() an empty view. bytesAt() reads at an absolute offset and leaves
 * the position alone.
 */
#include "LittleEndianReader.h"

#include <QtEndian>

LittleEndianReader::LittleEndianReader(QByteArrayView data, qsizetype position)
    : m_data(data)
    , m_position(position)
{
    // A start outside the data puts the reader at the end and marks it failed, so every later read
    // fails as well.
    if (position < 0 || position > data.size()) {
        m_position = data.size();
        fail();
    }
}

const uchar *LittleEndianReader::take(qint64 count)
{
    if (!require(count))
        return nullptr;
    const auto *start = reinterpret_cast<const uchar *>(m_data.data()) + m_position;
    m_position += count;
    return start;
}

quint8 LittleEndianReader::u8()
{
    const uchar *p = take(1);
    return p ? *p : 0;
}

quint16 LittleEndianReader::u16()
{
    const uchar *p = take(2);
    return p ? qFromLittleEndian<quint16>(p) : 0;
}

quint32 LittleEndianReader::u32()
{
    const uchar *p = take(4);
    return p ? qFromLittleEndian<quint32>(p) : 0;
}

QByteArrayView LittleEndianReader::bytes(qint64 count)
{
    const uchar *p = take(count);
    return p ? QByteArrayView(p, count) : QByteArrayView();
}

QByteArrayView LittleEndianReader::bytesAt(qint64 offset, qint64 count)
{
    // Subtracting the offset from the size, rather than adding it to the count, keeps two large
    // values from overflowing.
    if (offset < 0 || count < 0 || offset > m_data.size() || count > m_data.size() - offset) {
        fail();
        return {};
    }
    return m_data.sliced(offset, count);
}

bool LittleEndianReader::require(qint64 count, qint64 itemBytes)
{
    // Counts come from the data: compare by division so that no product of
    // two untrusted numbers can overflow.
    if (count < 0 || itemBytes < 0 || (itemBytes > 0 && count > remaining() / itemBytes)) {
        fail();
        return false;
    }
    return true;
}
