#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QRect>

// Builds a Windows metafile record by record, for tests and the sample
// wallpapers. Parameters are given in the order the format keeps them.
class WmfWriter
{
public:
    // A metafile without a placeable header.
    WmfWriter() = default;
    // A metafile whose placeable header frames 'bounds' (in logical units,
    // its right and bottom edges excluded), 'unitsPerInch' units an inch.
    WmfWriter(QRect bounds, quint16 unitsPerInch);

    // Appends a record; 'parameters' are padded to whole 16-bit words.
    void add(quint16 function, QByteArrayView parameters = {});

    // The whole file: headers, records and the end record. 'objectCount'
    // is the size of the object table the header declares.
    QByteArray finish(quint16 objectCount = 16) const;

private:
    bool m_placeable = false;
    QRect m_bounds;
    quint16 m_unitsPerInch = 0;
    QByteArray m_records;
    quint32 m_largestRecordWords = 3;
};
