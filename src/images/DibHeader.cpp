#include "DibHeader.h"

#include "LittleEndianReader.h"

#include <algorithm>
#include <array>

namespace {

// The 12-byte header of the oldest bitmaps and the sizes of the later ones,
// which all begin like the 40-byte header.
constexpr quint32 CoreHeaderBytes = 12;
constexpr std::array<quint32, 6> InfoHeaderBytes {40, 52, 56, 64, 108, 124};
constexpr std::array<int, 6> BitCounts {1, 4, 8, 16, 24, 32};
// Five bits a colour, the layout of 16-bit pixels without masks.
constexpr std::array<quint32, 4> DefaultMasks16 {0x7C00, 0x03E0, 0x001F, 0};
constexpr std::array<quint32, 4> DefaultMasks32 {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
// Headers from 52 bytes on hold the masks themselves, from 56 the alpha
// mask too; the 64-byte header of OS/2 has other fields there.
constexpr quint32 V2HeaderBytes = 52;
constexpr quint32 OS2HeaderBytes = 64;

std::array<quint32, 4> readMasks(LittleEndianReader reader, int count)
{
    std::array<quint32, 4> masks {};
    for (int i = 0; i < count; ++i)
        masks[i] = reader.u32();
    return reader.ok() ? masks : std::array<quint32, 4> {};
}

} // namespace

std::optional<DibHeader> DibHeader::read(LittleEndianReader &reader)
{
    DibHeader header;
    header.m_headerBytes = reader.u32();
    const qsizetype fieldsStart = reader.position();
    if (header.m_headerBytes == CoreHeaderBytes) {
        header.m_width = reader.u16();
        header.m_height = reader.u16();
        reader.u16(); // planes
        header.m_bitCount = reader.u16();
    } else if (std::ranges::find(InfoHeaderBytes, header.m_headerBytes) != InfoHeaderBytes.end()) {
        header.m_width = reader.s32();
        const qint64 height = reader.s32();
        header.m_bottomUp = height > 0;
        header.m_height = height < 0 ? -height : height;
        reader.u16(); // planes
        header.m_bitCount = reader.u16();
        header.m_compression = reader.u32();
        reader.skip(12); // image size, resolution
        header.m_colorsUsed = reader.u32();
        reader.skip(4); // important colours
        if (header.m_headerBytes >= V2HeaderBytes && header.m_headerBytes != OS2HeaderBytes)
            header.m_masks = readMasks(reader, header.m_headerBytes == V2HeaderBytes ? 3 : 4);
    } else {
        return std::nullopt;
    }
    // The rest of a longer header (colour space) is not needed here.
    reader.skip(fieldsStart + header.m_headerBytes - 4 - reader.position());
    if (header.m_headerBytes == InfoHeaderBytes.front() &&
        (header.m_compression == BitFields || header.m_compression == AlphaBitFields))
        header.m_masks = readMasks(reader, header.m_compression == AlphaBitFields ? 4 : 3);
    if (header.m_compression == Rgb)
        header.m_masks = header.m_bitCount == 16 ? DefaultMasks16 : DefaultMasks32;
    if (!reader.ok() || header.m_width <= 0 || header.m_height <= 0 ||
        std::ranges::find(BitCounts, header.m_bitCount) == BitCounts.end())
        return std::nullopt;
    return header;
}

qint64 DibHeader::paletteBytes() const
{
    const qint64 defaultColors = m_bitCount <= 8 ? qint64(1) << m_bitCount : 0;
    if (m_headerBytes == CoreHeaderBytes)
        return 3 * defaultColors;
    const qint64 colors = m_colorsUsed ? qint64(m_colorsUsed) : defaultColors;
    qint64 masks = 0;
    if (m_headerBytes == 40 && m_compression == BitFields)
        masks = 3 * 4;
    else if (m_headerBytes == 40 && m_compression == AlphaBitFields)
        masks = 4 * 4;
    return 4 * colors + masks;
}

bool DibHeader::isUncompressed() const
{
    return m_compression == Rgb || m_compression == BitFields || m_compression == AlphaBitFields;
}

bool DibHeader::hasBitFields() const
{
    return (m_bitCount == 16 && isUncompressed()) ||
        (m_bitCount == 32 && (m_compression == BitFields || m_compression == AlphaBitFields));
}

bool DibHeader::isRunLength() const
{
    return (m_compression == RunLength8 && m_bitCount == 8) ||
        (m_compression == RunLength4 && m_bitCount == 4);
}
