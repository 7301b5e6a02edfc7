/*
 * Tests how the desktop shell turns names into URLs and reports a document that nothing opened,
 * with a small shell script in a temporary folder standing in for the opener. It also checks the
 * application's desktop-file name.
 */
#include "DesktopShell.h"
#include "UtilsU.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(LaunchDocument, HandsNamesOverWholeAndAddressesAsTheyAre)
{
    // A path with spaces becomes a local-file URL that gives back exactly the same path.
    const QUrl page = documentUrl(QStringLiteral("/home/learner/My Programs/zembrel/help/help.htm"));
    EXPECT_EQ(page.toLocalFile(), QStringLiteral("/home/learner/My Programs/zembrel/help/help.htm"));
    EXPECT_EQ(documentUrl(QStringLiteral("mailto:zembrel@example.org")).toString(),
        QStringLiteral("mailto:zembrel@example.org"));
    EXPECT_EQ(documentUrl(QStringLiteral("https://www.example.org/zembrel/")).toString(),
        QStringLiteral("https://www.example.org/zembrel/"));
    // Shell metacharacters in a name stay part of the local path; they are not split off or run.
    const QUrl odd = documentUrl(QStringLiteral("/tmp/odd;name`$(rm -rf ~)`.htm"));
    EXPECT_TRUE(odd.isLocalFile());
    EXPECT_EQ(odd.toLocalFile(), QStringLiteral("/tmp/odd;name`$(rm -rf ~)`.htm"));
}

// The opener stands for xdg-open, which tells by its exit code whether the
// desktop had anything to open the document with.
struct OpenerCase
{
    const char *name;
    const char *exitCode; // empty: there is no such program
    bool toldNotOpened;
};

void PrintTo(const OpenerCase &openerCase, std::ostream *out)
{
    *out << openerCase.name;
}

// Exit codes 0, 3 and 4 are written into the script; the empty code writes no script, so the shell
// is given an opener path that does not exist.
const OpenerCase openerCases[] = {
    {"HandlerTookIt", "0", false},
    {"NoBrowser", "3", true},
    {"ActionFailed", "4", true},
    {"NoOpener", "", true},
};

class DesktopOpener : public testing::TestWithParam<OpenerCase>
{
};

TEST_P(DesktopOpener, ToldWhenNothingOpenedTheDocument)
{
    const OpenerCase &openerCase = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString opener = folder.filePath(QStringLiteral("opener"));
    const QString handed = folder.filePath(QStringLiteral("handed"));
    // Only with an exit code is a script written; it saves its first argument into `handed` and
    // then exits with that code.
    if (*openerCase.exitCode) {
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            "#!/bin/sh\nprintf %s \"$1\" > \"" + handed.toUtf8() + "\"\nexit " + openerCase.exitCode + "\n");
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    bool told = false;
    DesktopShell shell(opener);
    shell.launchDocument(QStringLiteral("/home/learner/My Drill/help/help.htm"), [&] { told = true; });
    // qWaitFor returns true as soon as the callback has run, or false after 1.5 seconds without
    // it, so a case that expects no message waits the whole time.
    EXPECT_EQ(QTest::qWaitFor([&] { return told; }, 1500), openerCase.toldNotOpened);
    if (*openerCase.exitCode) {
        QFile file(handed);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The opener receives a percent-encoded file URL rather than the bare path: the space in
        // "My Drill" becomes %20.
        EXPECT_EQ(file.readAll(), "file:///home/learner/My%20Drill/help/help.htm");
    }
}

INSTANTIATE_TEST_SUITE_P(Shell, DesktopOpener, testing::ValuesIn(openerCases),
    [](const testing::TestParamInfo<OpenerCase> &info) { return std::string(info.param.name); });

// Docks match the windows to the installed menu entry,
// element-zembrel-plus.desktop, by this name.
TEST(Application, IsNamedAfterItsMenuEntry)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("element-zembrel-plus"));
}

} // namespace
