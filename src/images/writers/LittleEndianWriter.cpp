/*
 * Appends each field to one QByteArray, low byte first, through qToLittleEndian.
 */
#include "LittleEndianWriter.h"

#include <QtEndian>

LittleEndianWriter &LittleEndianWriter::u8(quint8 value)
{
    m_data.append(char(value));
    return *this;
}

LittleEndianWriter &LittleEndianWriter::u16(quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    m_data.append(bytes, 2);
    return *this;
}

LittleEndianWriter &LittleEndianWriter::u32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    m_data.append(bytes, 4);
    return *this;
}

LittleEndianWriter &LittleEndianWriter::bytes(QByteArrayView bytes)
{
    m_data.append(bytes);
    return *this;
}

LittleEndianWriter &LittleEndianWriter::pad(int alignment)
{
    // 'alignment' must be positive. For example, a size of 6 padded to 4 gains two zero bytes, and
    // a size of 8 gains none.
    while (m_data.size() % alignment)
        m_data.append('\0');
    return *this;
}
