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
    NameSet {""sv, "English"sv, NameCase::AToZ},
    NameSet {"en-before-2016"sv, "English, placeholder names"sv, NameCase::AToZ},
    NameSet {"de"sv, "Deutsch"sv},
    NameSet {"et"sv, "Eesti"sv},
    NameSet {"es"sv, "Español"sv},
    NameSet {"eu"sv, "Euskara"sv},
    NameSet {"fr"sv, "Français"sv},
    NameSet {"gl"sv, "Galego"sv},
    NameSet {"it"sv, "Italiano"sv},
    NameSet {"nl"sv, "Nederlands"sv},
    NameSet {"pt"sv, "Português"sv},
    NameSet {"pt-BR"sv, "Português do Brasil"sv},
    NameSet {"sv"sv, "Svenska"sv},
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
