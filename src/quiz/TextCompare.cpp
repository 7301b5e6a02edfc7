#include "TextCompare.h"

#include <algorithm>

namespace {

char foldAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

int compareIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(foldAscii(a[i]));
        const auto y = static_cast<unsigned char>(foldAscii(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return compareIgnoringAsciiCase(a, b) == 0;
}

bool alphabeticallyBefore(std::string_view a, std::string_view b)
{
    const int folded = compareIgnoringAsciiCase(a, b);
    return folded != 0 ? folded < 0 : a < b;
}
