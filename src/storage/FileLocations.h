#pragma once

#include <QString>

// The name of the program's own folders under the shared data folders (the
// learner's and the installed one), and of its menu entry and icon.
inline constexpr char ProgramDataName[] = "element-zembrel-plus";

// What decides where the program's files live, as the running program finds
// them. Folder names carry their trailing separator.
struct FileFacts
{
    QString programDir; // the folder of the program file
    bool programDirWritable = false;
    bool settingsBeside = false; // "zembrel.ini" is in the program folder
    bool installedDataPresent = false; // installedDataDir(programDir) is a folder
    QString dataHome; // $XDG_DATA_HOME as set, empty when unset
    QString home; // the learner's home folder
};

// Where the program keeps each kind of file; each folder with its trailing
// separator.
struct FileLocations
{
    QString programDir;
    // The learner's files: settings, results, own group, corrections,
    // answers. The folder may not exist yet: it is made when a file is first
    // written there.
    QString learnerDir;
    // What comes with the program: help pages, sample wallpapers, name sets.
    QString dataDir;

    bool operator==(const FileLocations &) const = default;
};

// Every file in the program's folder.
FileLocations filesBeside(const QString &programDir);

// A program the learner may write beside, or that already keeps its settings
// there, keeps everything beside itself, as a copy in the learner's own
// folders does. An installed one that the learner may not write keeps the
// learner's files in the learner's data folder of the XDG base-directory rules
// and reads its own data from the installed data folder, or from beside
// itself when there is none.
FileLocations locateFiles(const FileFacts &facts);

// The data folder installed with a program in <prefix>/bin:
// <prefix>/share/element-zembrel-plus/.
QString installedDataDir(const QString &programDir);

// The facts for the program folder as this process finds them on the disk
// and in its environment.
FileFacts gatherFileFacts(const QString &programDir);
