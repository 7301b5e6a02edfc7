/*
 * Reads a compiled gettext catalogue into a hash from original to translation. CatalogBytes wraps
 * the whole file and hands out bounds-checked 32-bit little-endian words, and strings described by
 * a length and offset pair. readGettextCatalog checks the header, reads the entry count and both
 * table offsets, then walks the two tables in step.
 */
#include "GettextCatalog.h"

#include <QFile>
#include <QtEndian>

#include <cstdint>
#include <optional>

namespace {

constexpr std::uint32_t LittleEndianMagic = 0x950412de;

class CatalogBytes
{
public:
    explicit CatalogBytes(QByteArray bytes)
        : m_bytes(std::move(bytes))
    { }

    // Returns nothing when the four bytes would run past the end, so a truncated header or table
    // is refused rather than read out of range.
    std::optional<std::uint32_t> word(qsizetype offset) const
    {
        if (offset < 0 || offset + 4 > m_bytes.size())
            return std::nullopt;
        return qFromLittleEndian<std::uint32_t>(m_bytes.constData() + offset);
    }

    // The string whose length and offset stand at `entry`.
    std::optional<QByteArray> string(qsizetype entry) const
    {
        const std::optional<std::uint32_t> length = word(entry);
        const std::optional<std::uint32_t> offset = word(entry + 4);
        // Offset and length are widened before adding, so their sum cannot wrap in 32 bits.
        if (!length || !offset || qsizetype(*offset) + qsizetype(*length) > m_bytes.size())
            return std::nullopt;
        return m_bytes.mid(qsizetype(*offset), qsizetype(*length));
    }

private:
    QByteArray m_bytes;
};

} // namespace

QHash<QByteArray, QByteArray> readGettextCatalog(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const CatalogBytes catalog(file.readAll());
    const std::optional<std::uint32_t> count = catalog.word(8);
    const std::optional<std::uint32_t> originals = catalog.word(12);
    const std::optional<std::uint32_t> translations = catalog.word(16);
    // A file whose first word does not read as the little-endian magic is refused, including a
    // catalogue written in the other byte order.
    if (catalog.word(0) != LittleEndianMagic || !count || !originals || !translations)
        return {};
    QHash<QByteArray, QByteArray> entries;
    for (std::uint32_t index = 0; index < *count; ++index) {
        // Each table entry is 8 bytes, length then offset, so entry 3 sits 24 bytes past its
        // table's start.
        const std::optional<QByteArray> key = catalog.string(qsizetype(*originals) + 8 * qsizetype(index));
        const std::optional<QByteArray> value =
            catalog.string(qsizetype(*translations) + 8 * qsizetype(index));
        // One bad entry empties the whole result rather than returning a partial catalogue.
        if (!key || !value)
            return {};
        // Plural forms are separated by NUL bytes, and only the text before the first is kept:
        // "Datei\0Dateien" gives "Datei".
        const qsizetype pluralForms = value->indexOf('\0');
        entries.insert(*key, pluralForms < 0 ? *value : value->first(pluralForms));
    }
    return entries;
}
