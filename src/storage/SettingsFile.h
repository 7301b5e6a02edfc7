#pragma once

#include "Settings.h"

#include <QString>

#include <functional>

class ElementTable;
class IniDocument;

inline constexpr char SettingsFileName[] = "zembrel.ini";

// A real settings file is a few kilobytes. One larger than this is refused
// whole: reading only its start would lose the rest at the next save.
inline constexpr qint64 MaxSettingsFileSize = 1024 * 1024;

// Tells whether a file of that name exists; the wallpaper is forgotten when
// its picture is gone.
using FileExists = std::function<bool(const QString &)>;

// The settings of the document: each usable key is put into settings or into
// the Selected flags of table, clamped to its range; a missing or unreadable
// key leaves its default, which for Tricky, the colours and the selection is
// the value held before. Filenames are read as Windows-1252; a value that
// names no existing file that way but is valid UTF-8 naming an existing file
// is taken as UTF-8 (see writeSettings). A wallpaper that names no existing
// file is emptied.
void readSettings(
    const IniDocument &document, Settings &settings, ElementTable &table, const FileExists &fileExists);

// Puts all 127 keys into the document, sections "Options", "Selected
// Elements", "Wallpaper", "Color" in that order when they are new, and the
// learning options into section "Learning" when they are on or the document
// holds them already, so that a learner who never used them keeps the
// file's 127 keys. The
// wallpaper name is written in Windows-1252 when every character has a byte
// there, else in UTF-8, so that the name is never turned into another one; a
// name holding a line break cannot be stored in the file and is written empty.
void writeSettings(IniDocument &document, const Settings &settings, const ElementTable &table);

// readSettings on the file at path. A missing or unreadable file gives every
// default. A file larger than MaxSettingsFileSize changes nothing and throws
// FileError::tooLarge.
void LoadSettings(const QString &path, Settings &settings, ElementTable &table, const FileExists &fileExists);

// writeSettings on the file's current content, then the file saved whole in
// one go; lines of the file that are not settings stay as they were. Throws
// FileError::unableToWrite, leaving the old file untouched, when the file
// cannot be read or written, and FileError::tooLarge, also leaving it, when
// it is larger than MaxSettingsFileSize.
void SaveSettings(const QString &path, const Settings &settings, const ElementTable &table);
