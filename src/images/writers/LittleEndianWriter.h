#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <bit>

// Builds a block of little-endian fields, as metafile records and bitmap
// headers keep them. Every call returns the writer, so fields chain.
class LittleEndianWriter
{
public:
    LittleEndianWriter &u8(quint8 value);
    LittleEndianWriter &u16(quint16 value);
    LittleEndianWriter &s16(qint16 value) { return u16(quint16(value)); }
    LittleEndianWriter &u32(quint32 value);
    LittleEndianWriter &s32(qint32 value) { return u32(quint32(value)); }
    LittleEndianWriter &f32(float value) { return u32(std::bit_cast<quint32>(value)); }
    LittleEndianWriter &bytes(QByteArrayView bytes);
    // Zero bytes up to the next multiple of 'alignment'.
    LittleEndianWriter &pad(int alignment);

    const QByteArray &data() const { return m_data; }

private:
    QByteArray m_data;
};
