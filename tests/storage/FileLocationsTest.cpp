/*
 * Checks how the program picks the folders for its program files, the learner's own files and the
 * shipped data. A table of cases feeds fixed FileFacts to locateFiles, so the choice is tested
 * without touching the disk. A second test runs gatherFileFacts against a temporary folder and a
 * chosen XDG_DATA_HOME to see which facts it reads. Each case's name serves both as the generated
 * test name and, through PrintTo, as its printed form in failure messages.
 */
#include "FileLocations.h"

#include "SettingsFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::Literals::StringLiterals;

namespace {

// One row of the choice table: the facts as gatherFileFacts would report them, and the three
// folders locateFiles must pick from them.
struct LocationCase
{
    const char *name;
    FileFacts facts;
    FileLocations expected;
};

void PrintTo(const LocationCase &locationCase, std::ostream *out)
{
    *out << locationCase.name;
}

// userCopy and adaData are the same path under two names: one a program folder the learner can
// write, the other the learner-files folder derived from the home.
const QString userCopy = u"/home/ada/.local/share/element-zembrel-plus/"_s;
const QString packaged = u"/usr/bin/"_s;
const QString packagedData = u"/usr/share/element-zembrel-plus/"_s;
const QString adaData = u"/home/ada/.local/share/element-zembrel-plus/"_s;

// The cases expect this: a writable program folder, or one already holding settings, keeps all
// three folders there. Otherwise learner files go under the data home, or under home/.local/share
// when it is unset or relative. Data goes to the installed share folder when present, else stays
// beside the program. For example, /usr/local/bin/ with home /root gives /usr/local/share/... for
// data and /root/.local/share/... for learner files. A data home of /srv/data/ must not double its
// separator.
const LocationCase locationCases[] = {
    {"WritableFolderKeepsEverythingBeside", {userCopy, true, false, false, {}, u"/home/ada"_s},
        {userCopy, userCopy, userCopy}},
    // Even with an installed data folder above it: a build run in place.
    {"WritableFolderBesideAnInstalledOne", {packaged, true, false, true, {}, u"/home/ada"_s},
        {packaged, packaged, packaged}},
    // Settings an earlier run kept there stay in use, folder locked or not.
    {"ReadOnlyFolderWithSettingsKeepsThem", {packaged, false, true, true, u"/tmp/data"_s, u"/home/ada"_s},
        {packaged, packaged, packaged}},
    {"ReadOnlyPackage", {packaged, false, false, true, {}, u"/home/ada"_s},
        {packaged, adaData, packagedData}},
    {"ReadOnlyPackageWithDataHome", {packaged, false, false, true, u"/srv/ada data"_s, u"/home/ada"_s},
        {packaged, u"/srv/ada data/element-zembrel-plus/"_s, packagedData}},
    {"DataHomeWithTrailingSeparator", {packaged, false, false, true, u"/srv/data/"_s, u"/home/ada"_s},
        {packaged, u"/srv/data/element-zembrel-plus/"_s, packagedData}},
    // The base-directory rules call a relative value invalid.
    {"RelativeDataHomeIsIgnored", {packaged, false, false, true, u"data"_s, u"/home/ada"_s},
        {packaged, adaData, packagedData}},
    {"ReadOnlyFolderWithoutInstalledData", {u"/opt/zembrel/"_s, false, false, false, {}, u"/home/ada"_s},
        {u"/opt/zembrel/"_s, adaData, u"/opt/zembrel/"_s}},
    {"LocalPrefix", {u"/usr/local/bin/"_s, false, false, true, {}, u"/root"_s},
        {u"/usr/local/bin/"_s, u"/root/.local/share/element-zembrel-plus/"_s,
            u"/usr/local/share/element-zembrel-plus/"_s}},
};

class FileLocationChoice : public testing::TestWithParam<LocationCase>
{
};

// Each folder is compared on its own, so a failure names the one that differs.
TEST_P(FileLocationChoice, PutsEachKindOfFileInItsFolder)
{
    const LocationCase &locationCase = GetParam();
    const FileLocations found = locateFiles(locationCase.facts);
    EXPECT_EQ(found.programDir, locationCase.expected.programDir);
    EXPECT_EQ(found.learnerDir, locationCase.expected.learnerDir);
    EXPECT_EQ(found.dataDir, locationCase.expected.dataDir);
}

// Case names contain only letters, so they are valid gtest names as they stand.
INSTANTIATE_TEST_SUITE_P(Storage, FileLocationChoice, testing::ValuesIn(locationCases),
    [](const testing::TestParamInfo<LocationCase> &info) { return std::string(info.param.name); });

// The facts come from the disk and the environment as they are; nothing is
// made while they are gathered.
TEST(FileFactsGathered, FromTheProgramFolderAndTheEnvironment)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString prefix = root.path() + u"/prefix/"_s;
    const QString programDir = prefix + u"bin/"_s;
    ASSERT_TRUE(QDir().mkpath(programDir));
    // The old value is kept so the environment can be put back for the tests that follow.
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/srv/learner data");

    // Nothing exists beside the fresh bin folder yet, so no settings and no installed data are
    // reported. The temporary folder is writable.
    FileFacts facts = gatherFileFacts(programDir);
    EXPECT_EQ(facts.programDir, programDir);
    EXPECT_TRUE(facts.programDirWritable);
    EXPECT_FALSE(facts.settingsBeside);
    EXPECT_FALSE(facts.installedDataPresent);
    EXPECT_EQ(facts.dataHome, u"/srv/learner data"_s);
    EXPECT_EQ(facts.home, QDir::homePath());

    // Adding a settings file beside the program and a share folder under the prefix turns both
    // facts on. installedDataDir derives that share folder from the program folder's parent.
    writeTestFile(programDir + QString::fromLatin1(SettingsFileName), "[Options]\n");
    ASSERT_TRUE(QDir().mkpath(prefix + u"share/element-zembrel-plus"_s));
    facts = gatherFileFacts(programDir);
    EXPECT_TRUE(facts.settingsBeside);
    EXPECT_TRUE(facts.installedDataPresent);
    EXPECT_EQ(installedDataDir(programDir), prefix + u"share/element-zembrel-plus/"_s);

    // isNull tells an unset variable from one set to empty, so the restore recreates exactly what
    // was there.
    if (oldDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldDataHome);
}

} // namespace
