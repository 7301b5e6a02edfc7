/*
 * Tests IniDocument's reading and writing of INI bytes through gtest value-parameterized suites.
 * Reading cases give the file bytes, a section, a key, and the expected value or none. Writing
 * cases give the bytes before and after one setValue, and each also rereads the value it wrote.
 * Further tests check that files come back byte for byte, that random damaged files survive a
 * round trip and still take new values, and that long values are cut.
 */
#include "IniDocument.h"

#include <gtest/gtest.h>

#include <random>
#include <string_view>

using namespace std::literals;

namespace {

// Built from pointer and size rather than as a C string, so NUL bytes inside a string_view literal
// (the NulBytesKept case) are kept instead of ending the text.
QByteArray bytes(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

struct ReadCase
{
    const char *name;
    std::string_view file;
    const char *section;
    const char *key;
    // nullopt means the key must not be found at all, which the test keeps apart from a found
    // empty value.
    std::optional<std::string_view> expected;
    friend void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }
};

class IniRead : public testing::TestWithParam<ReadCase>
{
};

TEST_P(IniRead, FindsTheValue)
{
    const ReadCase &c = GetParam();
    const std::optional<QByteArray> value = IniDocument::fromBytes(bytes(c.file)).value(c.section, c.key);
    if (c.expected)
        EXPECT_EQ(value, bytes(*c.expected));
    else
        EXPECT_EQ(value, std::nullopt);
}

// The cases fix the reading rules. Section and key names match without regard to ASCII case once
// spaces and tabs around them are trimmed. The first section of a name, and the first key in it,
// win; later duplicates are never consulted, even when the first is empty, as [7] twice shows. The
// value runs from the first '=' to the line end, with blanks trimmed. Lines starting with ';',
// lines without '=', and keys before any header are no keys. An unclosed header leaves the current
// section in force.
INSTANTIATE_TEST_SUITE_P(Cases, IniRead,
    testing::Values(ReadCase {"ExactNames", "[Options]\r\nFlash=1\r\n", "Options", "Flash", "1"},
        ReadCase {"SectionCaseIgnored", "[OPTIONS]\r\nFlash=1\r\n", "options", "Flash", "1"},
        ReadCase {
            "KeyCaseIgnored", "[Options]\r\nFLASH INTERVAL=200\r\n", "Options", "flash interval", "200"},
        ReadCase {"NonAsciiCaseNotFolded", "[\xC9]\r\nA=1\r\n", "\xE9", "A", std::nullopt},
        ReadCase {"BlanksAroundNameAndValue", "[S]\r\n \t A \t=  \t 0 \t \r\n", "S", "A", "0"},
        ReadCase {"InnerBlanksKept", "[S]\r\nFilename= C:\\My Pictures\\a b.bmp \r\n", "S", "Filename",
            "C:\\My Pictures\\a b.bmp"},
        ReadCase {"ValueAfterFirstEquals", "[S]\r\nA=b=c\r\n", "S", "A", "b=c"},
        ReadCase {"QuotesArePartOfTheValue", "[S]\r\nA=\"x\"\r\n", "S", "A", "\"x\""},
        ReadCase {"EmptyValue", "[S]\r\nA=\r\n", "S", "A", ""},
        ReadCase {"LfOnlyLines", "[S]\nA=1\nB=2\n", "S", "B", "2"},
        ReadCase {"LastLineWithoutEnd", "[S]\r\nA=1\r\nB=2", "S", "B", "2"},
        ReadCase {"NulBytesKept", "[S]\r\nA=a\0b\r\n"sv, "S", "A", "a\0b"sv},
        ReadCase {"MissingKey", "[S]\r\nA=1\r\n", "S", "B", std::nullopt},
        ReadCase {"MissingSection", "[S]\r\nA=1\r\n", "T", "A", std::nullopt},
        ReadCase {"EmptyDocument", "", "S", "A", std::nullopt},
        ReadCase {"DuplicateKeyFirstWins", "[S]\r\nA=1\r\na=2\r\n", "S", "A", "1"},
        ReadCase {"DuplicateSectionFirstWins", "[S]\r\nA=1\r\n[s]\r\nA=2\r\nB=3\r\n", "S", "A", "1"},
        ReadCase {"KeyOfLaterDuplicateSectionUnseen", "[S]\r\nA=1\r\n[s]\r\nB=3\r\n", "S", "B", std::nullopt},
        ReadCase {"KeyMissingFromTheFirstOfTwoSectionsUnseen",
            "[Options]\r\nTest Type=0\r\n[OPTIONS]\r\nFlash=0\r\n", "Options", "Flash", std::nullopt},
        ReadCase {"KeyOfALaterDuplicateAfterOtherSectionsUnseen",
            "[Options]\r\n[Color]\r\nForm=1\r\n[options]\r\nFlash=0\r\n", "OPTIONS", "Flash", std::nullopt},
        ReadCase {"EmptyFirstSectionHidesALaterOne", "[7]\r\n[7]\r\nName=N\r\n", "7", "Name", std::nullopt},
        ReadCase {"KeyOfTheFirstSectionReadOverALater", "[OPTIONS]\r\nFlash=1\r\n[Options]\r\nFlash=0\r\n",
            "Options", "Flash", "1"},
        ReadCase {"FirstSectionOfEachNameAmongSeveral", "[A]\r\n[B]\r\nk=1\r\n[a]\r\nk=2\r\n[b]\r\nk=3\r\n",
            "b", "k", "1"},
        ReadCase {"SectionWithBlanksIsTheSameName", "[ Options ]\r\nFlash=1\r\n[Options]\r\nFlash=0\r\n",
            "Options", "Flash", "1"},
        ReadCase {"LaterSectionWithBlanksIsARepeat", "[Options]\r\nFlash=1\r\n[ Options ]\r\nFlash=0\r\n",
            "Options", "Flash", "1"},
        ReadCase {
            "BlanksAroundTheNameAskedForTrimmed", "[Options]\r\nFlash=1\r\n", " Options\t", "Flash", "1"},
        ReadCase {"KeyBeforeAnySectionUnseen", "A=1\r\n[S]\r\n", "S", "A", std::nullopt},
        ReadCase {"CommentIsNoKey", "[S]\r\n;A=1\r\n", "S", "A", std::nullopt},
        ReadCase {"SpacesInsideBracketsTrimmed", "[ S ]\r\nA=1\r\n", "S", "A", "1"},
        ReadCase {"TabsInsideBracketsTrimmed", "[\t S\t]\r\nA=1\r\n", "S", "A", "1"},
        ReadCase {"BlanksWithinTheNameKept", "[Selected  Elements]\r\n1=1\r\n", "Selected Elements", "1",
            std::nullopt},
        ReadCase {"OtherControlBytesBelongToTheName", "[\vS]\r\nA=1\r\n", "S", "A", std::nullopt},
        ReadCase {"IndentedHeader", "  [S]\r\nA=1\r\n", "S", "A", "1"},
        ReadCase {"TextAfterHeaderIgnored", "[S] ; note\r\nA=1\r\n", "S", "A", "1"},
        ReadCase {"UnclosedHeaderStartsNothing", "[S]\r\n[T\r\nB=2\r\n", "S", "B", "2"},
        ReadCase {"LineWithoutEqualsIsNoKey", "[S]\r\nA\r\n", "S", "A", std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

// A value over the limit is cut rather than dropped: of 5000 bytes, the first 2047 come back.
TEST(IniRead, ReadsAtMost2047BytesOfAValue)
{
    const QByteArray longValue(5000, 'x');
    const IniDocument document = IniDocument::fromBytes("[S]\r\nA=" + longValue + "\r\n");
    EXPECT_EQ(document.value("S", "A"), longValue.left(2047));
}

// The default is used only for an absent key; a present but empty value reads as empty.
TEST(IniRead, DefaultOnlyForWhatIsMissing)
{
    const IniDocument document = IniDocument::fromBytes("[S]\r\nA=\r\n");
    EXPECT_EQ(document.value("S", "A", "d"), QByteArray());
    EXPECT_EQ(document.value("S", "B", "d"), QByteArray("d"));
}

struct WriteCase
{
    const char *name;
    std::string_view before;
    const char *section;
    const char *key;
    const char *value;
    std::string_view after;
    friend void PrintTo(const WriteCase &c, std::ostream *os) { *os << c.name; }
};

class IniWrite : public testing::TestWithParam<WriteCase>
{
};

// Rereading after the write shows the written line lies where the reading rules will find it, not
// just that the bytes match.
TEST_P(IniWrite, ChangesOnlyWhatItWrites)
{
    const WriteCase &c = GetParam();
    IniDocument document = IniDocument::fromBytes(bytes(c.before));
    document.setValue(c.section, c.key, c.value);
    EXPECT_EQ(document.toBytes(), bytes(c.after));
    EXPECT_EQ(document.value(c.section, c.key), QByteArray(c.value));
}

// The cases fix the writing rules. An existing key's line is rewritten as key=value with CRLF,
// keeping the file's spelling of the key, unless the value is unchanged, in which case the line
// stays. A new key goes after the last key line of the first matching section, or right after its
// header. A new section is appended after a blank line, reusing one already at the end. An
// unfinished last line is ended with CRLF first.
INSTANTIATE_TEST_SUITE_P(Cases, IniWrite,
    testing::Values(WriteCase {"CreatesTheFirstSection", "", "S", "A", "1", "[S]\r\nA=1\r\n"},
        WriteCase {"AddsAnEmptyValue", "", "S", "A", "", "[S]\r\nA=\r\n"},
        WriteCase {"ReplacesInPlace", "[S]\r\nA=1\r\nB=2\r\n", "S", "A", "9", "[S]\r\nA=9\r\nB=2\r\n"},
        WriteCase {"KeepsTheFileSpellingOfTheKey", "[s]\r\n  flash = 1 \r\n", "S", "Flash", "0",
            "[s]\r\nflash=0\r\n"},
        WriteCase {"UnchangedValueKeepsTheLine", "[S]\n  A = 1 \n", "S", "A", "1", "[S]\n  A = 1 \n"},
        WriteCase {"RewrittenLineGetsCrLf", "[S]\nA=1\nB=2\n", "S", "A", "3", "[S]\nA=3\r\nB=2\n"},
        WriteCase {"AddsAfterTheLastKeyLine", "[S]\r\nA=1\r\n; note\r\n\r\n[T]\r\nX=1\r\n", "S", "B", "2",
            "[S]\r\nA=1\r\nB=2\r\n; note\r\n\r\n[T]\r\nX=1\r\n"},
        WriteCase {"AddsRightAfterTheHeaderOfAnEmptySection", "[S]\r\n\r\n[T]\r\n", "S", "B", "2",
            "[S]\r\nB=2\r\n\r\n[T]\r\n"},
        WriteCase {"AppendsASectionAfterABlankLine", "[S]\r\nA=1\r\n", "T", "X", "5",
            "[S]\r\nA=1\r\n\r\n[T]\r\nX=5\r\n"},
        WriteCase {"UsesAnExistingBlankLine", "[S]\r\nA=1\r\n\r\n", "T", "X", "5",
            "[S]\r\nA=1\r\n\r\n[T]\r\nX=5\r\n"},
        WriteCase {"EndsAnUnfinishedLastKeyLine", "[S]\r\nA=1", "S", "B", "2", "[S]\r\nA=1\r\nB=2\r\n"},
        WriteCase {"EndsAnUnfinishedHeader", "[S]", "S", "B", "2", "[S]\r\nB=2\r\n"},
        WriteCase {"EndsAnUnfinishedLastLineBeforeANewSection", "; only a comment", "T", "X", "1",
            "; only a comment\r\n\r\n[T]\r\nX=1\r\n"},
        WriteCase {
            "DuplicateKeyWritesTheFirst", "[S]\r\nA=1\r\nA=2\r\n", "S", "A", "3", "[S]\r\nA=3\r\nA=2\r\n"},
        WriteCase {"DuplicateSectionWritesTheFirst", "[S]\r\nA=1\r\n[S]\r\nB=2\r\n", "S", "B", "3",
            "[S]\r\nA=1\r\nB=3\r\n[S]\r\nB=2\r\n"},
        WriteCase {"KeyMissingFromTheFirstOfTwoSectionsGoesIntoTheFirst",
            "[Options]\r\nTest Type=0\r\n[OPTIONS]\r\nFlash=0\r\n", "Options", "Flash", "1",
            "[Options]\r\nTest Type=0\r\nFlash=1\r\n[OPTIONS]\r\nFlash=0\r\n"},
        WriteCase {"EmptyFirstSectionTakesTheKey", "[Options]\r\n[OPTIONS]\r\nFlash=0\r\n", "options",
            "Flash", "0", "[Options]\r\nFlash=0\r\n[OPTIONS]\r\nFlash=0\r\n"},
        WriteCase {"KeysBeforeAnySectionUntouched", "A=1\r\n", "S", "A", "2", "A=1\r\n\r\n[S]\r\nA=2\r\n"},
        WriteCase {"AddsToASectionWithBlanksInsideItsBrackets", "[ Options ]\r\nFlash=1\r\n", "Options",
            "Tricky", "1", "[ Options ]\r\nFlash=1\r\nTricky=1\r\n"},
        WriteCase {"ReplacesInASectionWithBlanksInsideItsBrackets", "[\tOptions ]\nFlash=1\n", "options",
            "Flash", "0", "[\tOptions ]\nFlash=0\r\n"},
        WriteCase {"UnclosedHeaderKeptAsText", "[S]\r\nA=1\r\n[T\r\n", "T", "A", "2",
            "[S]\r\nA=1\r\n[T\r\n\r\n[T]\r\nA=2\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// Keys added to an existing section go after its last key, so C, A, B, D keep their writing order
// even with T added in between.
TEST(IniWrite, NewKeysKeepTheOrderOfWriting)
{
    IniDocument document;
    for (const char *key : {"C", "A", "B"})
        document.setValue("S", key, key);
    document.setValue("T", "X", "1");
    document.setValue("S", "D", "4");
    EXPECT_EQ(document.toBytes(), QByteArray("[S]\r\nC=C\r\nA=A\r\nB=B\r\nD=4\r\n\r\n[T]\r\nX=1\r\n"));
}

class IniVerbatim : public testing::TestWithParam<std::string_view>
{
};

// With no change, reading and writing must reproduce the input exactly, whatever its lone CRs,
// NULs or unclosed headers.
TEST_P(IniVerbatim, WritesBackEveryByte)
{
    const QByteArray file = bytes(GetParam());
    EXPECT_EQ(IniDocument::fromBytes(file).toBytes(), file);
}

INSTANTIATE_TEST_SUITE_P(Files, IniVerbatim,
    testing::Values(""sv, "\n"sv, "\r\n\r\n"sv, "no end"sv, "a\r\rb\n\r"sv,
        "[S]\nA = 1 \r\n;c\r\n\r\n[s]\r\nA=2\r\n[T\nB"sv, "\0\0\xff\xfe[\0]\r\n=\r\n==\n"sv,
        "\t[ S ]\t\r\n \t\r\n"sv));

// Damaged files: whatever the bytes, the document keeps them and still
// answers and writes what it is asked.
TEST(IniDamaged, RandomBytesSurviveAndStayUsable)
{
    // A fixed seed gives every run the same 50 files, so a failing round can be reproduced from
    // its number.
    std::mt19937 random(20240229);
    for (int round = 0; round < 50; ++round) {
        QByteArray file(qsizetype(random() % 4096), Qt::Uninitialized);
        for (char &c : file) {
            // Plenty of the bytes that steer the parser.
            constexpr std::string_view structural = "[]=;\r\n \t";
            // About one byte in three is drawn from the structural characters, so headers, keys
            // and comments turn up often in the noise.
            c = random() % 3 == 0 ? structural[random() % structural.size()] : char(random());
        }
        IniDocument document = IniDocument::fromBytes(file);
        // ASSERT stops the test at the first file that does not survive, since the writes below
        // would then start from changed bytes.
        ASSERT_EQ(document.toBytes(), file) << "round " << round;
        document.setValue("Options", "Flash", "1");
        document.setValue("7", "Name", "Nitrogen");
        // Rereading the written bytes, rather than asking the same document, checks that the new
        // lines land where the reading rules find them amid the damage.
        const IniDocument reread = IniDocument::fromBytes(document.toBytes());
        EXPECT_EQ(reread.value("Options", "Flash"), QByteArray("1")) << "round " << round;
        EXPECT_EQ(reread.value("7", "Name"), QByteArray("Nitrogen")) << "round " << round;
    }
}

TEST(IniDamaged, HugeLineIsReadAndCut)
{
    // A 20 MiB line checks that a huge value is read through and cut to MaxValueLength, and that
    // the unended B=2 after it still reads.
    const QByteArray huge(20 * 1024 * 1024, 'x');
    const IniDocument document = IniDocument::fromBytes("[S]\r\nA=" + huge + "\r\nB=2");
    EXPECT_EQ(document.value("S", "A")->size(), IniDocument::MaxValueLength);
    EXPECT_EQ(document.value("S", "B"), QByteArray("2"));
}

} // namespace
