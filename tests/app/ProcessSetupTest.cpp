// What the application settles for its process at start-up: the tests run
// inside the program's own application object, as the program does.
#include "ChildProcess.h"
#include "ConfigDialogs.h"
#include "ConfigU.h"
#include "DocumentCatcher.h"
#include "ModalWatcher.h"
#include "ProgramState.h"
#include "QuizU.h"
#include "WindowControls.h"

#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(ProcessSetup, TheApplicationIgnoresTheFileSizeSignal)
{
    struct sigaction action
    {
    };
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_IGN) << "a write past ulimit -f would end the program without a word";
}

// Every file under the folder, by its path inside it.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (entries.hasNext())
        files << QDir(folder).relativeFilePath(entries.next());
    return files;
}

// The file dialog saves its state through QSettings when it is destroyed,
// into QtProject.conf of the learner's configuration folder unless told
// otherwise. In a child whose home and configuration folder are the test's:
// the picture dialog opened from the Skins page, closed, and the windows
// closed as at the end of a run.
TEST(ProcessSetup, ThePictureDialogWritesNothingIntoTheLearnersConfiguration)
{
    QTemporaryDir home;
    QTemporaryDir program;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(program.isValid());
    const QString appDir = program.path() + QLatin1Char('/');
    const ChildOutcome outcome = runInChild([&] {
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        int dialogs = 0;
        {
            DocumentCatcher documents;
            ProgramState state(appDir, std::make_unique<SeededRandom>(3));
            TfrmMain main(state, documents);
            main.show();
            ConfigDialogs configDialogs(main, state);
            TfrmConfig &config = configDialogs.frmConfig();
            config.show();
            if (!QTest::qWaitForWindowExposed(&config))
                throw std::runtime_error("the configuration dialog never showed");
            QWidget *skins = controls(config).btnSkins();
            QTest::mouseClick(skins, Qt::LeftButton, {}, skins->rect().center());
            ModalWatcher watcher([&](QWidget *modal) {
                if (qobject_cast<QFileDialog *>(modal))
                    ++dialogs;
                static_cast<QDialog *>(modal)->reject();
            });
            QWidget *browse = controls(config).btnWallpaper();
            QTest::mouseClick(browse, Qt::LeftButton, {}, browse->rect().center());
        }
        return QVariantMap {{QStringLiteral("dialogs"), dialogs}};
    });
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.report.value(QStringLiteral("dialogs")).toInt(), 1) << "the picture dialog opened";
    EXPECT_EQ(filesUnder(home.path()).join(QStringLiteral(", ")).toStdString(), "");
}

} // namespace
