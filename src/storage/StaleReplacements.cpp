/*
 * Deletes the temporary files an interrupted replacement left beside a file.
 * removeStaleReplacements resolves the real target, lists its folder including hidden and system
 * entries, and keeps only names that isReplacementName accepts. It then unlinks each one that
 * lstat shows to be a regular file written before the cutoff.
 */
#include "StaleReplacements.h"

#include "ReplacementFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Written before `before`, and a regular file in its own right.
bool isStaleRegularFile(const QString &path, const QDateTime &before)
{
    struct stat status
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    // Only whole seconds are compared, so a file written in the same second as the cutoff stays.
    return status.st_mtim.tv_sec < before.toSecsSinceEpoch();
}

} // namespace

bool isReplacementName(QStringView name, QStringView fileName)
{
    // For fileName "a.ini" (5 units) the name must be 12 units long: "a.ini.AbCdEf" passes, while
    // "a.ini.AbCdE" and "a.ini.AbCd1f" fail.
    if (name.size() != fileName.size() + 1 + ReplacementNameLetters || !name.startsWith(fileName) ||
        name[fileName.size()] != u'.')
        return false;
    const QStringView letters = name.sliced(fileName.size() + 1);
    return std::all_of(letters.begin(), letters.end(), isAsciiLetter);
}

void removeStaleReplacements(const QString &path, const QDateTime &now)
{
    const QFileInfo target(replacedFilePath(path));
    const QDateTime before = now.addSecs(-std::chrono::seconds(StaleReplacementAge).count());
    const QDir folder = target.absoluteDir();
    const QString fileName = target.fileName();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString candidate = folder.filePath(name);
        if (isReplacementName(name, fileName) && isStaleRegularFile(candidate, before))
            ::unlink(QFile::encodeName(candidate).constData());
    }
}
