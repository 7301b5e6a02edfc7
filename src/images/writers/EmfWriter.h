#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QRect>

// Builds an enhanced metafile record by record, for tests and the sample
// wallpapers. Parameters are given in the order the format keeps them, from
// the field after the record's size.
class EmfWriter
{
public:
    // 'bounds' are in device pixels of a 96 dots-per-inch reference device;
    // the header's frame covers them exactly.
    explicit EmfWriter(QRect bounds);

    // Appends a record; 'parameters' are padded to whole 32-bit words.
    void add(quint32 type, QByteArrayView parameters = {});

    // The whole file: header, records and the end record. 'handleCount' is
    // the size of the object table the header declares, index 0 included.
    QByteArray finish(quint16 handleCount = 16) const;

private:
    QRect m_bounds;
    QByteArray m_records;
    quint32 m_recordCount = 0;
};
