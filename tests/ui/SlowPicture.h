#pragma once

#include <QByteArray>

// A picture type that takes its time, as a huge or damaged file would: files
// ending in ".slow" are read by a reader that waits this long, then gives a
// blue picture as wide as the file's first byte and two pixels high.
inline constexpr int SlowPictureMilliseconds = 300;

// Installs the reader, with the program's own, in the global registry; once,
// before any reading starts, as the registry is read from other threads.
void installSlowPictureReader();

// A file the slow reader reads as a 10 x 2 picture.
QByteArray slowPictureFile();
