/*
 * Tests how settings are read from and written to an INI file, first through readSettings and
 * writeSettings on an in-memory IniDocument, then through LoadSettings and SaveSettings on real
 * files in a temporary folder. The helpers below build the exact bytes of a first save, load a
 * byte string into fresh Settings and ElementTable, and save over an optional earlier file, so
 * tests can compare whole files byte for byte. Two parameterized suites pin down how a stored
 * integer is parsed and how out-of-range or unreadable options are clamped or fall back to a
 * default. The disk tests check that foreign lines and hand-typed headers survive a save, and that
 * a file that is too large, cannot be written or cannot be read raises FileError and is left as it
 * was.
 */
#include "SettingsFile.h"

#include "ElementTable.h"
#include "FileError.h"
#include "IniDocument.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Answers no for every name, so a stored wallpaper name is dropped on load unless a test passes
// its own checker.
const FileExists noFiles = [](const QString &) { return false; };

// Expected bytes of saving default settings into an empty document: the sections Options, Selected
// Elements, Wallpaper and Color in that order, CRLF line ends, and a blank line before every
// header but the first.
QByteArray firstRunFile()
{
    QByteArray file = "[Options]\r\nTest Type=1\r\nQn Type=1\r\nFlash=1\r\nFlash Interval=300\r\nTricky=0\r\n"
                      "\r\n[Selected Elements]\r\n";
    // One key per element from 1 to ElementCount, each set to that element's default selection.
    for (int index = 1; index <= ElementCount; ++index)
        file += QByteArray::number(index) + (ElementTable::isSelectedByDefault(index) ? "=1\r\n" : "=0\r\n");
    return file + "\r\n[Wallpaper]\r\nFilename=\r\n\r\n[Color]\r\nForm=32768\r\nText=65535\r\n";
}

struct Loaded
{
    Settings settings;
    ElementTable table;
};

// Reads into default-constructed Settings and ElementTable; an empty byte array acts as a file
// with no sections at all.
Loaded load(const QByteArray &file, const FileExists &fileExists = noFiles)
{
    Loaded loaded;
    readSettings(IniDocument::fromBytes(file), loaded.settings, loaded.table, fileExists);
    return loaded;
}

// Writes into a document parsed from before, so an empty before gives a first-run file, while
// earlier output shows which keys are updated in place and which are appended.
QByteArray saved(const Settings &settings, const ElementTable &table, const QByteArray &before = {})
{
    IniDocument document = IniDocument::fromBytes(before);
    writeSettings(document, settings, table);
    return document.toBytes();
}

TEST(SettingsFile, FirstRunWritesEveryKeyInOrder)
{
    // No Learning section appears because every learning option is off in default Settings.
    EXPECT_EQ(saved(Settings(), ElementTable()), firstRunFile());
}

// Older copies of the program keep a section they do not know, and a learner
// who never turns a learning option on keeps the file as it always was.
TEST(SettingsFile, LearningOptionsAreWrittenOnceTurnedOnAndKeptWhenTurnedOff)
{
    Settings on;
    on.weakElementsMoreOften = true;
    // Only the one option that is on gets a key, in a new Learning section appended after Color.
    const QByteArray withOne = saved(on, ElementTable());
    EXPECT_EQ(withOne, firstRunFile() + "\r\n[Learning]\r\nAsk Weak Elements More Often=1\r\n");

    on.mixUpsAsTrickyChoices = true;
    on.acceptOtherSpellings = true;
    // Saving over withOne and loading again brings all three options back as true.
    const Loaded loaded = load(saved(on, ElementTable(), withOne));
    EXPECT_TRUE(loaded.settings.weakElementsMoreOften);
    EXPECT_TRUE(loaded.settings.mixUpsAsTrickyChoices);
    EXPECT_TRUE(loaded.settings.acceptOtherSpellings);

    // Saving defaults over a file that already has the key rewrites it as 0 rather than removing
    // it, and keys that were never written stay absent.
    EXPECT_EQ(saved(Settings(), ElementTable(), withOne),
        firstRunFile() + "\r\n[Learning]\r\nAsk Weak Elements More Often=0\r\n")
        << "turned off again, the key stays with its new value";
}

TEST(SettingsFile, ElementNamesAreWrittenOnceChosenAndReadAsWritten)
{
    Settings german;
    german.elementNames = "de";
    // A chosen name code is written as given and read back unchanged.
    const QByteArray withGerman = saved(german, ElementTable());
    EXPECT_EQ(withGerman, firstRunFile() + "\r\n[Learning]\r\nElement Names=de\r\n");
    EXPECT_EQ(load(withGerman).settings.elementNames, "de");
    EXPECT_EQ(saved(Settings(), ElementTable(), withGerman),
        firstRunFile() + "\r\n[Learning]\r\nElement Names=\r\n")
        << "English again: the key stays, emptied";
    // An empty Element Names value loads exactly as default Settings, so emptied and never-written
    // mean the same.
    EXPECT_EQ(load(firstRunFile() + "\r\n[Learning]\r\nElement Names=\r\n").settings, Settings());
}

TEST(SettingsFile, MissingFileGivesTheFirstRunState)
{
    const Loaded loaded = load({});
    EXPECT_EQ(loaded.settings, Settings());
    // With no Selected Elements section, every element keeps its default selection, and 33 of them
    // are selected by default.
    EXPECT_EQ(loaded.table.selectedCount(), 33);
}

TEST(SettingsFile, EveryValueSurvivesARoundTrip)
{
    Settings settings;
    // testType -1 and questionType 2 are the ends of the ranges the OptionValue cases show;
    // textColor is the smallest int, spelled this way because the literal 2147483648 does not fit
    // an int.
    settings.testType = -1;
    settings.questionType = 2;
    settings.flash = false;
    settings.flashInterval = 750;
    settings.tricky = true;
    // Both é and € have a Windows-1252 byte, so this name takes the Windows-1252 path on save.
    settings.wallpaperFile = u"/pictures/caf\u00E9 \u20AC.jpg"_s;
    settings.formColor = 0x00FF00FF;
    settings.textColor = -2147483647 - 1;
    ElementTable table;
    for (int index = 1; index <= ElementCount; ++index)
        table[index].Selected = index % 3 == 0;

    const QString wallpaper = settings.wallpaperFile;
    // The checker accepts only the wallpaper name, so it is kept on load and compared with the
    // rest.
    const Loaded loaded =
        load(saved(settings, table), [&](const QString &name) { return name == wallpaper; });
    EXPECT_EQ(loaded.settings, settings);
    for (int index = 1; index <= ElementCount; ++index)
        EXPECT_EQ(loaded.table[index].Selected, index % 3 == 0) << index;
}

// One value of the key "Form", which is read as an integer and not clamped,
// against the default 32768.
struct IntegerCase
{
    // Used only as the test's printed name and its gtest instance name.
    const char *name;
    const char *stored;
    int loaded;
    // Makes gtest print the case name instead of the raw bytes of the struct.
    friend void PrintTo(const IntegerCase &c, std::ostream *os) { *os << c.name; }
};

class StoredInteger : public testing::TestWithParam<IntegerCase>
{
};

TEST_P(StoredInteger, ReadsAsTheRulesSay)
{
    const IntegerCase &c = GetParam();
    // Only Color/Form is present, so every other setting stays at its default.
    EXPECT_EQ(load(QByteArray("[Color]\r\nForm=") + c.stored + "\r\n").settings.formColor, c.loaded);
}

// Rules shown by these cases: an optional sign with decimal digits; $, 0x or 0X for hex, which
// takes no sign; hex up to 32 bits wraps into the int range, so $FFFFFFFF is -1 and 0x80000000 is
// the smallest int; leading zeros are allowed even past eight hex digits; blanks at either end are
// trimmed; anything out of range or malformed leaves the default 32768.
INSTANTIATE_TEST_SUITE_P(Cases, StoredInteger,
    testing::Values(IntegerCase {"Decimal", "255", 255}, IntegerCase {"Plus", "+255", 255},
        IntegerCase {"Minus", "-255", -255}, IntegerCase {"LeadingZeros", "00012", 12},
        IntegerCase {"BlanksAroundAreNotPartOfTheValue", " \t12 ", 12},
        IntegerCase {"Largest", "2147483647", 2147483647},
        IntegerCase {"Smallest", "-2147483648", -2147483647 - 1},
        IntegerCase {"TooLarge", "2147483648", 32768}, IntegerCase {"TooSmall", "-2147483649", 32768},
        IntegerCase {"Huge", "99999999999999999999999", 32768}, IntegerCase {"DollarHex", "$FF", 255},
        IntegerCase {"LowerHex", "0xff", 255}, IntegerCase {"UpperX", "0XFF", 255},
        IntegerCase {"EightFsAreMinusOne", "$FFFFFFFF", -1},
        IntegerCase {"TopBitPattern", "0x80000000", -2147483647 - 1},
        IntegerCase {"HexLeadingZerosStillFit", "0x0000000001", 1},
        IntegerCase {"HexTooWide", "0x100000000", 32768}, IntegerCase {"DollarAlone", "$", 32768},
        IntegerCase {"ZeroXAlone", "0x", 32768}, IntegerCase {"SignedHex", "-$1", 32768},
        IntegerCase {"HexNotHex", "$FG", 32768}, IntegerCase {"SignAlone", "-", 32768},
        IntegerCase {"DoubleSign", "+-1", 32768}, IntegerCase {"InnerBlank", "1 2", 32768},
        IntegerCase {"Trailing", "12a", 32768}, IntegerCase {"Exponent", "1e3", 32768},
        IntegerCase {"Fraction", "1.0", 32768}, IntegerCase {"Word", "red", 32768},
        IntegerCase {"Empty", "", 32768}),
    [](const auto &info) { return std::string(info.param.name); });

// One whole file text together with the complete Settings expected after loading it.
struct OptionCase
{
    const char *name;
    const char *file;
    Settings expected;
    friend void PrintTo(const OptionCase &c, std::ostream *os) { *os << c.name; }
};

// A captureless lambda converts to this function pointer, so each expected value in the list names
// only the fields that differ from the defaults.
Settings with(void (*change)(Settings &))
{
    Settings settings;
    change(settings);
    return settings;
}

class OptionValue : public testing::TestWithParam<OptionCase>
{
};

TEST_P(OptionValue, LoadsClampedOrDefault)
{
    const OptionCase &c = GetParam();
    // Comparing the whole Settings also proves that no other field changed.
    EXPECT_EQ(load(c.file).settings, c.expected);
}

// Ranges shown here: Flash Interval is clamped to 100..800 (50 gives 100, 5000 gives 800), Test
// Type to -1..1 and Qn Type to -1..2. A boolean is true for any nonzero integer, hex included,
// false for 0, and keeps its default (Flash true, Tricky false) for words or an empty value.
// Colours are not clamped, so $80000005 stays as the wrapped -2147483643. Only the first Options
// section is read, and section and key names match in any case.
INSTANTIATE_TEST_SUITE_P(Cases, OptionValue,
    testing::Values(OptionCase {"FlashIntervalBelowRange", "[Options]\r\nFlash Interval=50\r\n",
                        with([](Settings &s) { s.flashInterval = 100; })},
        OptionCase {"FlashIntervalAboveRange", "[Options]\r\nFlash Interval=5000\r\n",
            with([](Settings &s) { s.flashInterval = 800; })},
        OptionCase {
            "TestTypeAboveRange", "[Options]\r\nTest Type=7\r\n", with([](Settings &s) { s.testType = 1; })},
        OptionCase {"TestTypeBelowRange", "[Options]\r\nTest Type=-5\r\n",
            with([](Settings &s) { s.testType = -1; })},
        OptionCase {
            "TestTypeNames", "[Options]\r\nTest Type=0\r\n", with([](Settings &s) { s.testType = 0; })},
        OptionCase {
            "QnTypeAboveRange", "[Options]\r\nQn Type=3\r\n", with([](Settings &s) { s.questionType = 2; })},
        OptionCase {"QnTypeBelowRange", "[Options]\r\nQn Type=-9\r\n",
            with([](Settings &s) { s.questionType = -1; })},
        OptionCase {"FlashTwoIsTrue", "[Options]\r\nFlash=2\r\n", with([](Settings &) {})},
        OptionCase {"FlashHexOneIsTrue", "[Options]\r\nFlash=0x1\r\n", with([](Settings &) {})},
        OptionCase {
            "TrickyTwoIsTrue", "[Options]\r\nTricky=2\r\n", with([](Settings &s) { s.tricky = true; })},
        OptionCase {
            "TrickyHexOneIsTrue", "[Options]\r\nTricky=0x1\r\n", with([](Settings &s) { s.tricky = true; })},
        OptionCase {"TrickyEightFsIsTrue", "[Options]\r\nTricky=$FFFFFFFF\r\n",
            with([](Settings &s) { s.tricky = true; })},
        OptionCase {
            "FlashZeroIsFalse", "[Options]\r\nFlash=0\r\n", with([](Settings &s) { s.flash = false; })},
        OptionCase {"FlashWordIsTheDefault", "[Options]\r\nFlash=yes\r\n", with([](Settings &) {})},
        OptionCase {"FlashEmptyIsTheDefault", "[Options]\r\nFlash=\r\n", with([](Settings &) {})},
        OptionCase {"TrickyWordIsTheDefault", "[Options]\r\nTricky=true\r\n", with([](Settings &) {})},
        OptionCase {"TrickyOne", "[Options]\r\nTricky=1\r\n", with([](Settings &s) { s.tricky = true; })},
        OptionCase {
            "FormHexIsPureRed", "[Color]\r\nForm=0xFF\r\n", with([](Settings &s) { s.formColor = 255; })},
        OptionCase {"TextSystemColourKeptRaw", "[Color]\r\nText=$80000005\r\n",
            with([](Settings &s) { s.textColor = -2147483643; })},
        OptionCase {"OnlyTheFirstOfTwoOptionsSectionsRead",
            "[Options]\r\nTest Type=0\r\n\r\n[OPTIONS]\r\nFlash=0\r\nTricky=1\r\n",
            with([](Settings &s) { s.testType = 0; })},
        OptionCase {"NamesInAnyCase",
            "[options]\r\ntest type=0\r\nQN TYPE=0\r\nflash=0\r\nFLASH interval=500\r\ntricky=1\r\n"
            "[COLOR]\r\nform=1\r\ntext=2\r\n",
            with([](Settings &s) {
                s.testType = 0;
                s.questionType = 0;
                s.flash = false;
                s.flashInterval = 500;
                s.tricky = true;
                s.formColor = 1;
                s.textColor = 2;
            })}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SettingsFile, ClampedValueIsWhatIsWrittenBack)
{
    // Test Type -5 is clamped to -1, Flash Interval 5000 to 800, and Form 0xFF reads as 255.
    const Loaded loaded =
        load("[Options]\r\nTest Type=-5\r\nFlash Interval=5000\r\n[Color]\r\nForm=0xFF\r\n");
    // Written back are the clamped values in decimal, not the text the file held.
    const IniDocument written = IniDocument::fromBytes(saved(loaded.settings, loaded.table));
    EXPECT_EQ(written.value("Options", "Test Type"), QByteArray("-1"));
    EXPECT_EQ(written.value("Options", "Flash Interval"), QByteArray("800"));
    EXPECT_EQ(written.value("Color", "Form"), QByteArray("255"));
}

TEST(SettingsFile, DefaultsOfTrickyAndColoursAreTheValuesHeldBefore)
{
    Settings settings;
    settings.tricky = true;
    settings.formColor = 5;
    settings.textColor = 6;
    // Set to 0 so the check below shows that the value is reset rather than kept.
    settings.testType = 0; // a fixed default, not the value held before
    ElementTable table;
    // Tricky=x is unreadable, and Color has no keys.
    readSettings(IniDocument::fromBytes("[Options]\r\nTricky=x\r\n"), settings, table, noFiles);
    // Tricky and both colours keep what the Settings held before the read, while an absent Test
    // Type becomes its fixed default, 1.
    EXPECT_TRUE(settings.tricky);
    EXPECT_EQ(settings.formColor, 5);
    EXPECT_EQ(settings.textColor, 6);
    EXPECT_EQ(settings.testType, 1);
}

TEST(SettingsFile, MissingElementKeysKeepTheirFlags)
{
    // Element 92 is not selected by default, so selecting it lifts the count from 33 to 34.
    const Loaded loaded = load("[Selected Elements]\r\n92=1\r\n");
    EXPECT_EQ(loaded.table.selectedCount(), 34);
    EXPECT_TRUE(loaded.table[92].Selected);
    for (int index = 1; index <= ElementCount; ++index) {
        if (index != 92) {
            EXPECT_EQ(loaded.table[index].Selected, ElementTable::isSelectedByDefault(index)) << index;
        }
    }
}

TEST(SettingsFile, ElementKeysAreReadAsNumbersOnlyByTheirExactName)
{
    // Only keys whose text is exactly the number match an element, so "02" and "+4" change
    // nothing; " 3 " still matches because blanks around a key are trimmed.
    const Loaded loaded = load("[Selected Elements]\r\n1=0\r\n02=0\r\n 3 = 0 \r\n+4=0\r\n21=$1\r\n");
    EXPECT_FALSE(loaded.table[1].Selected);
    EXPECT_TRUE(loaded.table[2].Selected); // "02" is not the key "2"
    EXPECT_FALSE(loaded.table[3].Selected); // blanks around key names do not count
    EXPECT_TRUE(loaded.table[4].Selected);
    EXPECT_TRUE(loaded.table[21].Selected);
}

TEST(SettingsFile, FewSelectedElementsLoadUnchanged)
{
    // Exactly three elements are selected in this file.
    QByteArray file = "[Selected Elements]\r\n";
    for (int index = 1; index <= ElementCount; ++index)
        file += QByteArray::number(index) + (index <= 3 ? "=1\r\n" : "=0\r\n");
    // Loading does not raise a small selection back to the defaults.
    EXPECT_EQ(load(file).table.selectedCount(), 3);
}

TEST(SettingsFile, UnknownLinesStayByteForByte)
{
    // Holds a hand comment, a foreign section, an LF-ended foreign key and a known key with blanks
    // round its '='.
    const QByteArray before =
        "; written by hand\r\n[Extra]\r\nKeep=me\r\n\r\n[Options]\r\nFlash=1\r\nMine=2\n"
        "Flash Interval = 300\r\n[Color]\r\nForm=32768\r\n";
    const QByteArray after = saved(Settings(), ElementTable(), before);
    // Keys already present keep their bytes, since their values are unchanged; missing Options
    // keys follow the section's last line in the usual order, with no blank line before the next
    // header; Text follows Form; missing sections go at the end of the file.
    const QByteArray expectedStart =
        "; written by hand\r\n[Extra]\r\nKeep=me\r\n\r\n[Options]\r\nFlash=1\r\nMine=2\n"
        "Flash Interval = 300\r\nTest Type=1\r\nQn Type=1\r\nTricky=0\r\n[Color]\r\n"
        "Form=32768\r\nText=65535\r\n\r\n[Selected Elements]\r\n1=1\r\n";
    // On a mismatch, prints the start of the actual bytes plus 20 more.
    EXPECT_TRUE(after.startsWith(expectedStart)) << after.left(expectedStart.size() + 20).toStdString();
    EXPECT_TRUE(after.endsWith("118=0\r\n\r\n[Wallpaper]\r\nFilename=\r\n"));
}

TEST(SettingsWallpaper, KeptOnlyWhenTheFileExists)
{
    // The stored name is kept only when the checker reports the file exists; with noFiles it loads
    // as an empty string.
    const QByteArray file = "[Wallpaper]\r\nFilename=/pictures/sky.bmp\r\n";
    EXPECT_EQ(
        load(file, [](const QString &name) { return name == u"/pictures/sky.bmp"_s; }).settings.wallpaperFile,
        u"/pictures/sky.bmp"_s);
    EXPECT_EQ(load(file).settings.wallpaperFile, QString());
}

TEST(SettingsWallpaper, EmptyNameIsNeverLookedUp)
{
    bool asked = false;
    // The checker records any call, so a lookup for the empty name would fail the test.
    load("[Wallpaper]\r\nFilename=\r\n", [&](const QString &) { return asked = true; });
    EXPECT_FALSE(asked);
}

TEST(SettingsWallpaper, StoredInWindows1252WhenItCan)
{
    Settings settings;
    settings.wallpaperFile = u"/pictures/caf\u00E9 \u20AC.jpg"_s;
    const QByteArray file = saved(settings, ElementTable());
    // é is stored as byte 0xE9 and € as byte 0x80.
    EXPECT_TRUE(file.contains("\r\nFilename=/pictures/caf\xE9 \x80.jpg\r\n"));
}

TEST(SettingsWallpaper, KeptInUtf8WhenWindows1252CannotHoldIt)
{
    Settings settings;
    // Ω has no Windows-1252 byte, so the whole name is written as UTF-8.
    settings.wallpaperFile = u"/pictures/\u03A9\u00E9.jpg"_s;
    const QByteArray file = saved(settings, ElementTable());
    EXPECT_TRUE(file.contains("\r\nFilename=/pictures/\xCE\xA9\xC3\xA9.jpg\r\n"));
    const QString name = settings.wallpaperFile;
    EXPECT_EQ(
        load(file, [&](const QString &candidate) { return candidate == name; }).settings.wallpaperFile, name);
}

TEST(SettingsWallpaper, Windows1252ReadingComesFirst)
{
    // These bytes are valid UTF-8 too ("é"), but the Windows-1252 name exists.
    const QString windowsName = u"\u00C3\u00A9.jpg"_s;
    // The same bytes read as é.jpg in UTF-8, and the checker accepts both readings; the
    // Windows-1252 one is taken.
    const Loaded loaded = load("[Wallpaper]\r\nFilename=\xC3\xA9.jpg\r\n",
        [&](const QString &name) { return name == windowsName || name == u"\u00E9.jpg"_s; });
    EXPECT_EQ(loaded.settings.wallpaperFile, windowsName);
}

TEST(SettingsWallpaper, NameWithALineBreakIsWrittenEmpty)
{
    Settings settings;
    // Written as it stands, this name would add a second Options header and a Test Type=0 line to
    // the file.
    settings.wallpaperFile = u"/pictures/a\n[Options]\nTest Type=0.bmp"_s;
    const QByteArray file = saved(settings, ElementTable());
    EXPECT_TRUE(file.contains("\r\nFilename=\r\n"));
    // Because the name is written empty, Test Type still reads back as 1.
    EXPECT_EQ(IniDocument::fromBytes(file).value("Options", "Test Type"), QByteArray("1"));
}

class SettingsOnDisk : public testing::Test
{
protected:
    // Each test gets its own new temporary folder.
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(SettingsFileName); }
};

TEST_F(SettingsOnDisk, FirstSaveCreatesTheFile)
{
    ASSERT_TRUE(m_dir.isValid());
    // With no file on disk, saving gives the same bytes as saving into an empty document.
    SaveSettings(path(), Settings(), ElementTable());
    EXPECT_EQ(readTestFile(path()), firstRunFile());
}

TEST_F(SettingsOnDisk, SaveKeepsForeignLinesAndLoadReadsBack)
{
    ASSERT_TRUE(m_dir.isValid());
    writeTestFile(path(), "[Mine]\nx=1\n[Options]\r\nTricky=1\r\n");
    Settings settings;
    ElementTable table;
    LoadSettings(path(), settings, table, noFiles);
    EXPECT_TRUE(settings.tricky);
    settings.flashInterval = 450;
    SaveSettings(path(), settings, table);
    const QByteArray file = readTestFile(path());
    // The foreign LF lines stay as written, and the first missing Options key follows Tricky.
    EXPECT_TRUE(file.startsWith("[Mine]\nx=1\n[Options]\r\nTricky=1\r\nTest Type=1\r\n"));
    Settings reloaded;
    LoadSettings(path(), reloaded, table, noFiles);
    // Reloading what was saved gives back the same Settings.
    EXPECT_EQ(reloaded, settings);
}

// Keys with blanks round the '=', LF ends and blank lines between sections.
TEST_F(SettingsOnDisk, FileMadeByCrudiniIsReadAndItsOtherLinesKept)
{
    ASSERT_TRUE(m_dir.isValid());
    ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_FILES_DIR "/crudini-zembrel.ini"), path()));
    // QFile::copy keeps the source's permissions, so the copy is made writable before it is saved
    // over.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    Settings settings;
    ElementTable table;
    LoadSettings(path(), settings, table, noFiles);
    EXPECT_EQ(settings.testType, 0);
    EXPECT_FALSE(settings.flash);
    EXPECT_EQ(settings.flashInterval, 450);
    EXPECT_EQ(settings.formColor, 255);
    EXPECT_TRUE(table[92].Selected);
    EXPECT_FALSE(table[1].Selected);

    SaveSettings(path(), settings, table);
    const QByteArray saved = readTestFile(path());
    // Lines written by the other tool keep their blanks and LF ends, while the appended key ends
    // in CRLF.
    EXPECT_TRUE(saved.startsWith("[Options]\nTest Type = 0\nFlash = 0\nFlash Interval = 450\nQn Type=1\r\n"));
    // Runs of blank lines and the tool's own section stay untouched.
    EXPECT_TRUE(saved.contains("\n\n\n[Notes]\nWritten by = crudini\n"))
        << "the file's own section, as it was";
    Settings reloaded;
    LoadSettings(path(), reloaded, table, noFiles);
    EXPECT_EQ(reloaded, settings);
}

// A learner's hand edit in a text editor: blanks typed inside the brackets
// of two headers, a setting changed. The options are read from those
// sections and saved back into them, the headers as the learner left them.
TEST_F(SettingsOnDisk, HandEditedHeadersWithBlanksKeepTheirSections)
{
    ASSERT_TRUE(m_dir.isValid());
    QByteArray file = firstRunFile();
    // Blanks typed inside the brackets still match the known section names.
    file.replace("[Options]\r\nTest Type=1", "[ Options ]\r\nTest Type=0");
    file.replace("[Selected Elements]\r\n1=1", "[\tSelected Elements ]\r\n1=0");
    writeTestFile(path(), file);
    Settings settings;
    ElementTable table;
    LoadSettings(path(), settings, table, noFiles);
    EXPECT_EQ(settings.testType, 0);
    EXPECT_FALSE(table[1].Selected);

    settings.flashInterval = 450;
    SaveSettings(path(), settings, table);
    QByteArray expected = file;
    expected.replace("Flash Interval=300", "Flash Interval=450");
    // Only the changed value differs; both edited headers and every other byte stay as they were.
    EXPECT_EQ(readTestFile(path()), expected);
}

TEST_F(SettingsOnDisk, MissingFileLoadsDefaults)
{
    Settings settings;
    settings.tricky = true;
    ElementTable table;
    // With no file, Tricky keeps the true held before, and Flash Interval gets its default, 300.
    LoadSettings(path(), settings, table, noFiles);
    EXPECT_TRUE(settings.tricky);
    EXPECT_EQ(settings.flashInterval, 300);
}

TEST_F(SettingsOnDisk, UnwritableFileRaisesTheErrorAndKeepsTheOldFile)
{
    ASSERT_TRUE(m_dir.isValid());
    writeTestFile(path(), firstRunFile());
    Settings settings;
    // Holds the limit inside its own block, so the checks below run after it is destroyed.
    settings.wallpaperFile = QString(300000, u'w'); // the new file cannot fit under the limit
    {
        FileSizeLimit limit(64 * 1024);
        try {
            SaveSettings(path(), settings, ElementTable());
            ADD_FAILURE() << "no error raised";
        } catch (const FileError &error) {
            EXPECT_EQ(error.message(),
                u"Unable to write to "_s + QDir::toNativeSeparators(path()) +
                    u": the file is larger than the system allows"_s);
        }
    }
    // The failed save leaves the old bytes, and no other file is left in the folder.
    EXPECT_EQ(readTestFile(path()), firstRunFile());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList {SettingsFileName});
}

TEST_F(SettingsOnDisk, FileInAFolderThatCannotExistRaisesTheError)
{
    ASSERT_TRUE(m_dir.isValid());
    // A plain file named where a folder is needed, so no path beneath it can exist.
    writeTestFile(m_dir.filePath("plain"), "not a folder");
    const QString inside = m_dir.filePath("plain/zembrel.ini");
    try {
        SaveSettings(inside, Settings(), ElementTable());
        ADD_FAILURE() << "no error raised";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(),
            u"Unable to write to "_s + QDir::toNativeSeparators(inside) +
                u": a part of the path is not a folder"_s);
    }
}

TEST_F(SettingsOnDisk, FileAtTheSizeLimitIsRead)
{
    ASSERT_TRUE(m_dir.isValid());
    QByteArray file = "[Options]\r\nTricky=1\r\n";
    // Pads with newlines to exactly MaxSettingsFileSize bytes.
    file += QByteArray(MaxSettingsFileSize - file.size(), '\n');
    writeTestFile(path(), file);
    Settings settings;
    ElementTable table;
    LoadSettings(path(), settings, table, noFiles);
    EXPECT_TRUE(settings.tricky);
    SaveSettings(path(), settings, table);
    // A file of exactly the limit is both read and saved over.
    EXPECT_TRUE(readTestFile(path()).startsWith("[Options]\r\nTricky=1\r\nTest Type=1\r\n"));
}

// Too large to be a settings file: a damaged one, which is neither read nor
// replaced, and the learner is told why.
TEST_F(SettingsOnDisk, LargerFileIsRefusedAndKept)
{
    ASSERT_TRUE(m_dir.isValid());
    QByteArray file = "[Options]\r\nTricky=1\r\n";
    // One byte over the limit.
    file += QByteArray(MaxSettingsFileSize + 1 - file.size(), '\n');
    writeTestFile(path(), file);
    const std::string refused =
        (u"Unable to read "_s + QDir::toNativeSeparators(path()) + u": the file is larger than 1024 KB"_s)
            .toStdString();
    Settings settings;
    ElementTable table;
    try {
        LoadSettings(path(), settings, table, noFiles);
        ADD_FAILURE() << "no error raised on loading";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message().toStdString(), refused);
    }
    // Loading stops before any value is read, so the Settings keep their defaults.
    EXPECT_EQ(settings, Settings()) << "nothing is read";
    try {
        // Saving reads the existing file first, so it raises the same read error and does not
        // replace the file.
        SaveSettings(path(), settings, table);
        ADD_FAILURE() << "no error raised on saving";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message().toStdString(), refused);
    }
    EXPECT_EQ(readTestFile(path()), file);
    // The file keeps every byte, and no other file is left in the folder.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList {SettingsFileName});
}

TEST_F(SettingsOnDisk, UnreadableFileIsNotOverwritten)
{
    ASSERT_TRUE(m_dir.isValid());
    // A folder where the file should be: it can be neither read nor replaced.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(SettingsFileName));
    Settings settings;
    ElementTable table;
    // Loading from a folder raises no error and leaves the defaults, but saving over it throws.
    LoadSettings(path(), settings, table, noFiles);
    EXPECT_EQ(settings, Settings());
    EXPECT_THROW(SaveSettings(path(), settings, table), FileError);
    // The folder is still in place after the failed save.
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

} // namespace
