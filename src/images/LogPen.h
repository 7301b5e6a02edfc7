#pragma once

#include "GdiConstants.h"

// A pen as a metafile creates it. A width of 0 draws one pixel wide at any
// scale; any other width is in logical units.
struct LogPen
{
    quint32 style = Gdi::PS_SOLID;
    qreal width = 0;
    QColor color = Qt::black;
};
