/*
 * Tests the element name sets. Each shipped language set must match the translations in the
 * installed catalogue it was taken from, and the listed sets must agree with the set files on
 * disk. The remaining tests cover how loadElementNames lays a set and the learner's corrections
 * over the built-in names. shippedSet maps a set code to its file under NAMES_DIR, and namesOf
 * loads a set into a fresh table. Names are compared in their stored Windows-1252 form, cut to
 * NameCapacity.
 */
#include "NameSets.h"

#include "ElementTable.h"
#include "FileError.h"
#include "GettextCatalog.h"
#include "TestFiles.h"
#include "Windows1252.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

QString shippedSet(std::string_view code)
{
    const NameSet *set = findNameSet(code);
    return set ? QStringLiteral(NAMES_DIR "/") + nameSetFileName(*set).section(u'/', 1) : QString();
}

// The default corrections path names no file, so only the set is laid over the built-in names.
ElementTable namesOf(const QString &setPath, const QString &correctionsPath = QStringLiteral("/nonexistent"))
{
    ElementTable table;
    loadElementNames(table, setPath, correctionsPath);
    return table;
}

// A language set and the catalogue of the Debian package it was taken from,
// in which each name is found under the program's built-in English name.
struct LanguageSource
{
    const char *code;
    const char *locale;
    friend void PrintTo(const LanguageSource &source, std::ostream *os) { *os << source.code; }
};

// Pairs each set code with its catalogue's locale folder; only pt-BR differs, written pt_BR there.
constexpr LanguageSource languageSources[] {{"de", "de"}, {"es", "es"}, {"et", "et"}, {"eu", "eu"},
    {"fr", "fr"}, {"gl", "gl"}, {"it", "it"}, {"nl", "nl"}, {"pt", "pt"}, {"pt-BR", "pt_BR"}, {"sv", "sv"}};

// A name the language's chemistry body recommends over its catalogue's form,
// shipped in its place (data/names/README.md).
struct Recommended
{
    const char *code;
    int number;
    const char *name;
    const char *catalogueForm;
    const char *body;
};

constexpr Recommended recommendedNames[] {
    {"de", 117, "Tenness", "Tennessine", "the Gesellschaft Deutscher Chemiker"},
    {"fr", 117, "Tennesse", "Tennessine",
        "the Commission d'enrichissement de la langue française, published by the Société "
        "Chimique de France"},
};

const Recommended *recommendedFor(std::string_view code, int number)
{
    const auto found = std::ranges::find_if(recommendedNames,
        [&](const Recommended &name) { return name.code == code && name.number == number; });
    return found == std::end(recommendedNames) ? nullptr : &*found;
}

// Gives the bytes a name is stored as: Windows-1252, cut to NameCapacity. It returns empty when
// the text has no Windows-1252 form, which callers treat as a failure.
std::string windows1252Of(const char *utf8)
{
    const std::optional<QByteArray> stored = toWindows1252(QString::fromUtf8(utf8));
    return stored ? stored->left(qsizetype(NameCapacity)).toStdString() : std::string();
}

class NameSetSources : public testing::TestWithParam<LanguageSource>
{
};

TEST_P(NameSetSources, EveryNameIsTheCataloguesTranslationOrTheNameItsChemistryBodyRecommends)
{
    const LanguageSource &source = GetParam();
    const QString catalogPath =
        QStringLiteral("/usr/share/locale/%1/LC_MESSAGES/kalzium.mo").arg(QLatin1StringView(source.locale));
    const QHash<QByteArray, QByteArray> catalog = readGettextCatalog(catalogPath);
    // An empty result, from a missing file or one that is no catalogue, fails with a hint instead
    // of passing with nothing checked.
    ASSERT_FALSE(catalog.isEmpty()) << catalogPath.toStdString()
                                    << " is missing: scripts/install-deps installs the package kalzium-data";

    const ElementTable table = namesOf(shippedSet(source.code));
    // The built-in English name is the catalogue's original string, so it is the lookup key for
    // each element's translation.
    for (int number = 1; number <= ElementCount; ++number) {
        const std::string_view english = ElementTable::builtInName(number);
        const QByteArray translated = catalog.value(QByteArray(english.data(), qsizetype(english.size())));
        ASSERT_FALSE(translated.isEmpty()) << english << " has no translation";
        const std::string stored = windows1252Of(translated.constData());
        ASSERT_FALSE(stored.empty()) << translated.toStdString() << " has no Windows-1252 form";
        const ElementRecord &element = table[number];
        if (const Recommended *recommended = recommendedFor(source.code, number)) {
            // The form replaced is the catalogue's still, as the README and
            // the acceptance of other spellings take it to be.
            EXPECT_EQ(translated.toStdString(), recommended->catalogueForm) << "element " << number;
            EXPECT_EQ(element.Name.view(), windows1252Of(recommended->name))
                << "element " << number << " as " << recommended->body << " recommends";
        } else {
            EXPECT_EQ(element.Name.view(), stored) << "element " << number << " (" << english << ")";
        }
        // Each checked set must keep the built-in symbols unchanged.
        EXPECT_EQ(element.Symbol.view(), ElementTable::builtInSymbol(number)) << "element " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, NameSetSources, testing::ValuesIn(languageSources),
    [](const testing::TestParamInfo<LanguageSource> &info) {
        // Test names may not contain '-', so pt-BR becomes ptBR.
        return QString::fromLatin1(info.param.code).remove(u'-').toStdString();
    });

TEST(NameSets, EveryRecommendedNameBelongsToASetCheckedAgainstItsCatalogue)
{
    // A recommended name must belong to a set the catalogue test checks, or it would ship
    // unchecked. It must also have a Windows-1252 form, or it could not be stored.
    for (const Recommended &name : recommendedNames) {
        EXPECT_TRUE(std::ranges::any_of(languageSources,
            [&](const LanguageSource &source) { return source.code == std::string_view(name.code); }))
            << name.code << " " << name.name;
        EXPECT_FALSE(windows1252Of(name.name).empty()) << name.name;
    }
}

TEST(NameSets, EveryListedSetHasItsFileAndEveryFileIsListed)
{
    std::set<QString> listed;
    for (const NameSet &set : nameSets()) {
        if (set.code.empty())
            continue;
        // Lookup must return this very entry, so no two listed sets share a code.
        EXPECT_EQ(findNameSet(set.code), &set);
        listed.insert(QFileInfo(shippedSet(set.code)).fileName());
    }
    const QStringList files =
        QDir(QStringLiteral(NAMES_DIR)).entryList({QStringLiteral("*.dat")}, QDir::Files);
    // Compared as sets of file names, so an unlisted .dat file and a listed set without its file
    // both fail.
    EXPECT_EQ(std::set<QString>(files.begin(), files.end()), listed);
    EXPECT_EQ(nameSets().front().label, "English");
    for (const NameSet &set : nameSets()) {
        if (set.locale.empty())
            continue;
        // A tag Qt does not know would order the lists by no language.
        const QLatin1StringView tag(set.locale.data(), qsizetype(set.locale.size()));
        // QLocale falls back for tags it does not know, so its name with '-' must still start with
        // the tag. For example, pt-BR gives pt_BR, turned back into pt-BR.
        const QString known = QLocale(tag).name().replace(u'_', u'-');
        EXPECT_TRUE(known.startsWith(tag)) << set.locale << " is taken as " << known.toStdString();
        EXPECT_EQ(set.locale.substr(0, 2), set.code.substr(0, 2)) << set.code;
    }
    EXPECT_EQ(findNameSet(""), nullptr);
    EXPECT_EQ(findNameSet("xx"), nullptr) << "a choice stored by another version";
}

TEST(NameSets, ThePlaceholderSetHasThePlaceholderNamesAndTantalium)
{
    // Elements 110 to 118 take their placeholder names and symbols, and 73 its older spelling;
    // every other element must equal the built-in name.
    const std::map<int, std::pair<std::string_view, std::string_view>> placeholders {
        {73, {"Tantalium", "Ta"}},
        {110, {"Ununnilium", "Uun"}},
        {111, {"Unununium", "Uuu"}},
        {112, {"Ununbium", "Uub"}},
        {113, {"Ununtrium", "Uut"}},
        {114, {"Ununquadium", "Uuq"}},
        {115, {"Ununpentium", "Uup"}},
        {116, {"Ununhexium", "Uuh"}},
        {117, {"Ununseptium", "Uus"}},
        {118, {"Ununoctium", "Uuo"}},
    };
    // The code is the choice stored in learners' settings files.
    const ElementTable table = namesOf(shippedSet("en-before-2016"));
    for (int number = 1; number <= ElementCount; ++number) {
        const auto old = placeholders.find(number);
        const std::string_view name =
            old != placeholders.end() ? old->second.first : ElementTable::builtInName(number);
        const std::string_view symbol =
            old != placeholders.end() ? old->second.second : ElementTable::builtInSymbol(number);
        EXPECT_EQ(table[number].Name.view(), name) << "element " << number;
        EXPECT_EQ(table[number].Symbol.view(), symbol) << "element " << number;
    }
}

class LoadingNames : public testing::Test
{
protected:
    QString path(const char *name) const { return folder.filePath(QLatin1StringView(name)); }

    QTemporaryDir folder;
};

TEST_F(LoadingNames, TheLearnersCorrectionsWinOverTheSet)
{
    // Corrections override key by key: element 26 gets only a new symbol and keeps the set's name
    // Eisen, and the untouched element 8 shows the German set is still applied.
    writeTestFile(path("correct.dat"), "[1]\r\nName=Hydrogenium\r\n[26]\r\nSymbol=Fe2\r\n");
    const ElementTable table = namesOf(shippedSet("de"), path("correct.dat"));
    EXPECT_EQ(table[1].Name.view(), "Hydrogenium");
    EXPECT_EQ(table[26].Name.view(), "Eisen");
    EXPECT_EQ(table[26].Symbol.view(), "Fe2");
    EXPECT_EQ(table[8].Name.view(), "Sauerstoff");
}

TEST_F(LoadingNames, AnotherChoiceStartsFromTheBuiltInNamesAndKeepsTheSelection)
{
    ElementTable table;
    // Selected is set before any load so the test can show that loading names leaves it alone.
    table[110].Selected = true;
    loadElementNames(table, shippedSet("en-before-2016"), path("none"));
    ASSERT_EQ(table[110].Name.view(), "Ununnilium");
    loadElementNames(table, shippedSet("fr"), path("none"));
    // Each load starts again from the built-in names: Ds for 110 shows the placeholder from the
    // earlier set is gone.
    EXPECT_EQ(table[110].Symbol.view(), "Ds") << "nothing left of the set before";
    EXPECT_EQ(table[26].Name.view(), "Fer");
    loadElementNames(table, QString(), path("none"));
    EXPECT_EQ(table[26].Name.view(), "Iron");
    EXPECT_TRUE(table[110].Selected);
    EXPECT_TRUE(table[1].Selected);
}

// Sets that cannot be read, or that name nothing: every one is told, naming
// its file.
TEST_F(LoadingNames, ASetThatCannotBeReadOrNamesNoElementIsToldAndLeavesTheBuiltInNamesUnderTheCorrections)
{
    writeTestFile(path("correct.dat"), "[8]\r\nName=Oxygenium\r\n");
    // Each of these must be refused: a missing file, 2 MiB of line ends, an empty file, keys other
    // than Name, only empty values, or sections 0, 119 and 07, which name no element.
    writeTestFile(path("large.dat"), QByteArray(2 * 1024 * 1024, '\n'));
    writeTestFile(path("blank.dat"), "");
    writeTestFile(path("other-keys.dat"), "[26]\r\nNom=Fer\r\n[Names]\r\nName=Eisen\r\n");
    writeTestFile(path("empty-values.dat"), "[1]\r\nName=\r\nSymbol=\r\n[26]\r\nName=\r\n");
    writeTestFile(
        path("no-element.dat"), "[0]\r\nName=Nullium\r\n[119]\r\nName=Ununennium\r\n[07]\r\nName=Azote\r\n");
    for (const char *setFile :
        {"missing.dat", "large.dat", "blank.dat", "other-keys.dat", "empty-values.dat", "no-element.dat"}) {
        ElementTable table;
        // The German set is loaded first, so the test can see a refused set drop the table back to
        // built-in names instead of leaving the German ones.
        loadElementNames(table, shippedSet("de"), path("none"));
        try {
            loadElementNames(table, path(setFile), path("correct.dat"));
            ADD_FAILURE() << setFile << " is not told";
        } catch (const FileError &error) {
            EXPECT_TRUE(error.message().contains(QLatin1StringView(setFile))) << error.what();
        }
        // After a refusal the corrections are still applied over the built-in names: Iron and H
        // come from the built-ins, Oxygenium from the corrections.
        EXPECT_EQ(table[26].Name.view(), "Iron") << setFile;
        EXPECT_EQ(table[1].Symbol.view(), "H") << setFile;
        EXPECT_EQ(table[8].Name.view(), "Oxygenium") << setFile;
    }
}

TEST_F(LoadingNames, ASetNamingOneElementIsUsedForThatOne)
{
    // An empty Name for element 1 names nothing, but Eisen for 26 is enough for the set to be
    // accepted. Elements it does not name keep their built-in names.
    writeTestFile(path("one.dat"), "[1]\r\nName=\r\n[26]\r\nName=Eisen\r\n");
    const ElementTable table = namesOf(path("one.dat"));
    EXPECT_EQ(table[26].Name.view(), "Eisen");
    EXPECT_EQ(table[8].Name.view(), "Oxygen");
}

} // namespace
