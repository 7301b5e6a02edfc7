#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The files keep text in Windows-1252, one byte per character. Qt has no codec
// for it, so these helpers carry their own table.
//
// Every byte decodes to a character: the five bytes that Windows-1252 leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of
// the same number, and encode back to those bytes, so any byte string
// survives a decode followed by an encode unchanged.

QString fromWindows1252(QByteArrayView bytes);

// std::nullopt when some character has no Windows-1252 byte. Use this where a
// stand-in character would change the meaning, as in a file name.
std::optional<QByteArray> toWindows1252(QStringView text);

// Each character without a Windows-1252 byte becomes one '?'. Only for texts
// that are shown, never for names that must find something again.
QByteArray toWindows1252Lossy(QStringView text);
