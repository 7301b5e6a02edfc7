/*
 * Maps the learner's settings and each element's Selected flag to keys of an INI document, driven
 * by one table whose targets are member pointers into Settings, or the element flags. readSettings
 * and writeSettings walk that table in order and use std::visit to pick the handling for each kind
 * of target. Integers are read as decimal or hexadecimal and clamped to a range; any nonzero
 * integer counts as true; file names are tried in two encodings against an existence check.
 * LoadSettings and SaveSettings read at most one byte past the size limit, so an oversized file
 * can be refused, and saving edits the old document so its other content survives.
 */
#include "SettingsFile.h"

#include "ElementTable.h"
#include "FileError.h"
#include "IniDocument.h"
#include "WholeFile.h"
#include "Windows1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <variant>

namespace {

// Stands for the keys "1" to "118" of the element's Selected flags.
struct ElementFlags
{
};

// A QString is a file's name; a std::string is a word the program itself
// wrote, kept as its bytes.
using Target = std::variant<int Settings::*, bool Settings::*, QString Settings::*, std::string Settings::*,
    ElementFlags>;

// One key of the file: its section and key, where its value goes, and how a missing value and the
// written form are handled.
struct SettingKey
{
    const char *section;
    const char *key; // unused for ElementFlags
    Target target;
    std::optional<int> fixedDefault = std::nullopt; // nullopt: the value held before loading
    // Only int targets are clamped to this range: a stored Flash Interval of 50 becomes 100, and
    // one of 2000 becomes 800.
    int minimum = std::numeric_limits<int>::min();
    int maximum = std::numeric_limits<int>::max();
    // Written only when on, or when the file has it already, so that a
    // learner who never turns it on keeps the file as it was.
    bool onlyWhenSet = false;
};

// Every key of the file, in the order in which it is read and written. A
// filename's default is always empty.
const SettingKey settingKeys[] = {
    {"Options", "Test Type", &Settings::testType, 1, -1, 1},
    {"Options", "Qn Type", &Settings::questionType, 1, -1, 2},
    {"Options", "Flash", &Settings::flash, 1},
    {"Options", "Flash Interval", &Settings::flashInterval, 300, 100, 800},
    {"Options", "Tricky", &Settings::tricky},
    {"Selected Elements", nullptr, ElementFlags {}},
    {"Wallpaper", "Filename", &Settings::wallpaperFile},
    {"Color", "Form", &Settings::formColor},
    {"Color", "Text", &Settings::textColor},
    {.section = "Learning",
        .key = "Ask Weak Elements More Often",
        .target = &Settings::weakElementsMoreOften,
        .fixedDefault = 0,
        .onlyWhenSet = true},
    {.section = "Learning",
        .key = "Mix-ups As Tricky Choices",
        .target = &Settings::mixUpsAsTrickyChoices,
        .fixedDefault = 0,
        .onlyWhenSet = true},
    {.section = "Learning",
        .key = "Accept Other Spellings",
        .target = &Settings::acceptOtherSpellings,
        .fixedDefault = 0,
        .onlyWhenSet = true},
    {.section = "Learning", .key = "Element Names", .target = &Settings::elementNames, .onlyWhenSet = true},
};

// Merges the lambdas into one visitor, whose call operator picks the lambda matching the
// alternative the variant holds.
template<typename... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
// Clang before 17 deduces no template arguments for an aggregate by itself.
template<typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

// -1 marks a character that is not a hexadecimal digit, and parseHex then refuses the whole text.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Any number of digits whose value fits in 32 bits, taken as a bit pattern.
std::optional<int> parseHex(QByteArrayView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so the value never exceeds 32 bits plus one digit and the
        // 64-bit sum cannot overflow. "FFFFFFFF" passes, while any ninth significant digit is
        // refused.
        if (value > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    // Going through uint32 keeps the bit pattern, so $FFFFFFFF reads as -1.
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

std::optional<int> parseDecimal(QByteArrayView text)
{
    const bool negative = text.startsWith('-');
    if (negative || text.startsWith('+'))
        text = text.sliced(1);
    if (text.isEmpty())
        return std::nullopt;
    // The limit is one above INT_MAX, so "-2147483648" can be read; a positive 2147483648 also
    // gets through the loop but is refused below.
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<int>::max()) + 1;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> parseStoredInteger(QByteArrayView text)
{
    // "$" and "0x" both mean hexadecimal, and an empty text after the prefix is refused. Anything
    // else is decimal with an optional sign.
    if (text.startsWith('$'))
        return parseHex(text.sliced(1));
    if (text.startsWith("0x") || text.startsWith("0X"))
        return parseHex(text.sliced(2));
    return parseDecimal(text);
}

std::optional<int> readInteger(const IniDocument &document, const char *section, QByteArrayView key)
{
    const std::optional<QByteArray> text = document.value(section, key);
    // A missing key and unparseable text both give nullopt, so the caller falls back the same way
    // in either case.
    return text ? parseStoredInteger(*text) : std::nullopt;
}

std::optional<bool> readBoolean(const IniDocument &document, const char *section, QByteArrayView key)
{
    const std::optional<int> number = readInteger(document, section, key);
    // Any nonzero number is true, such as "2" or "$1"; text like "yes" gives nullopt.
    return number ? std::optional<bool>(*number != 0) : std::nullopt;
}

QByteArray booleanText(bool value)
{
    return value ? "1" : "0";
}

QByteArray elementKey(int index)
{
    return QByteArray::number(index);
}

// The stored name as Windows-1252 first, then as UTF-8, the first that names
// an existing file; see writeFilename.
QString readFilename(
    const IniDocument &document, const char *section, const char *key, const FileExists &fileExists)
{
    const QByteArray bytes = document.value(section, key, {});
    if (bytes.isEmpty())
        return {};
    const QString asWindows1252 = fromWindows1252(bytes);
    if (fileExists(asWindows1252))
        return asWindows1252;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8.decode(bytes);
    // hasError refuses bytes that are not valid UTF-8, so a damaged decoding is never checked
    // against the files.
    if (!utf8.hasError() && fileExists(asUtf8))
        return asUtf8;
    // A name that exists in neither encoding, including one whose file has since been removed,
    // loads as empty.
    return {};
}

QByteArray filenameText(const QString &name)
{
    // A line break would split the INI line, so such a name is stored as empty, which loads back
    // as no picture.
    if (name.contains(u'\r') || name.contains(u'\n'))
        return {};
    // Windows-1252 is used when toWindows1252 gives bytes, and UTF-8 otherwise; readFilename tries
    // the two in the same order.
    return toWindows1252(name).value_or(name.toUtf8());
}

// One byte more than a settings file may hold is enough to tell.
void refuseIfTooLarge(const QString &path, const std::optional<QByteArray> &bytes)
{
    // Reading asks for one byte more than the limit, so getting more than MaxSettingsFileSize
    // bytes shows the file is too large. No bytes at all passes.
    if (bytes && bytes->size() > MaxSettingsFileSize)
        throw FileError::tooLarge(path, MaxSettingsFileSize);
}

} // namespace

void readSettings(
    const IniDocument &document, Settings &settings, ElementTable &table, const FileExists &fileExists)
{
    for (const SettingKey &entry : settingKeys) {
        std::visit(
            Overloaded {
                [&](int Settings::*member) {
                    // The fallback is the fixed default or, without one, the value already held,
                    // and it is clamped too. A stored Qn Type of 5 becomes 2, and a missing Flash
                    // Interval becomes 300.
                    const int fallback = entry.fixedDefault.value_or(settings.*member);
                    const int value = readInteger(document, entry.section, entry.key).value_or(fallback);
                    settings.*member = std::clamp(value, entry.minimum, entry.maximum);
                },
                [&](bool Settings::*member) {
                    const bool fallback = entry.fixedDefault ? *entry.fixedDefault != 0 : settings.*member;
                    settings.*member = readBoolean(document, entry.section, entry.key).value_or(fallback);
                },
                [&](QString Settings::*member) {
                    // There is no fallback here: a missing name, or one naming no existing file,
                    // replaces the held name with empty.
                    settings.*member = readFilename(document, entry.section, entry.key, fileExists);
                },
                [&](std::string Settings::*member) {
                    // The bytes are kept as they stand, without decoding; a missing key gives an
                    // empty word.
                    settings.*member = document.value(entry.section, entry.key, {}).toStdString();
                },
                [&](ElementFlags) {
                    // Reads keys "1" up to ElementCount; a missing or unparseable flag keeps the
                    // table's current value.
                    for (int index = 1; index <= ElementCount; ++index) {
                        bool &selected = table[index].Selected;
                        selected = readBoolean(document, entry.section, elementKey(index)).value_or(selected);
                    }
                },
            },
            entry.target);
    }
}

void writeSettings(IniDocument &document, const Settings &settings, const ElementTable &table)
{
    for (const SettingKey &entry : settingKeys) {
        std::visit(
            Overloaded {
                [&](int Settings::*member) {
                    // Integers and file names are always written, even when they hold their
                    // defaults.
                    document.setValue(entry.section, entry.key, QByteArray::number(settings.*member));
                },
                [&](bool Settings::*member) {
                    // The key is skipped only when the option is off and the file lacks it. When
                    // the key is already there, it is updated to "0", so turning the option off is
                    // recorded.
                    if (entry.onlyWhenSet && !(settings.*member) && !document.value(entry.section, entry.key))
                        return;
                    document.setValue(entry.section, entry.key, booleanText(settings.*member));
                },
                [&](QString Settings::*member) {
                    document.setValue(entry.section, entry.key, filenameText(settings.*member));
                },
                [&](std::string Settings::*member) {
                    const std::string &word = settings.*member;
                    // The same rule for words: an empty word is skipped only when the key is
                    // absent.
                    if (entry.onlyWhenSet && word.empty() && !document.value(entry.section, entry.key))
                        return;
                    document.setValue(entry.section, entry.key, QByteArray::fromStdString(word));
                },
                [&](ElementFlags) {
                    // Every element's flag is written, as "1" or "0".
                    for (int index = 1; index <= ElementCount; ++index)
                        document.setValue(
                            entry.section, elementKey(index), booleanText(table[index].Selected));
                },
            },
            entry.target);
    }
}

void LoadSettings(const QString &path, Settings &settings, ElementTable &table, const FileExists &fileExists)
{
    std::optional<QByteArray> bytes;
    try {
        bytes = readWholeFile(path, MaxSettingsFileSize + 1);
    } catch (const FileError &) {
        // An unreadable settings file counts as a missing one: the program
        // starts with its defaults.
    }
    // A file that is too large throws even on loading, unlike an unreadable one.
    refuseIfTooLarge(path, bytes);
    // With no bytes the document is empty, so every key takes its fixed default or keeps its held
    // value.
    readSettings(IniDocument::fromBytes(bytes.value_or(QByteArray())), settings, table, fileExists);
}

void SaveSettings(const QString &path, const Settings &settings, const ElementTable &table)
{
    std::optional<QByteArray> bytes;
    try {
        bytes = readWholeFile(path, MaxSettingsFileSize + 1);
    } catch (const FileError &error) {
        // Writing without the old content would lose the lines that are not
        // settings.
        throw FileError::unableToWrite(path, error.cause());
    }
    refuseIfTooLarge(path, bytes);
    // setValue changes keys in the document parsed from the old bytes; all other content is
    // carried into the bytes saved.
    IniDocument document = IniDocument::fromBytes(bytes.value_or(QByteArray()));
    writeSettings(document, settings, table);
    saveWholeFile(path, document.toBytes());
}
