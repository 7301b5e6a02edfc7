#pragma once

#include "GdiConstants.h"

#include <QList>

// A pen as a metafile creates it. A width of 0 draws one pixel wide at any
// scale; any other width is in logical units. A PS_USERSTYLE pen draws and
// skips the lengths in 'dashes' in turn, in logical units.
struct LogPen
{
    quint32 style = Gdi::PS_SOLID;
    qreal width = 0;
    QColor color = Qt::black;
    QList<qreal> dashes {};
};
