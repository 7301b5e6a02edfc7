#pragma once

#include <QString>

class ElementTable;
class IniDocument;

inline constexpr char CorrectionsFileName[] = "correct.dat";

// Replaces names and symbols with those of the sections "1" to "118" (exactly
// so, blanks inside the brackets aside: "[ 7 ]" is element 7, "07" and "+7"
// name no element), keys "Name" and "Symbol". A key
// that is missing leaves its field; an empty value empties it. Values are cut
// to the field's capacity and kept as the file's bytes, which are
// Windows-1252: the table holds single-byte text and the window decodes it
// with fromWindows1252 for display. Selected flags are not touched.
void readCorrections(const IniDocument &document, ElementTable &table);

// Far above any real file (118 short sections, a few kilobytes); only a
// damaged one gets cut.
inline constexpr qint64 MaxCorrectionsFileSize = 1024 * 1024;

// readCorrections on the file at path, of which at most MaxCorrectionsFileSize
// bytes are read. A missing or unreadable file changes nothing.
void LoadCorrections(const QString &path, ElementTable &table);
