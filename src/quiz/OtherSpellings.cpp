/*
 * Keeps a fixed table of element names a learner may have been taught besides the ones a name set
 * teaches, and says whether a typed answer is one of them. findOtherSpelling reduces the name set
 * to a language code. It then scans the table for an entry with the same atomic number, that
 * language, and a name equal to the typed text under the chosen case rule. It returns a pointer
 * into the table, or nullptr.
 */
#include "OtherSpellings.h"

#include "TextCompare.h"

#include <algorithm>

const std::vector<OtherSpelling> &otherSpellings()
{
    using enum SpellingAge;
    // A function-local static, built on the first call; the pointers findOtherSpelling returns
    // stay valid for the rest of the program.
    static const std::vector<OtherSpelling> spellings {
        {4, "Glucinium", "en", Older},
        {4, "Glucinum", "en", Older},
        {13, "Aluminum", "en"},
        {16, "Sulphur", "en"},
        {41, "Columbium", "en", Older},
        {55, "Cesium", "en"},
        {71, "Lutecium", "en", Older},
        {73, "Tantalium", "en", Older},
        {74, "Wolfram", "en", Older},
        {86, "Niton", "en", Older},
        {110, "Ununnilium", "en", Older},
        {111, "Unununium", "en", Older},
        {112, "Ununbium", "en", Older},
        {113, "Ununtrium", "en", Older},
        {114, "Ununquadium", "en", Older},
        {115, "Ununpentium", "en", Older},
        {116, "Ununhexium", "en", Older},
        {117, "Ununseptium", "en", Older},
        {118, "Ununoctium", "en", Older},
        // The form of the translation catalogues the sets were first taken
        // from, before the name the language's chemists recommend.
        {117, "Tennessine", "de"},
        {117, "Tennessine", "fr"},
    };
    return spellings;
}

const OtherSpelling *findOtherSpelling(
    int atomicNumber, std::string_view typed, std::string_view nameSet, NameCase nameCase)
{
    // The program's own names are English, and so is its older table.
    const std::string_view language = nameSet.empty() || nameSet.starts_with("en-") ? "en" : nameSet;
    const auto found = std::ranges::find_if(otherSpellings(), [&](const OtherSpelling &spelling) {
        // With AllLetters the Windows-1252 accented letters fold too; otherwise only A to Z do.
        // The first entry that matches is returned.
        return spelling.atomicNumber == atomicNumber && spelling.language == language &&
            (nameCase == NameCase::AllLetters ? equalsIgnoringLetterCase(spelling.name, typed)
                                              : equalsIgnoringAsciiCase(spelling.name, typed));
    });
    return found == otherSpellings().end() ? nullptr : &*found;
}
