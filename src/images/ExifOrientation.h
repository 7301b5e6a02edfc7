#pragma once

#include <QByteArrayView>

#include <optional>

// What the Orientation tag (0x0112) of a JPEG file's Exif data asks a viewer
// to do with the picture as stored, numbered as the tag numbers it: 1 show
// it as stored, 2 mirror it left to right, 3 turn it half round, 4 mirror it
// top to bottom, 5 mirror it along the diagonal from its top left corner,
// 6 turn it a quarter clockwise, 7 mirror it along the other diagonal, 8 turn
// it a quarter anticlockwise. A camera held on its side writes 6 or 8.
//
// 'app1' is the data of an APP1 segment after its length. Empty when the
// segment holds no Exif data (it does not start "Exif\0\0": XMP, for one).
// Otherwise 1 unless the first directory holds the tag as one SHORT of 1 to
// 8: a missing tag, another type or count, a value out of range and Exif
// data damaged in any way (cut short, offsets outside the segment) all show
// the picture as stored. Nothing outside 'app1' is read.
std::optional<int> exifOrientation(QByteArrayView app1);
