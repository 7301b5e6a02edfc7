#pragma once

#include <QString>

#include <stdexcept>

// Why a file could not be read or written, as far as it is known: the
// system's error number (errno), NotARegularFile, or 0 when nothing is known.
inline constexpr int NotARegularFile = -1;

// A file of the program's own that could not be read or written. The text is
// meant for the learner: the window layer shows it in the application's error
// box unchanged.
class FileError : public std::runtime_error
{
public:
    explicit FileError(const QString &message, int cause = 0);

    // "Unable to write to <full file name>", with the platform's separators,
    // then the reason in plain words when the cause gives one (see
    // writeFailureReason).
    static FileError unableToWrite(const QString &path, int cause = 0);
    // "Unable to read <full file name>", with the platform's separators, then
    // the reason when the cause gives one (see readFailureReason).
    static FileError unableToRead(const QString &path, int cause = 0);
    // "Unable to read <full file name>: the file is larger than <n> KB", for
    // a file too large to be a real one of its kind.
    static FileError tooLarge(const QString &path, qint64 maxBytes);

    QString message() const { return QString::fromUtf8(what()); }
    // Why the file failed, as the system told it.
    int cause() const { return m_cause; }

private:
    int m_cause = 0;
};

// The full file name with the platform's separators, as messages to the
// learner name a file.
QString fullNativeName(const QString &path);

// Why a file could not be written or read, in the learner's words ("the disk
// is full"); empty for a cause that tells the learner nothing they could act
// on.
QString writeFailureReason(int cause);
QString readFailureReason(int cause);
