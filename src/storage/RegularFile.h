#pragma once

#include <QIODevice>
#include <QString>

#include <sys/types.h>

class QFile;

// An open file descriptor, closed with its owner.
class OpenedFile
{
public:
    OpenedFile() = default;
    explicit OpenedFile(int descriptor, int cause = 0);
    ~OpenedFile();
    OpenedFile(OpenedFile &&other) noexcept;
    OpenedFile &operator=(OpenedFile &&other) noexcept;
    OpenedFile(const OpenedFile &) = delete;
    OpenedFile &operator=(const OpenedFile &) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }
    // Why it is not open (see FileError.h): the system's error number, EISDIR
    // for a folder, NotARegularFile; 0 when it is open.
    int cause() const { return m_cause; }
    // Hands the descriptor over to a new owner.
    int release();

private:
    int m_descriptor = -1;
    int m_cause = 0;
};

// Opens path as a regular file, and only as one: a folder, a FIFO, a device,
// a socket, or a symbolic link to any of them, is refused at once, without
// waiting for a writer or reading endless bytes. flags and mode are those of
// open(2), which does the opening; the descriptor is not inherited by
// programs this one starts, and its reads and writes block as usual. The open
// itself does not wait, and the kind of file is told by the open descriptor,
// so nothing put in the file's place meanwhile can slip through.
//
// Every reader and appender of the program's files opens them through this.
OpenedFile openRegularFile(const QString &path, int flags, mode_t mode = 0666);

// Whether a failed openRegularFile means the file is not there: the file, or a
// folder on its way, does not exist.
bool isMissing(const OpenedFile &file);

// Opens file, which must not be open yet, over the descriptor of opened, in
// mode (matching the flags it was opened with); file then owns it. False,
// with opened closed, when Qt refuses it.
bool adoptOpenedFile(QFile &file, OpenedFile &&opened, QIODevice::OpenMode mode);

// Writes all of the bytes to the descriptor, at its position, going on after
// interruptions and partial writes. 0, or the system's error number.
int writeFully(int descriptor, const char *bytes, qint64 size);
