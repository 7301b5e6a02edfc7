/*
 * Builds the fixture that the fault tests write into: a temporary program folder seeded with the
 * learner's settings, two result records and a user group, whose permissions can be tightened
 * before a child run and loosened after it. Snapshots capture each file's bytes by name, so a test
 * can compare the folder before and after, and they convert to and from QVariant.
 * learnerFileWriters pairs each writer with the file it saves, and saveError turns a FileError
 * from one into its message.
 */
#include "ProgramFolder.h"

#include "ElementTable.h"
#include "FileError.h"
#include "ResultsFile.h"
#include "SettingsFile.h"
#include "UserGroupFile.h"

#include <QDir>
#include <QFile>

#include <ostream>

namespace {

// The execute bits are what let a directory be entered; with the read bits alone the child could
// list the folder but not open files inside it.
constexpr QFileDevice::Permissions readAndEnter = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions readOnly =
    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions readWrite =
    readOnly | QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

} // namespace

FolderSnapshot snapshotOf(const QString &folder)
{
    FolderSnapshot snapshot;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(dir.filePath(name));
        // A file that cannot be opened still gets an entry with a marker, so it shows in a
        // comparison instead of vanishing from the snapshot.
        snapshot.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return snapshot;
}

QVariant toVariant(const FolderSnapshot &snapshot)
{
    QVariantMap map;
    for (auto it = snapshot.begin(); it != snapshot.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

FolderSnapshot snapshotFrom(const QVariant &variant)
{
    FolderSnapshot snapshot;
    const QVariantMap map = variant.toMap();
    for (auto it = map.begin(); it != map.end(); ++it)
        snapshot.insert(it.key(), it.value().toByteArray());
    return snapshot;
}

void PrintTo(const FolderSnapshot &snapshot, std::ostream *out)
{
    *out << "{";
    for (auto it = snapshot.begin(); it != snapshot.end(); ++it)
        *out << " " << it.key().toStdString() << ": " << it.value().size() << " bytes, hash "
             << QByteArray::number(qHash(it.value()), 16).toStdString() << ";";
    *out << " }";
}

ResultRecord learnerRecord(int index)
{
    ResultRecord record;
    const QByteArray name = "Learner " + QByteArray::number(index);
    record.name = std::string_view(name.constData(), std::size_t(name.size()));
    // Worked example: index 1 gives correct 1, attempted 51, moment 45001.25 and score 3; index 0
    // gives a score of -7.
    record.correct = static_cast<std::uint16_t>(index % 50);
    record.attempted = static_cast<std::uint16_t>(50 + index % 1000);
    record.moment = 45000.25 + index;
    record.score = index * 10 - 7;
    return record;
}

QByteArray encodedRecord(const ResultRecord &record)
{
    const EncodedResultRecord bytes = encodeResultRecord(record);
    return QByteArray(bytes.data(), bytes.size());
}

ProgramFolder::ProgramFolder()
{
    // The temporary folder is made for its owner alone; the unprivileged
    // child must be able to reach the program folder inside it.
    m_appDir = m_root.path() + QStringLiteral("/Drill Folder/");
    // Owner write stays on the root and the program folder so the constructor can create and fill
    // them; the && chain stops at the first failing step, and then no files are written.
    m_valid = m_root.isValid() &&
        QFile::setPermissions(m_root.path(), readAndEnter | QFileDevice::WriteOwner) &&
        QDir().mkpath(m_appDir) && QFile::setPermissions(m_appDir, readAndEnter | QFileDevice::WriteOwner);
    if (m_valid)
        writeLearnerFiles(m_appDir);
}

ProgramFolder::~ProgramFolder()
{
    // The folder regains owner write before m_root is destroyed, so its files can be removed from
    // it.
    unlock();
}

void ProgramFolder::lock(bool filesWritable)
{
    // Only the files' mode differs between the two calls; the folder always loses its write bit,
    // so no new or temporary file can be created in it.
    for (const QString &name : QDir(m_appDir).entryList(QDir::Files | QDir::Hidden))
        QFile::setPermissions(m_appDir + name, filesWritable ? readWrite : readOnly);
    QFile::setPermissions(m_appDir, readAndEnter);
}

void ProgramFolder::unlock()
{
    // Only the folder is restored; the files keep the mode lock gave them.
    QFile::setPermissions(m_appDir, readAndEnter | QFileDevice::WriteOwner);
}

void writeLearnerFiles(const QString &appDir)
{
    Settings settings;
    settings.tricky = true;
    SaveSettings(appDir + QString::fromLatin1(SettingsFileName), settings, ElementTable());
    for (int index = 0; index < 2; ++index)
        appendResultToFile(appDir + QString::fromLatin1(ResultsFileName), learnerRecord(index));
    writeUserGroupFile(appDir + QString::fromLatin1(UserGroupFileName), {1, 2, 3});
}

const LearnerFileWriter learnerFileWriters[3] = {
    {"Settings", SettingsFileName,
        [](const QString &appDir) {
            Settings settings;
            settings.flashInterval = 450;
            SaveSettings(appDir + QString::fromLatin1(SettingsFileName), settings, ElementTable());
        }},
    {"Results", ResultsFileName,
        [](const QString &appDir) {
            appendResultToFile(appDir + QString::fromLatin1(ResultsFileName), learnerRecord(2));
        }},
    {"UserGroup", UserGroupFileName,
        [](const QString &appDir) {
            writeUserGroupFile(appDir + QString::fromLatin1(UserGroupFileName), {5, 6, 7});
        }},
};

QString saveError(const LearnerFileWriter &writer, const QString &appDir)
{
    try {
        // Only FileError is caught; anything else the writer throws passes through.
        writer.save(appDir);
    } catch (const FileError &error) {
        return error.message();
    }
    // An empty string is the sign that the save succeeded.
    return {};
}

QString unableToWrite(const QString &path, const QString &reason)
{
    // The path is shown with the platform's separators.
    return QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(path) + QStringLiteral(": ") +
        reason;
}
