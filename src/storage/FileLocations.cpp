/*
 * Decides where the program's files live. gatherFileFacts reads from the disk and the environment
 * whether the program folder is writable, whether the settings file lies beside the program,
 * whether an installed data folder exists, and the XDG and home folders. locateFiles turns these
 * facts alone into the three folders.
 */
#include "FileLocations.h"

#include "SettingsFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// cleanPath collapses ".." and drops a trailing slash, so adding one gives every folder exactly
// one trailing separator: "/usr/bin/../share/x" becomes "/usr/share/x/".
QString asFolder(const QString &path)
{
    return QDir::cleanPath(path) + QLatin1Char('/');
}

// The base-directory rules ignore a relative $XDG_DATA_HOME as well as an
// empty one.
QString learnerDataHome(const FileFacts &facts)
{
    if (QDir::isAbsolutePath(facts.dataHome))
        return facts.dataHome;
    return facts.home + QStringLiteral("/.local/share");
}

} // namespace

FileLocations filesBeside(const QString &programDir)
{
    return {programDir, programDir, programDir};
}

FileLocations locateFiles(const FileFacts &facts)
{
    if (facts.programDirWritable || facts.settingsBeside)
        return filesBeside(facts.programDir);
    return {facts.programDir,
        asFolder(learnerDataHome(facts) + QLatin1Char('/') + QLatin1StringView(ProgramDataName)),
        facts.installedDataPresent ? installedDataDir(facts.programDir) : facts.programDir};
}

QString installedDataDir(const QString &programDir)
{
    return asFolder(programDir + QStringLiteral("../share/") + QLatin1StringView(ProgramDataName));
}

FileFacts gatherFileFacts(const QString &programDir)
{
    FileFacts facts;
    facts.programDir = programDir;
    facts.programDirWritable = QFileInfo(programDir).isWritable();
    facts.settingsBeside = QFileInfo::exists(programDir + QLatin1StringView(SettingsFileName));
    facts.installedDataPresent = QFileInfo(installedDataDir(programDir)).isDir();
    facts.dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    facts.home = QDir::homePath();
    return facts;
}
