#pragma once

#include "ResultRecord.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <iosfwd>

// Every file of a folder by name, with its bytes: what the learner would
// find there.
using FolderSnapshot = QMap<QString, QByteArray>;
FolderSnapshot snapshotOf(const QString &folder);
QVariant toVariant(const FolderSnapshot &snapshot);
FolderSnapshot snapshotFrom(const QVariant &variant);
void PrintTo(const FolderSnapshot &snapshot, std::ostream *out);

// The index-th practice of the learner's history: each one different, so a
// record out of place or torn shows.
ResultRecord learnerRecord(int index);
QByteArray encodedRecord(const ResultRecord &record);

// The program's folder in a temporary folder, which the unprivileged child
// user may read and enter. It holds the learner's files as earlier runs left
// them: settings, a history of two practices and a user group.
class ProgramFolder
{
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    bool isValid() const { return m_valid; }
    // With the trailing separator, as the program keeps it.
    QString appDir() const { return m_appDir; }
    QString path(const char *fileName) const { return m_appDir + QString::fromLatin1(fileName); }
    FolderSnapshot snapshot() const { return snapshotOf(m_appDir); }

    // Makes the folder read-only, as an installation the learner does not
    // own; the files in it read-only too, or writable by anyone.
    void lock(bool filesWritable);
    void unlock();

private:
    QTemporaryDir m_root;
    QString m_appDir;
    bool m_valid = false;
};

// Puts the learner's files into a program folder.
void writeLearnerFiles(const QString &appDir);

// What each of the program's writers saves into a folder; the file's full
// name as the program gives it in its messages.
struct LearnerFileWriter
{
    const char *name;
    const char *fileName;
    void (*save)(const QString &appDir);
};
extern const LearnerFileWriter learnerFileWriters[3];

// Runs the writer and gives the text of its FileError, empty when it saved.
QString saveError(const LearnerFileWriter &writer, const QString &appDir);

// The error text that names the file and why it could not be written, as
// FileError words it.
QString unableToWrite(const QString &path, const QString &reason);

// The reasons the fault tests meet.
inline constexpr char NoPermission[] = "no permission to write the file or its folder";
inline constexpr char DiskFull[] = "the disk is full";
inline constexpr char PastTheSizeLimit[] = "the file is larger than the system allows";
