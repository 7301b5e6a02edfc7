// The order of the answer lists in each name set: its language's collation,
// the program's own order for English.

#include "NameOrder.h"
#include "AnswerLists.h"
#include "ElementTable.h"
#include "NameSets.h"
#include "TableText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

// Every element selected, in the names of a shipped set.
ElementTable everyElementNamedBy(std::string_view code)
{
    // Every element from 1 to ElementCount is marked selected before the set's names are loaded
    // into the table.
    ElementTable table;
    for (int number = 1; number <= ElementCount; ++number)
        table[number].Selected = true;
    const NameSet *set = findNameSet(code);
    // The set's file name loses its first path section and is looked up under NAMES_DIR; a code
    // with no shipped set passes an empty path, and the second path names a directory that does
    // not exist.
    loadElementNames(table,
        set ? QStringLiteral(NAMES_DIR "/") + nameSetFileName(*set).section(u'/', 1) : QString(),
        QStringLiteral("/nonexistent"));
    return table;
}

// Index of the first entry whose table text converts to `name`, or the list's size when none does,
// which the tests catch by comparing against ElementCount.
std::ptrdiff_t placeOf(const std::vector<std::string> &list, const QString &name)
{
    return std::ranges::find_if(list, [&](const std::string &entry) {
        return fromTableText(entry) == name;
    }) - list.begin();
}

// One language case: the set's code, two names where `earlier` must sort before `later`, and a
// label that gtest uses both to print the case and to name the test.
struct OrderCase
{
    const char *code;
    const char16_t *earlier;
    const char16_t *later;
    const char *name;
    friend void PrintTo(const OrderCase &row, std::ostream *os) { *os << row.code << " " << row.name; }
};

class LanguageOrder : public testing::TestWithParam<OrderCase>
{
};

TEST_P(LanguageOrder, TheNamesListFollowsTheLanguageAndTheSymbolsListStaysAToZ)
{
    const OrderCase &row = GetParam();
    // The comparator comes from the set itself, so the same order both builds the lists and checks
    // them below.
    const TextOrder order = nameOrder(findNameSet(row.code));
    const AnswerLists lists = buildAnswerLists(everyElementNamedBy(row.code), order);

    // A full list holds one entry per element, so a placeOf result equal to ElementCount can only
    // mean the name was not found.
    ASSERT_EQ(lists.names.size(), std::size_t(ElementCount));
    EXPECT_TRUE(std::ranges::is_sorted(lists.names, order));
    const std::ptrdiff_t earlier = placeOf(lists.names, QString::fromUtf16(row.earlier));
    const std::ptrdiff_t later = placeOf(lists.names, QString::fromUtf16(row.later));
    ASSERT_LT(earlier, ElementCount) << "not in the set";
    ASSERT_LT(later, ElementCount) << "not in the set";
    EXPECT_LT(earlier, later);
    // Symbols ignore the language: they follow alphabeticallyBefore, from Ac at the front to Zr at
    // the back.
    EXPECT_TRUE(std::ranges::is_sorted(lists.symbols, alphabeticallyBefore));
    EXPECT_EQ(lists.symbols.front(), "Ac");
    EXPECT_EQ(lists.symbols.back(), "Zr");
}

// Accented first letters stand with their letter, where bytes put them after
// Z; Estonian and Swedish keep their own letters after the others.
INSTANTIATE_TEST_SUITE_P(Sets, LanguageOrder,
    testing::Values(OrderCase {"fr", u"Erbium", u"\u00c9tain", "fr_EtainAfterErbium"},
        OrderCase {"fr", u"\u00c9tain", u"Europium", "fr_EtainBeforeEuropium"},
        OrderCase {"es", u"\u00c1stato", u"Azufre", "es_AstatoBeforeAzufre"},
        OrderCase {"pt", u"\u00c1rgon", u"Ars\u00e9nio", "pt_ArgonBeforeArsenio"},
        OrderCase {"pt", u"\u00cdndio", u"Iodo", "pt_IndioBeforeIodo"},
        OrderCase {"pt", u"\u00d3smio", u"Ouro", "pt_OsmioBeforeOuro"},
        OrderCase {"pt-BR", u"\u00c9rbio", u"Esc\u00e2ndio", "ptBR_ErbioBeforeEscandio"},
        OrderCase {"pt-BR", u"\u00d3smio", u"Ouro", "ptBR_OsmioBeforeOuro"},
        OrderCase {"et", u"Volfram", u"\u00dctrium", "et_UWithDiaeresisAfterV"},
        OrderCase {"sv", u"Kvicksilver", u"Kv\u00e4ve", "sv_AWithDiaeresisAfterZ"}),
    [](const testing::TestParamInfo<OrderCase> &info) { return std::string(info.param.name); });

TEST(EnglishOrder, BothEnglishSetsKeepTheProgramsOwnOrderAToZThenBytes)
{
    // The empty code and the older English set go through the same checks.
    for (const char *code : {"", "en-before-2016"}) {
        ElementTable table = everyElementNamedBy(code);
        // A learner's own name with an accent goes after Z, as it always did.
        table[26].Name = "\xc9isen";
        const AnswerLists lists = buildAnswerLists(table, nameOrder(findNameSet(code)));
        // Building with the set's order must give exactly the list the default build gives, so
        // English keeps the program's own order.
        EXPECT_EQ(lists.names, buildAnswerLists(table).names) << code;
        EXPECT_EQ(lists.names.back(), "\xc9isen") << code;
        // Actinium at the front shows the plain A-to-Z part still holds next to the accented name
        // at the end.
        EXPECT_EQ(lists.names.front(), "Actinium") << code;
    }
}

} // namespace
