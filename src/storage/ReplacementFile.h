#pragma once

#include <QByteArrayView>
#include <QString>

// The new content of a file, written to a temporary file beside it, which
// then takes the file's place in one rename: whatever happens, the file is
// the old one or the new one. The temporary file is named after the file, a
// dot and six letters ("zembrel.ini.QxTbRw"), as Qt names its own, so that
// the leftovers of a crash are known by their names (StaleReplacements.h).
class ReplacementFile
{
public:
    // A symbolic link at path is followed to the file it names, which is the
    // one replaced; the link stays.
    explicit ReplacementFile(const QString &path);
    // Removes the temporary file unless it was committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    // Each returns 0, or why it failed (see FileError.h).

    // Makes the temporary file, with the permissions of the file it replaces
    // (a new file gets those of any new file). Something there that is not a
    // regular file (a folder, a FIFO, a device), or a file the learner may not
    // write, is not replaced.
    int open();
    // Adds bytes to the new content.
    int write(QByteArrayView bytes);
    // Puts the new content, once it is on the disk, in the file's place. On
    // failure the file stays as it was and the temporary file is removed.
    int commit();

    // The file replaced: path with its links followed.
    const QString &target() const { return m_target; }

private:
    void discard();

    QString m_target;
    QString m_temporary;
    int m_descriptor = -1;
};

// The file a replacement of path replaces: path with its symbolic links
// followed, as far as they lead.
QString replacedFilePath(const QString &path);

// The length of the letters after the dot of a temporary file's name.
inline constexpr int ReplacementNameLetters = 6;
