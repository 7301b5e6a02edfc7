// The initialisation-file layer under every text file of the program: any
// bytes parse and are written back unchanged, any names can be looked up, and
// a value set reads back once the document is written and parsed again.

#include "FuzzCheck.h"
#include "IniDocument.h"

#include <array>
#include <optional>
#include <utility>

namespace {

using Name = std::pair<QByteArrayView, QByteArrayView>; // section, key

// Names the program reads, in other spellings, and names that no form of the
// file can hold.
constexpr std::array<Name, 12> LookedUp {{
    {"options", "FLASH"},
    {"Options", " Flash "},
    {" 7 ", "Name"},
    {"7", "name"},
    {"Selected Elements", "118"},
    {"Wallpaper", "Filename"},
    {"", ""},
    {"", "="},
    {"[", "]"},
    {";", ";"},
    {"\xE9t\xE9", "\xC9T\xC9"},
    {"Options]", "Test Type="},
}};

// Where the program writes values.
constexpr std::array<Name, 5> Written {{
    {"Options", "Test Type"},
    {"Selected Elements", "7"},
    {"Wallpaper", "Filename"},
    {"Color", "Form"},
    {"7", "Name"},
}};

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

QByteArray flipAsciiCase(QByteArrayView text)
{
    QByteArray flipped = text.toByteArray();
    for (char &c : flipped) {
        if (isAsciiLetter(c))
            c = static_cast<char>(c ^ 0x20);
    }
    return flipped;
}

QByteArray lowerAscii(QByteArrayView text)
{
    QByteArray lower = text.toByteArray();
    for (char &c : lower) {
        if (isAsciiLetter(c))
            c = static_cast<char>(c | 0x20);
    }
    return lower;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView withoutBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// Section names are compared without the blanks around them.
bool sameName(const Name &a, const Name &b)
{
    return lowerAscii(withoutBlanks(a.first)) == lowerAscii(withoutBlanks(b.first)) &&
        lowerAscii(a.second) == lowerAscii(b.second);
}

// A value the file holds as it is: the input's last line without its line
// ends and the blanks round it, at most MaxValueLength bytes.
QByteArray storableValue(QByteArrayView input)
{
    QByteArray value = input.sliced(input.lastIndexOf('\n') + 1).toByteArray();
    value.replace('\r', QByteArray());
    value.truncate(IniDocument::MaxValueLength);
    return withoutBlanks(value).toByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    IniDocument document = IniDocument::fromBytes(input);
    fuzzCheck(document.toBytes() == input, "an unchanged document is written back byte for byte");

    std::array<std::optional<QByteArray>, LookedUp.size()> before;
    for (std::size_t i = 0; i < LookedUp.size(); ++i) {
        const auto &[section, key] = LookedUp[i];
        before[i] = document.value(section, key);
        fuzzCheck(before[i] == document.value(flipAsciiCase(section), flipAsciiCase(key)),
            "names match without regard to ASCII case");
        fuzzCheck(!before[i] || before[i]->size() <= IniDocument::MaxValueLength,
            "a value read is at most MaxValueLength bytes");
    }

    const Name &target = Written[size % Written.size()];
    const QByteArray value = storableValue(input);
    document.setValue(target.first, target.second, value);
    const QByteArray written = document.toBytes();
    document.setValue(target.first, target.second, value);
    fuzzCheck(document.toBytes() == written, "setting the value a key holds changes nothing");

    const IniDocument reread = IniDocument::fromBytes(written);
    fuzzCheck(reread.value(target.first, target.second) == value, "a value set reads back");
    fuzzCheck(reread.toBytes() == written, "a written document is written back byte for byte");
    for (std::size_t i = 0; i < LookedUp.size(); ++i) {
        if (!sameName(LookedUp[i], target))
            fuzzCheck(reread.value(LookedUp[i].first, LookedUp[i].second) == before[i],
                "setting a value leaves the other keys alone");
    }
    return 0;
}
