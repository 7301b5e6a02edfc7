#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

class LittleEndianReader;

// The header of a device-independent bitmap: what follows the file header in
// a BMP file, and what icons and metafiles keep their bitmaps in.
class DibHeader
{
public:
    enum Compression : quint32 { Rgb = 0, RunLength8 = 1, RunLength4 = 2, BitFields = 3, AlphaBitFields = 6 };

    // Reads a header at the reader's position; empty when it is not one
    // this program knows (an unknown size, no width or height, odd depth).
    static std::optional<DibHeader> read(LittleEndianReader &reader);

    quint32 headerBytes() const { return m_headerBytes; }
    qint64 width() const { return m_width; }
    // Always positive; see bottomUp().
    qint64 height() const { return m_height; }
    // Rows stored from the bottom up, the usual order.
    bool bottomUp() const { return m_bottomUp; }
    int bitCount() const { return m_bitCount; }
    quint32 compression() const { return m_compression; }

    // Bytes between the header and the pixels: the colour table and, after
    // a plain 40-byte header, the masks of a bit-field bitmap.
    qint64 paletteBytes() const;
    // Bytes of one stored row of uncompressed pixels, padded to 4 bytes.
    qint64 rowBytes() const { return (m_width * m_bitCount + 31) / 32 * 4; }
    bool isUncompressed() const;
    bool isRunLength() const;
    // Pixels of 16 bits, or of 32 bits with masks, whose channels lie where
    // masks() say.
    bool hasBitFields() const;
    // Red, green, blue and alpha masks; alpha is 0 when the pixels have none.
    const std::array<quint32, 4> &masks() const { return m_masks; }

private:
    quint32 m_headerBytes = 0;
    qint64 m_width = 0;
    qint64 m_height = 0;
    bool m_bottomUp = true;
    int m_bitCount = 0;
    quint32 m_compression = Rgb;
    quint32 m_colorsUsed = 0;
    std::array<quint32, 4> m_masks {};
};
