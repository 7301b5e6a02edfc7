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

void applyNameSet(const QString &path, ElementTable &table)
{
    const std::optional<QByteArray> bytes = readWholeFile(path, MaxCorrectionsFileSize + 1);
    if (!bytes)
        throw FileError::unableToRead(path);
    if (bytes->size() > MaxCorrectionsFileSize)
        throw FileError::tooLarge(path, MaxCorrectionsFileSize);
    readCorrections(IniDocument::fromBytes(*bytes), table);
}

} // namespace

std::span<const NameSet> nameSets()
{
    return sets;
}

const NameSet *findNameSet(std::string_view code)
{
    if (code.empty())
        return nullptr;
    const auto found = std::ranges::find(sets, code, &NameSet::code);
    return found == sets.end() ? nullptr : &*found;
}

QString nameSetFileName(const NameSet &set)
{
    return QStringLiteral("names/") + QLatin1StringView(set.code) + QStringLiteral(".dat");
}

void loadElementNames(ElementTable &table, const QString &nameSetPath, const QString &correctionsPath)
{
    table.restoreBuiltInNames();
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
