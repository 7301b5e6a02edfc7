/*
 * Compares answer texts byte by byte under two case rules: folding only a to z, or folding every
 * Windows-1252 small letter that has a capital. compareIgnoringAsciiCase underlies equality,
 * alphabetical order and the slip test. The slip test finds the first differing byte, then checks
 * whether one added letter, one changed letter or one swap of neighbours explains the rest.
 */
#include "TextCompare.h"

#include <algorithm>
#include <utility>

namespace {

char foldAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The capital of a Windows-1252 small letter; ß and every other byte stay.
unsigned char foldWindows1252(unsigned char c)
{
    switch (c) {
    case 0x9A: // š
    case 0x9C: // œ
    case 0x9E: // ž
        // Š, Œ and Ž sit 0x10 below their small letters.
        return static_cast<unsigned char>(c - 0x10);
    case 0xFF: // ÿ
        return 0x9F;
    case 0xF7: // ÷
        // ÷ lies inside the small-letter range but has no capital, so it must not fold.
        return c;
    default:
        // The small accented letters in E0 to FE sit 0x20 above their capitals; ß at DF is below
        // that range.
        return (c >= 0xE0 && c <= 0xFE) ? static_cast<unsigned char>(c - 0x20)
                                        : static_cast<unsigned char>(foldAscii(static_cast<char>(c)));
    }
}

} // namespace

bool equalsIgnoringLetterCase(std::string_view a, std::string_view b)
{
    // Texts of different lengths are never equal.
    return std::ranges::equal(a, b, [](char x, char y) {
        return foldWindows1252(static_cast<unsigned char>(x)) ==
            foldWindows1252(static_cast<unsigned char>(y));
    });
}

int compareIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Compared as unsigned bytes, so every byte above 0x7F sorts after ASCII.
        const auto x = static_cast<unsigned char>(foldAscii(a[i]));
        const auto y = static_cast<unsigned char>(foldAscii(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // A prefix sorts first: "Ca" before "Cad".
    return a.size() < b.size() ? -1 : 1;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return compareIgnoringAsciiCase(a, b) == 0;
}

bool alphabeticallyBefore(std::string_view a, std::string_view b)
{
    const int folded = compareIgnoringAsciiCase(a, b);
    // Texts equal when folded fall back to exact bytes: "Iron" sorts before "iron" because 'I' is
    // below 'i'.
    return folded != 0 ? folded < 0 : a < b;
}

bool oneSlipApart(std::string_view a, std::string_view b)
{
    // From here on, a is never the shorter text.
    if (a.size() < b.size())
        std::swap(a, b);
    // A length gap above one cannot be a single slip.
    if (a.size() - b.size() > 1 || equalsIgnoringAsciiCase(a, b))
        return false;
    const auto same = [](std::string_view x, std::string_view y) { return equalsIgnoringAsciiCase(x, y); };
    // A blank or a stop slipped in or out is no misspelt letter.
    const auto letter = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte >= 0xC0;
    };
    std::size_t first = 0;
    // Because a and b are not equal, first always stays inside a, and inside b too when the
    // lengths match.
    while (first < b.size() && same(a.substr(first, 1), b.substr(first, 1)))
        ++first;
    if (a.size() > b.size()) // one letter added to b
        return letter(a[first]) && same(a.substr(first + 1), b.substr(first));
    // Same length, differing only at first: "Iron" against "Iran".
    if (same(a.substr(first + 1), b.substr(first + 1))) // one letter changed
        return letter(a[first]) && letter(b[first]);
    // Two neighbours swapped.
    return first + 1 < a.size() && letter(a[first]) && letter(a[first + 1]) &&
        same(a.substr(first, 1), b.substr(first + 1, 1)) &&
        same(a.substr(first + 1, 1), b.substr(first, 1)) && same(a.substr(first + 2), b.substr(first + 2));
}
