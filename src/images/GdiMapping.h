#pragma once

#include "GdiConstants.h"

#include <QPointF>
#include <QSizeF>
#include <QTransform>

// How a metafile's logical coordinates map to its device: the map mode with
// the window and viewport origins and extents, as Windows keeps them.
class GdiMapping
{
public:
    // Unknown modes are ignored.
    void setMapMode(quint32 mode);
    void setWindowOrg(QPointF origin) { m_windowOrg = origin; }
    void setViewportOrg(QPointF origin) { m_viewportOrg = origin; }
    // An extent with a zero side is ignored, as Windows refuses it. Extents
    // matter only in the isotropic and anisotropic modes.
    void setWindowExt(QSizeF extent);
    void setViewportExt(QSizeF extent);

    quint32 mapMode() const { return m_mapMode; }

    // Logical to device coordinates.
    QTransform transform() const;

private:
    QPointF scale() const;

    quint32 m_mapMode = Gdi::MM_TEXT;
    QPointF m_windowOrg;
    QSizeF m_windowExt {1, 1};
    QPointF m_viewportOrg;
    QSizeF m_viewportExt {1, 1};
};
