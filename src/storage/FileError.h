#pragma once

#include <QString>

#include <stdexcept>

// A file of the program's own that could not be read or written. The text is
// meant for the learner: the window layer shows it in the application's error
// box unchanged.
class FileError : public std::runtime_error
{
public:
    explicit FileError(const QString &message);

    // "Unable to write to <full file name>", with the platform's separators.
    static FileError unableToWrite(const QString &path);
    // "Unable to read <full file name>", with the platform's separators.
    static FileError unableToRead(const QString &path);
    // "Unable to read <full file name>: the file is larger than <n> KB", for
    // a file too large to be a real one of its kind.
    static FileError tooLarge(const QString &path, qint64 maxBytes);

    QString message() const { return QString::fromUtf8(what()); }
};

// The full file name with the platform's separators, as messages to the
// learner name a file.
QString fullNativeName(const QString &path);
