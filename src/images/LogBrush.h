#pragma once

#include "GdiConstants.h"

#include <QByteArrayView>
#include <QImage>

#include <optional>

// A brush as a metafile creates it. 'pattern' holds the bitmap of a pattern
// brush; 'hatch' is the HatchStyle of a hatched one.
struct LogBrush
{
    quint32 style = Gdi::BS_SOLID;
    QColor color = Qt::white;
    quint32 hatch = Gdi::HS_HORIZONTAL;
    QImage pattern {};

    // A brush painting with the device-independent bitmap 'dib'; empty, with
    // the reason in 'error', when the bitmap is damaged.
    static std::optional<LogBrush> fromDib(QByteArrayView dib, QString &error);
};
