/*
 * Collects enhanced-metafile records in memory and, in finish(), wraps them in a header and a
 * 20-byte end record. add() pads each record's parameters, puts its type and size in front and
 * counts it. finish() takes the file size and the record count from those, adding two for the
 * header and the end record. The header's bounds use QRect's inclusive right and bottom, while its
 * frame, in hundredths of a millimetre, runs to the edge just past them.
 */
#include "EmfWriter.h"

#include "EmfRecords.h"
#include "LittleEndianWriter.h"

#include <QtMath>

namespace {

// A reference device of 960 x 960 pixels on 254 x 254 mm is 96 dpi.
constexpr int DevicePixels = 960;
constexpr int DeviceMillimetres = 254;
// About 26.46 hundredths of a millimetre a pixel: 96 pixels give 2540, and 4096 pixels round to
// 108373.
constexpr qreal HundredthsPerPixel = 2540.0 / 96;

qint32 hundredths(int pixels)
{
    return qint32(qRound(pixels * HundredthsPerPixel));
}

} // namespace

EmfWriter::EmfWriter(QRect bounds)
    : m_bounds(bounds)
{ }

void EmfWriter::add(quint32 type, QByteArrayView parameters)
{
    LittleEndianWriter padded;
    padded.bytes(parameters).pad(4);
    m_records.append(LittleEndianWriter()
                         .u32(type)
                         .u32(quint32(Emf::RecordHeaderBytes + padded.data().size()))
                         .bytes(padded.data())
                         .data());
    ++m_recordCount;
}

QByteArray EmfWriter::finish(quint16 handleCount) const
{
    LittleEndianWriter end;
    end.u32(Emf::EMR_EOF).u32(20).u32(0).u32(16).u32(20);
    // This is right only while Emf::HeaderBytes equals the 88 bytes the header below writes before
    // the records.
    const quint32 fileBytes = quint32(Emf::HeaderBytes + m_records.size() + end.data().size());
    LittleEndianWriter file;
    file.u32(Emf::EMR_HEADER)
        .u32(Emf::HeaderBytes)
        .s32(m_bounds.left())
        .s32(m_bounds.top())
        .s32(m_bounds.right())
        .s32(m_bounds.bottom())
        .s32(hundredths(m_bounds.left()))
        .s32(hundredths(m_bounds.top()))
        .s32(hundredths(m_bounds.left() + m_bounds.width()))
        .s32(hundredths(m_bounds.top() + m_bounds.height()))
        .u32(Emf::Signature)
        .u32(0x00010000)
        .u32(fileBytes)
        .u32(m_recordCount + 2)
        .u16(handleCount)
        .u16(0)
        .u32(0) // no description
        .u32(0)
        .u32(0) // no palette
        .s32(DevicePixels)
        .s32(DevicePixels)
        .s32(DeviceMillimetres)
        .s32(DeviceMillimetres)
        .bytes(m_records)
        .bytes(end.data());
    return file.data();
}
