/*
 * Tests readCorrections, which takes an IniDocument whose sections are numbered after elements and
 * overwrites, in an ElementTable, only the Name and Symbol that such a section gives. It also
 * tests LoadCorrections, which first reads that file from disk. The table-driven cases compare
 * every element against a built-in table changed by hand, so any stray change fails. The disk
 * cases cover missing, unreadable and oversized files.
 */
#include "CorrectionsFile.h"

#include "ElementTable.h"
#include "IniDocument.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <string_view>

using namespace std::literals;

namespace {

// The bytes are passed with their explicit length, so NULs inside them are kept.
ElementTable corrected(std::string_view file)
{
    ElementTable table;
    readCorrections(IniDocument::fromBytes(QByteArray(file.data(), qsizetype(file.size()))), table);
    return table;
}

struct Change
{
    int index;
    std::string_view name;
    std::string_view symbol;
};

// name also names the generated test, through PrintTo and the name lambda of the instantiation.
struct CorrectionCase
{
    const char *name;
    std::string_view file;
    std::vector<Change> changes; // every other element keeps its built-in name and symbol
    friend void PrintTo(const CorrectionCase &c, std::ostream *os) { *os << c.name; }
};

class Corrections : public testing::TestWithParam<CorrectionCase>
{
};

// The expected table is the built-in one plus the listed changes, and all elements from 1 to
// ElementCount are compared, so a change to an unlisted element fails too.
TEST_P(Corrections, ChangeExactlyWhatTheFileSays)
{
    const CorrectionCase &c = GetParam();
    const ElementTable table = corrected(c.file);
    ElementTable expected;
    for (const Change &change : c.changes) {
        expected[change.index].Name = change.name;
        expected[change.index].Symbol = change.symbol;
    }
    for (int index = 1; index <= ElementCount; ++index)
        EXPECT_EQ(table[index], expected[index]) << "element " << index << ": " << table[index].Name.view();
}

INSTANTIATE_TEST_SUITE_P(Cases, Corrections,
    testing::Values(CorrectionCase {"NameOnly", "[110]\r\nName=Ununnilium\r\n", {{110, "Ununnilium", "Ds"}}},
        CorrectionCase {"SymbolOnly", "[111]\r\nSymbol=Uuu\r\n", {{111, "Roentgenium", "Uuu"}}},
        CorrectionCase {
            "BothAndLowerCaseKeys", "[1]\r\nname=Wasserstoff\r\nSYMBOL=W\r\n", {{1, "Wasserstoff", "W"}}},
        CorrectionCase {"LongValuesAreCut", "[26]\r\nName=Ferrum Metallicum\r\nSymbol=Iron\r\n",
            {{26, "Ferrum Metall", "Iro"}}},
        CorrectionCase {"EmptyValuesEmpty", "[26]\r\nName=\r\nSymbol=\r\n", {{26, "", ""}}},
        CorrectionCase {"WindowsBytesKept", "[55]\r\nName=C\xE4sium\r\n", {{55, "C\xE4sium", "Cs"}}},
        CorrectionCase {"NulBytesKept", "[2]\r\nName=He\0lium\r\n"sv, {{2, "He\0lium"sv, "He"}}},
        CorrectionCase {"FirstAndLast", "[1]\nSymbol=h\n[118]\nSymbol=Og\nName=Oganesson",
            {{1, "Hydrogen", "h"}, {118, "Oganesson", "Og"}}},
        CorrectionCase {"SectionWithoutKeys", "[5]\r\n; nothing\r\nName\r\n", {}},
        CorrectionCase {"NoElementSections", "[0]\r\nName=x\r\n[119]\r\nName=x\r\n[-1]\r\nName=x\r\n", {}},
        CorrectionCase {"NumbersOnlyInTheirPlainForm",
            "[07]\r\nName=x\r\n[+7]\r\nName=x\r\n[7.0]\r\nName=x\r\n[0x7]\r\nName=x\r\n", {}},
        CorrectionCase {"BlanksInsideTheBracketsTrimmed", "[ 7]\r\nName=Azote\r\n[\t8 ]\r\nSymbol=Ox\r\n",
            {{7, "Azote", "N"}, {8, "Oxygen", "Ox"}}},
        CorrectionCase {"DuplicateSectionFirstWins", "[8]\r\nName=Oxy\r\n[8]\r\nName=Gen\r\nSymbol=X\r\n",
            {{8, "Oxy", "O"}}},
        CorrectionCase {"KeyMissingFromTheFirstSectionUnread",
            "[8]\r\nName=Oxy\r\n[1]\r\n[8]\r\nSymbol=X\r\n", {{8, "Oxy", "O"}}},
        CorrectionCase {"DuplicateKeyFirstWins", "[8]\r\nName=Oxy\r\nName=Gen\r\n", {{8, "Oxy", "O"}}},
        CorrectionCase {"OtherSectionsAndKeysIgnored", "[Options]\r\nName=x\r\n[9]\r\nSelected=0\r\n", {}}),
    [](const auto &info) { return std::string(info.param.name); });

// Only Name and Symbol are written, so the Selected flags set beforehand stay as they were.
TEST(Corrections, SelectionIsNotTouched)
{
    ElementTable table;
    table[92].Selected = true;
    table[1].Selected = false;
    readCorrections(IniDocument::fromBytes("[92]\r\nName=U\r\n[1]\r\nName=H\r\n"), table);
    EXPECT_TRUE(table[92].Selected);
    EXPECT_FALSE(table[1].Selected);
}

// The fixed seed gives the same 64 KiB of random bytes each run; the newline puts [50] on a line
// of its own, and it must still be read among the garbage and the trailing NULs.
TEST(Corrections, GarbageChangesOnlyWhatIsValidInIt)
{
    std::mt19937 random(118);
    for (int round = 0; round < 20; ++round) {
        QByteArray file(64 * 1024, Qt::Uninitialized);
        for (char &c : file)
            c = char(random());
        file += "\n[50]\r\nName=Zinn\r\n";
        file += QByteArray(64 * 1024, '\0');
        ElementTable table;
        readCorrections(IniDocument::fromBytes(file), table);
        EXPECT_EQ(table[50].Name.view(), "Zinn");
    }
}

class CorrectionsOnDisk : public testing::Test
{
protected:
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(CorrectionsFileName); }
};

// A missing file leaves the built-in names and raises nothing.
TEST_F(CorrectionsOnDisk, MissingFileChangesNothing)
{
    ElementTable table;
    LoadCorrections(path(), table);
    EXPECT_EQ(table[1].Name.view(), "Hydrogen");
}

TEST_F(CorrectionsOnDisk, FileIsApplied)
{
    ASSERT_TRUE(m_dir.isValid());
    writeTestFile(path(), "[113]\r\nName=Nihonium\r\nSymbol=Nh\r\n");
    ElementTable table;
    LoadCorrections(path(), table);
    EXPECT_EQ(table[113].Name.view(), "Nihonium");
    EXPECT_EQ(table[113].Symbol.view(), "Nh");
}

// Reads a checked-in file from TEST_FILES_DIR, so a file made by another INI writer is shown to be
// understood.
TEST_F(CorrectionsOnDisk, FileMadeByCrudiniIsApplied)
{
    ElementTable table;
    LoadCorrections(QStringLiteral(TEST_FILES_DIR "/crudini-correct.dat"), table);
    EXPECT_EQ(table[113].Name.view(), "Nihonium");
    EXPECT_EQ(table[113].Symbol.view(), "Nh");
    EXPECT_EQ(table[7].Name.view(), "Azote");
    EXPECT_EQ(table[7].Symbol.view(), "N");
}

// A folder standing at the file's name cannot be read, and every element keeps its built-in name
// and symbol.
TEST_F(CorrectionsOnDisk, UnreadableFileChangesNothing)
{
    ASSERT_TRUE(m_dir.isValid());
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(CorrectionsFileName));
    ElementTable table;
    LoadCorrections(path(), table);
    const ElementTable builtIn;
    for (int index = 1; index <= ElementCount; ++index)
        EXPECT_EQ(table[index], builtIn[index]) << index;
}

// The run of MaxCorrectionsFileSize semicolons pushes section [2] past the read limit, so Early is
// applied while element 2 stays Helium.
TEST_F(CorrectionsOnDisk, OnlyTheStartOfAnOversizedFileIsRead)
{
    ASSERT_TRUE(m_dir.isValid());
    QByteArray file = "[1]\r\nName=Early\r\n";
    file += QByteArray(MaxCorrectionsFileSize, ';');
    file += "\r\n[2]\r\nName=Late\r\n";
    writeTestFile(path(), file);
    ElementTable table;
    LoadCorrections(path(), table);
    EXPECT_EQ(table[1].Name.view(), "Early");
    EXPECT_EQ(table[2].Name.view(), "Helium");
}

} // namespace
