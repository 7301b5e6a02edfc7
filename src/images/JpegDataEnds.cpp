#include "JpegDataEnds.h"

#include <type_traits>

static_assert(std::is_standard_layout_v<JpegDataEnds>, "libjpeg's progress pointer must convert to ours");

void JpegDataEnds::attach(jpeg_decompress_struct &info, QByteArrayView data)
{
    m_data = data;
    if (!info.arith_code)
        return;
    m_info = &info;
    m_base.progress_monitor = progress;
    info.progress = &m_base;
}

void JpegDataEnds::progress(j_common_ptr info)
{
    reinterpret_cast<JpegDataEnds *>(info->progress)->look();
}

void JpegDataEnds::look()
{
    if (!m_info)
        return;
    // Between scans libjpeg reads markers itself and leaves none unread, so
    // a marker left here is one a scan's decoder ran into. Restart markers
    // end the data of a part of a scan and are checked by libjpeg.
    const int marker = m_info->unread_marker;
    if (marker == 0 || (marker >= JPEG_RST0 && marker < JPEG_RST0 + 8))
        return;
    // A scan that refines values already coded adds one bit to each, at odds
    // near even (fixed ones for the DC values), so the zeros left out at its
    // end may code many of those bits, as they do for a flat picture. Where
    // such a scan is cut short only that bit is lost, and a scan missing
    // after it leaves the picture unfinished, which the reader refuses.
    if (m_info->Ah != 0)
        return;
    // The decoder reads nothing more once it meets a marker: the marker's two
    // bytes, after any 0xFF bytes that fill the space before it, are the last
    // it read.
    const auto *bytes = reinterpret_cast<const uchar *>(m_data.data());
    qsizetype start = m_info->src->next_input_byte - bytes - 2;
    while (start > 0 && bytes[start - 1] == 0xFF)
        --start;
    if (m_markers.empty() || m_markers.back() != start)
        m_markers.push_back(start);
}

QByteArray JpegDataEnds::withReserve() const
{
    QByteArray file;
    file.reserve(m_data.size() + qsizetype(m_markers.size()) * MaxLeftOutZeros);
    qsizetype copied = 0;
    for (const qsizetype marker : m_markers) {
        file += m_data.sliced(copied, marker - copied);
        file += QByteArray(MaxLeftOutZeros, '\0');
        copied = marker;
    }
    file += m_data.sliced(copied);
    return file;
}
