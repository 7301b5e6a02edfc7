/*
 * Lists the name sets on offer and loads element names in layers: the built-in names, then a set's
 * file read as a corrections document, then the learner's corrections file. applyNameSet reads the
 * set's file whole under the corrections size limit and rejects one that names no element before
 * it writes anything into the table. loadElementNames holds back a set's FileError until the
 * corrections are applied, so the table is complete when the error reaches the caller.
 */
#include "NameSets.h"

#include "CorrectionsFile.h"
#include "ElementTable.h"
#include "FileError.h"
#include "IniDocument.h"
#include "WholeFile.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>

namespace {

using namespace std::string_view_literals;

// English first, then the old English table, then by the label's letters.
constexpr std::array sets {
    NameSet {""sv, "English"sv, ""sv, NameCase::AToZ},
    NameSet {"en-before-2016"sv, "English, placeholder names"sv, ""sv, NameCase::AToZ},
    NameSet {"de"sv, "Deutsch"sv, "de"sv},
    NameSet {"et"sv, "Eesti"sv, "et"sv},
    NameSet {"es"sv, "Español"sv, "es"sv},
    NameSet {"eu"sv, "Euskara"sv, "eu"sv},
    NameSet {"fr"sv, "Français"sv, "fr"sv},
    NameSet {"gl"sv, "Galego"sv, "gl"sv},
    NameSet {"it"sv, "Italiano"sv, "it"sv},
    NameSet {"nl"sv, "Nederlands"sv, "nl"sv},
    NameSet {"pt"sv, "Português"sv, "pt-PT"sv},
    NameSet {"pt-BR"sv, "Português do Brasil"sv, "pt-BR"sv},
    NameSet {"sv"sv, "Svenska"sv, "sv"sv},
};

// Whether the document gives at least one element a name or a symbol that is
// not empty, read as the table would read it.
bool namesAnElement(const IniDocument &document)
{
    // Every name and symbol is blanked first, so whatever is non-empty after readCorrections came
    // from the document.
    ElementTable given;
    for (int number = 1; number <= ElementCount; ++number) {
        given[number].Name = "";
        given[number].Symbol = "";
    }
    readCorrections(document, given);
    for (int number = 1; number <= ElementCount; ++number) {
        if (!given[number].Name.empty() || !given[number].Symbol.empty())
            return true;
    }
    return false;
}

void applyNameSet(const QString &path, ElementTable &table)
{
    // One byte more than the limit is asked for, so an oversized file shows up as longer than the
    // limit at the check below.
    const std::optional<QByteArray> bytes = readWholeFile(path, MaxCorrectionsFileSize + 1);
    if (!bytes)
        throw FileError::unableToRead(path);
    if (bytes->size() > MaxCorrectionsFileSize)
        throw FileError::tooLarge(path, MaxCorrectionsFileSize);
    const IniDocument document = IniDocument::fromBytes(*bytes);
    if (!namesAnElement(document))
        throw FileError(
            QStringLiteral("%1 gives no element a name or a symbol, so the English names are used")
                .arg(fullNativeName(path)));
    // Reached only once the check has passed, so a rejected file leaves the table with the names
    // loadElementNames restored.
    readCorrections(document, table);
}

} // namespace

std::span<const NameSet> nameSets()
{
    return sets;
}

const NameSet *findNameSet(std::string_view code)
{
    // The empty code is the built-in English set, which has no file, so it gives nullptr even
    // though the first entry's code is empty.
    if (code.empty())
        return nullptr;
    const auto found = std::ranges::find(sets, code, &NameSet::code);
    return found == sets.end() ? nullptr : &*found;
}

QString nameSetFileName(const NameSet &set)
{
    // For example, the code "pt-BR" gives "names/pt-BR.dat".
    return QStringLiteral("names/") + QLatin1StringView(set.code) + QStringLiteral(".dat");
}

void loadElementNames(ElementTable &table, const QString &nameSetPath, const QString &correctionsPath)
{
    table.restoreBuiltInNames();
    // The error is kept rather than thrown so the corrections still apply; only a FileError is
    // held, and any other exception leaves before the corrections load.
    std::exception_ptr failure;
    if (!nameSetPath.isEmpty()) {
        try {
            applyNameSet(nameSetPath, table);
        } catch (const FileError &) {
            failure = std::current_exception();
        }
    }
    LoadCorrections(correctionsPath, table);
    if (failure)
        std::rethrow_exception(failure);
}
