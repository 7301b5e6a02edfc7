#pragma once

#include <QString>

// A font as a metafile creates it. A negative height is the characters'
// height, a positive one the height of their cells, both in logical units;
// 0 asks for the default size. Escapement turns the text by tenths of a
// degree, counter-clockwise. A weight of 0 is normal.
struct LogFont
{
    qint32 height = 0;
    qint32 escapement = 0;
    qint32 weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    // The FontFamily in the high four bits, the pitch in the low two.
    quint8 pitchAndFamily = 0;
    QString faceName {};
};
