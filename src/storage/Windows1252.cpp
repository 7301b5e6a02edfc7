/*
 * Converts between UTF-16 text and Windows-1252 bytes, using a built-in table for bytes
 * 0x80..0x9F; every other byte maps to the code point of the same number. Decoding gives one
 * character per byte. Encoding walks whole characters and either fails at any character without a
 * byte or puts '?' in its place.
 */
#include "Windows1252.h"

#include <array>

namespace {

// The characters of the bytes 0x80..0x9F; the rest of the code page is the
// same as Latin-1.
constexpr std::array<char16_t, 32> highControlRange {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

constexpr char16_t firstHighControl = 0x80;
constexpr char16_t pastHighControl = 0xA0;

std::optional<char> encode(char16_t unit)
{
    // Units below 0x80 and from 0xA0 to 0xFF are their own byte, and only the rest are searched in
    // the table. U+20AC is entry 0 and gives byte 0x80, while U+0080 matches no entry and has no
    // byte.
    if (unit < firstHighControl || (unit >= pastHighControl && unit <= 0xFF))
        return static_cast<char>(unit);
    for (std::size_t i = 0; i < highControlRange.size(); ++i) {
        if (highControlRange[i] == unit)
            return static_cast<char>(firstHighControl + i);
    }
    return std::nullopt;
}

// Walks the text character by character; a surrogate pair is one character
// and never has a byte.
template<typename OnCharacter> void forEachCharacter(QStringView text, OnCharacter onCharacter)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        // A lone surrogate goes on to encode, finds no table entry, and so also gets no byte.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            onCharacter(std::optional<char>());
            continue;
        }
        onCharacter(encode(unit.unicode()));
    }
}

} // namespace

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        // Byte 0x93 falls in the table's range and reads entry 0x13, U+201C; byte 0xE9 lies
        // outside it and becomes U+00E9.
        const bool high = value >= firstHighControl && value < pastHighControl;
        *out++ = QChar(high ? highControlRange[value - firstHighControl] : char16_t(value));
    }
    return text;
}

std::optional<QByteArray> toWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool complete = true;
    forEachCharacter(text, [&](std::optional<char> byte) {
        if (byte)
            bytes.append(*byte);
        else
            complete = false;
    });
    if (!complete)
        return std::nullopt;
    return bytes;
}

QByteArray toWindows1252Lossy(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    forEachCharacter(text, [&](std::optional<char> byte) { bytes.append(byte.value_or('?')); });
    return bytes;
}
