// The program installed where the learner may not write, as a package under
// /usr, with nothing of the learner's beside it: the learner's files go to the
// learner's data folder, which is made only once something is saved, and are
// found there at the next start.
#include "AnswerHistoryFile.h"
#include "ChildProcess.h"
#include "DrivenProgram.h"
#include "FileLocations.h"
#include "ModalWatcher.h"
#include "ProgramFolder.h"
#include "ProgramState.h"
#include "QtPrinting.h"
#include "ResultsFile.h"
#include "SettingsFile.h"
#include "UserGroupFile.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

constexpr QFileDevice::Permissions everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
    QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

TEST(InstalledProgram, KeepsTheLearnersFilesInTheirDataFolderAcrossStarts)
{
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    for (const char *name : {SettingsFileName, ResultsFileName, UserGroupFileName}) {
        ASSERT_TRUE(QFile::remove(folder.path(name)));
    }
    // The unprivileged child stands for the learner, who owns their home.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QFile::setPermissions(home.path(), everyone));
    const QByteArray dataHome = (home.path() + QStringLiteral("/data home")).toLocal8Bit();
    const QString learnerDir = home.path() + QStringLiteral("/data home/element-zembrel-plus/");
    const FolderSnapshot before = folder.snapshot();
    folder.lock(false);

    const QString appDir = folder.appDir();
    ChildSetting unprivileged;
    unprivileged.unprivileged = true;
    // Each run of the program in a child of its own, started as main starts it.
    const auto run = [&](const std::function<QVariantMap(DrivenProgram &)> &act) {
        return runInChild(
            [&] {
                qputenv("XDG_DATA_HOME", dataHome);
                DrivenProgram program(locateFiles(gatherFileFacts(appDir)), PracticeCounters {30, 20, 900});
                return act(program);
            },
            unprivileged);
    };
    const ChildOutcome first = run([&](DrivenProgram &program) {
        const bool madeAtStart = QFileInfo::exists(learnerDir);
        // The first file written is the answer history, as when the learner
        // answers a question.
        QStringList told;
        {
            ModalWatcher watcher([&](QWidget *) { told << QStringLiteral("message"); });
            AnswerRecord answer;
            answer.moment = 1'700'000'000'000;
            answer.element = 26;
            program.state().progress.record(answer);
        }
        program.clickTricky();
        QVariantMap report = program.close().toReport();
        report.insert(QStringLiteral("madeAtStart"), madeAtStart);
        report.insert(QStringLiteral("toldWhileAnswering"), told);
        return report;
    });
    const ChildOutcome second = run([](DrivenProgram &program) {
        // Only the saved results: no practice of this run among them.
        program.state().counters = {};
        return QVariantMap {{QStringLiteral("tricky"), program.state().preferences.settings().tricky},
            {QStringLiteral("rows"), program.showResults()}};
    });
    folder.unlock();
    ASSERT_TRUE(first.finished) << first.failure.toStdString();
    ASSERT_TRUE(second.finished) << second.failure.toStdString();

    const CloseAttempt attempt = CloseAttempt::fromReport(first.report);
    EXPECT_TRUE(attempt.closed);
    EXPECT_EQ(attempt.errors, QStringList {});
    EXPECT_FALSE(first.report.value(QStringLiteral("madeAtStart")).toBool()) << "made at the first save";
    EXPECT_EQ(first.report.value(QStringLiteral("toldWhileAnswering")).toStringList(), QStringList {});
    EXPECT_EQ(folder.snapshot(), before) << "nothing is written beside the program";
    const FolderSnapshot learnerFiles = snapshotOf(learnerDir);
    EXPECT_EQ(learnerFiles.keys(),
        QStringList({QString::fromLatin1(AnswerHistoryFileName), QString::fromLatin1(ResultsFileName),
            QString::fromLatin1(SettingsFileName)}));
    EXPECT_EQ(learnerFiles.value(QString::fromLatin1(ResultsFileName)).size(), ResultRecordSize);
    EXPECT_TRUE(second.report.value(QStringLiteral("tricky")).toBool()) << "the settings are read back";
    EXPECT_EQ(second.report.value(QStringLiteral("rows")).toInt(), 1) << "the result is read back";
}

} // namespace
