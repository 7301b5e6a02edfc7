#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>

// Writes a one-image GIF file with giflib, for tests and the sample
// wallpapers. The settings cover what the reader must cope with.
class GifWriter
{
public:
    // The logical screen; by default (an invalid size) just large enough
    // for the image at its offset.
    void setScreenSize(QSize size) { m_screenSize = size; }
    void setOffset(QPoint offset) { m_offset = offset; }
    void setInterlaced(bool interlaced) { m_interlaced = interlaced; }
    // The colour index shown transparent; -1 for none.
    void setTransparentIndex(int index) { m_transparentIndex = index; }
    // Keeps the colours in the image's own table instead of the global one.
    void setLocalColorTable(bool local) { m_localColorTable = local; }

    // 'image' is converted to Format_Indexed8 first unless it is already.
    // Empty on failure.
    QByteArray write(const QImage &image) const;

private:
    QSize m_screenSize;
    QPoint m_offset;
    bool m_interlaced = false;
    int m_transparentIndex = -1;
    bool m_localColorTable = false;
};
