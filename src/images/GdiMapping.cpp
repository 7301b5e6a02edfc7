/*
 * Turns a map mode with window and viewport origins and extents into the transform from logical
 * units to device pixels. The setters keep the previous value when given a mode outside MM_TEXT to
 * MM_ANISOTROPIC, or an extent that is zero or not finite. transform() builds on scale().
 */
#include "GdiMapping.h"

#include "GdiConstants.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct FixedMode
{
    quint32 mode;
    qreal unitsPerInch;
};
// The metric and English modes have fixed units and y growing upwards; the
// device is taken at 96 dots per inch.
constexpr std::array<FixedMode, 5> FixedModes {{
    {Gdi::MM_LOMETRIC, 254},
    {Gdi::MM_HIMETRIC, 2540},
    {Gdi::MM_LOENGLISH, 100},
    {Gdi::MM_HIENGLISH, 1000},
    {Gdi::MM_TWIPS, 1440},
}};
constexpr qreal DevicePixelsPerInch = 96;

bool isExtent(QSizeF extent)
{
    return extent.width() != 0 && extent.height() != 0 && std::isfinite(extent.width()) &&
        std::isfinite(extent.height());
}

} // namespace

void GdiMapping::setMapMode(quint32 mode)
{
    if (mode >= Gdi::MM_TEXT && mode <= Gdi::MM_ANISOTROPIC)
        m_mapMode = mode;
}

void GdiMapping::setWindowExt(QSizeF extent)
{
    if (isExtent(extent))
        m_windowExt = extent;
}

void GdiMapping::setViewportExt(QSizeF extent)
{
    if (isExtent(extent))
        m_viewportExt = extent;
}

QPointF GdiMapping::scale() const
{
    const auto fixed = std::ranges::find(FixedModes, m_mapMode, &FixedMode::mode);
    if (fixed != FixedModes.end()) {
        // For example, MM_HIMETRIC gives 96 / 2540, about 0.0378 pixels per unit; y is negated so
        // that it grows upwards.
        const qreal scale = DevicePixelsPerInch / fixed->unitsPerInch;
        return {scale, -scale};
    }
    // MM_TEXT maps one unit to one pixel, y growing downwards.
    if (m_mapMode != Gdi::MM_ISOTROPIC && m_mapMode != Gdi::MM_ANISOTROPIC)
        return {1, 1};
    const qreal x = m_viewportExt.width() / m_windowExt.width();
    const qreal y = m_viewportExt.height() / m_windowExt.height();
    if (m_mapMode == Gdi::MM_ANISOTROPIC)
        return {x, y};
    // Isotropic: both axes take the smaller scale, each keeping its sign.
    const qreal both = std::min(std::abs(x), std::abs(y));
    // For example, x = 2 and y = -3 give {2, -2}.
    return {std::copysign(both, x), std::copysign(both, y)};
}

QTransform GdiMapping::transform() const
{
    const QPointF s = scale();
    // The offsets send the window origin onto the viewport origin: windowOrg * s + offset equals
    // viewportOrg.
    return QTransform(s.x(), 0, 0, s.y(), m_viewportOrg.x() - m_windowOrg.x() * s.x(),
        m_viewportOrg.y() - m_windowOrg.y() * s.y());
}
