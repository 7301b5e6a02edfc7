// The program killed while it saves, as by a crash or a power cut: a child
// saves again and again and is killed at random moments. After each kill the
// file is the old content or the new one, never a mixture; the history holds
// every old record whole, and a torn record at its end, should a kill leave
// one, is ignored by the reader and written over by the next append.
#include "ChildProcess.h"
#include "ElementTable.h"
#include "ProgramFolder.h"
#include "ResultsFile.h"
#include "SettingsFile.h"
#include "UserGroupFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

constexpr int killsPerFile = 100;
constexpr qint64 timePerFileMs = 15000;

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class KilledSave : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    // Starts a child repeating step, kills it at a random moment of its
    // first few saves, and calls check; again and again. check sees the
    // folder as the killed child left it.
    void killRepeatedly(const std::function<void()> &step, const std::function<void()> &check)
    {
        QElapsedTimer clock;
        clock.start();
        constexpr int timedSteps = 3;
        for (int i = 0; i < timedSteps; ++i)
            step();
        const auto stepTime = std::chrono::nanoseconds(clock.nsecsElapsed() / timedSteps);
        RecordProperty("microsecondsPerSave", int(stepTime.count() / 1000));

        std::mt19937 random(20240611);
        std::uniform_int_distribution<long> wait(0, std::max<long>(200, 2 * stepTime.count() / 1000));
        clock.restart();
        for (m_kills = 0; m_kills < killsPerFile && clock.elapsed() < timePerFileMs; ++m_kills) {
            RepeatingChild child(step);
            ASSERT_TRUE(child.waitUntilStarted()) << "the child failed before it was killed";
            std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
            ASSERT_TRUE(child.kill()) << "the child ended by itself: a save failed";
            check();
            if (testing::Test::HasFatalFailure())
                return;
        }
        EXPECT_GE(m_kills, killsPerFile / 4) << "too few kills in the time given";
        RecordProperty("kills", m_kills);
    }

    // A kill between naming the new settings file and renaming it leaves it
    // beside the old one; it is litter, not the learner's file.
    void takeLeftovers()
    {
        QDir dir(m_folder.appDir());
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
            if (name == QLatin1String(SettingsFileName) || name == QLatin1String(ResultsFileName) ||
                name == QLatin1String(UserGroupFileName))
                continue;
            dir.remove(name);
        }
    }

    ProgramFolder m_folder;
    int m_kills = 0;
};

// The settings file grown with many lines of another program, which every
// save reads and writes back, so that a save takes long enough to be hit.
QByteArray bigSettingsFile(const QByteArray &settings)
{
    QByteArray notes = "[Notes]\r\n";
    for (int line = 0; line < 2000; ++line)
        notes += "Note " + QByteArray::number(line) + "=a line that this program does not know\r\n";
    return settings + notes;
}

Settings alternative(bool first)
{
    Settings settings;
    settings.tricky = first;
    settings.flashInterval = first ? 450 : 600;
    return settings;
}

TEST_F(KilledSave, SettingsAreTheOldOrTheNewFile)
{
    const QString path = m_folder.path(SettingsFileName);
    const QByteArray initial = bigSettingsFile(readFile(path));
    // What each save makes of the file, worked out beforehand.
    QTemporaryDir scratch;
    const QString scratchPath = scratch.filePath(QString::fromLatin1(SettingsFileName));
    QFile::copy(path, scratchPath);
    {
        QFile file(scratchPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(initial);
    }
    SaveSettings(scratchPath, alternative(true), ElementTable());
    const QByteArray first = readFile(scratchPath);
    SaveSettings(scratchPath, alternative(false), ElementTable());
    const QByteArray second = readFile(scratchPath);
    SaveSettings(scratchPath, alternative(true), ElementTable());
    ASSERT_EQ(readFile(scratchPath), first) << "saving the same settings gives the same file";
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(scratchPath, path));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));

    int saves = 0;
    killRepeatedly([&] { SaveSettings(path, alternative(++saves % 2 == 0), ElementTable()); },
        [&] {
            const QByteArray now = readFile(path);
            ASSERT_TRUE(now == first || now == second)
                << "after kill " << m_kills << ": " << now.size() << " bytes, neither old nor new";
            takeLeftovers();
        });
}

TEST_F(KilledSave, UserGroupIsTheOldOrTheNewFile)
{
    const QString path = m_folder.path(UserGroupFileName);
    std::vector<int> everyElement;
    for (int index = 1; index <= ElementCount; ++index)
        everyElement.push_back(index);
    const std::vector<int> firstTen(everyElement.begin(), everyElement.begin() + 10);
    const QByteArray old = readFile(path);

    int saves = 0;
    killRepeatedly([&] { writeUserGroupFile(path, ++saves % 2 ? everyElement : firstTen); },
        [&] {
            const QByteArray now = readFile(path);
            ASSERT_TRUE(
                now == old || now == serializeUserGroup(everyElement) || now == serializeUserGroup(firstTen))
                << "after kill " << m_kills << ": " << now.toHex().toStdString();
            takeLeftovers();
        });
}

TEST_F(KilledSave, HistoryKeepsEveryRecordAndRecoversFromATornOne)
{
    const QString path = m_folder.path(ResultsFileName);
    QByteArray kept = readFile(path);
    ASSERT_EQ(kept.size(), 2 * ResultRecordSize);
    int tornRecords = 0;
    int next = 2;

    killRepeatedly([&] { appendResultToFile(path, learnerRecord(next++)); },
        [&] {
            const QByteArray now = readFile(path);
            ASSERT_TRUE(now.startsWith(kept)) << "after kill " << m_kills << ": an old record changed";
            const qsizetype whole = now.size() / ResultRecordSize;
            for (qsizetype index = kept.size() / ResultRecordSize; index < whole; ++index)
                ASSERT_EQ(now.mid(index * ResultRecordSize, ResultRecordSize),
                    encodedRecord(learnerRecord(int(index))))
                    << "record " << index << " after kill " << m_kills;
            if (now.size() % ResultRecordSize != 0) {
                ++tornRecords;
                EXPECT_EQ(readResultsFile(path).size(), std::size_t(whole))
                    << "the reader leaves the torn record out";
            }
            // The next run's practice follows the last whole record.
            next = int(whole);
            appendResultToFile(path, learnerRecord(next++));
            kept = readFile(path);
            ASSERT_EQ(kept.size(), (whole + 1) * ResultRecordSize);
            ASSERT_EQ(readResultsFile(path).size(), std::size_t(whole + 1));
        });
    RecordProperty("killsThatToreARecord", tornRecords);
}

} // namespace
