// The program on a folder where one of its files is not a file: a FIFO, which
// makes an ordinary open wait for a writer for good, or a link to /dev/zero,
// which never ends. The window comes up, the Progress page and the results
// view open, and the learner is told which file could not be read. Each case
// runs in a child with a time limit, so a program that waits fails the case.
#include "AnswerHistoryFile.h"
#include "ChildProcess.h"
#include "ConfigDialogs.h"
#include "ConfigU.h"
#include "CorrectionsFile.h"
#include "DrivenProgram.h"
#include "ModalWatcher.h"
#include "ProgramFolder.h"
#include "ProgramState.h"
#include "QtPrinting.h"
#include "QuizU.h"
#include "ResultsFile.h"
#include "SettingsFile.h"
#include "WindowControls.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

enum class Kind { Fifo, LinkToDevZero };
enum class Step { Start, OpenProgressPage, ShowResults };

struct NotAFileCase
{
    const char *name;
    const char *file; // in the program folder
    Kind kind;
    Step step;
    bool told; // the learner is told the file cannot be read
    const char *settings = nullptr; // zembrel.ini, when the case needs its own
};

void PrintTo(const NotAFileCase &row, std::ostream *out)
{
    *out << row.name;
}

const char germanNames[] = "[Learning]\r\nElement Names=de\r\n";

const NotAFileCase notAFileCases[] = {
    // Unreadable settings and corrections count as missing ones.
    {"SettingsFifo", SettingsFileName, Kind::Fifo, Step::Start, false},
    {"CorrectionsFifo", CorrectionsFileName, Kind::Fifo, Step::Start, false},
    {"CorrectionsLinkToDevZero", CorrectionsFileName, Kind::LinkToDevZero, Step::Start, false},
    {"NameSetFifo", "names/de.dat", Kind::Fifo, Step::Start, true, germanNames},
    {"AnswersFifo", AnswerHistoryFileName, Kind::Fifo, Step::OpenProgressPage, true},
    {"AnswersLinkToDevZero", AnswerHistoryFileName, Kind::LinkToDevZero, Step::OpenProgressPage, true},
    {"ResultsFifo", ResultsFileName, Kind::Fifo, Step::ShowResults, true},
    {"ResultsLinkToDevZero", ResultsFileName, Kind::LinkToDevZero, Step::ShowResults, true},
};

class NotAFile : public testing::TestWithParam<NotAFileCase>
{
};

// The page reads the answer history when it first opens.
void openProgressPage(DrivenProgram &program)
{
    ConfigDialogs dialogs(program.window(), program.state());
    TfrmConfig &config = dialogs.frmConfig();
    config.show();
    if (!QTest::qWaitForWindowExposed(&config))
        throw std::runtime_error("the configuration dialog never showed");
    QWidget *progress = controls(config).btnProgress();
    QTest::mouseClick(progress, Qt::LeftButton, {}, progress->rect().center());
}

TEST_P(NotAFile, TheProgramGoesOnAndTellsWhichFile)
{
    const NotAFileCase &row = GetParam();
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path(row.file);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile::remove(path);
    if (row.settings) {
        QFile settings(folder.path(SettingsFileName));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write(row.settings);
    }
    if (row.kind == Kind::Fifo)
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));

    const QString appDir = folder.appDir();
    const ChildOutcome outcome = runInChild(
        [&] {
            QStringList told;
            ModalWatcher watcher([&](QWidget *modal) {
                if (auto *box = qobject_cast<QMessageBox *>(modal))
                    told << box->text();
            });
            DrivenProgram program(appDir, {});
            if (row.step == Step::OpenProgressPage)
                openProgressPage(program);
            else if (row.step == Step::ShowResults)
                program.showResults();
            QTest::qWait(50);
            return QVariantMap {
                {QStringLiteral("told"), told}, {QStringLiteral("visible"), program.window().isVisible()}};
        },
        {}, std::chrono::seconds(20));
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    // The configuration dialog hides the main window while it shows; there
    // the child finishing in time is what tells that the program went on.
    if (row.step != Step::OpenProgressPage) {
        EXPECT_TRUE(outcome.report.value(QStringLiteral("visible")).toBool());
    }
    const QStringList expected = row.told
        ? QStringList {QStringLiteral("Unable to read %1: it is not a regular file.")
                           .arg(QDir::toNativeSeparators(path))}
        : QStringList {};
    EXPECT_EQ(outcome.report.value(QStringLiteral("told")).toStringList(), expected);
}

INSTANTIATE_TEST_SUITE_P(Files, NotAFile, testing::ValuesIn(notAFileCases),
    [](const testing::TestParamInfo<NotAFileCase> &info) { return std::string(info.param.name); });

} // namespace
