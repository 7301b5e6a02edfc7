#pragma once

#include <QtGlobal>

// jpeglib.h needs the standard types declared before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

// libjpeg's pixel layout that matches QImage::Format_RGB32 in memory, so
// that rows go between libjpeg and a picture without conversion. The A
// variant, unlike X, promises 0xFF in the fourth byte, which Format_RGB32
// requires.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
inline constexpr J_COLOR_SPACE JpegRgb32ColorSpace = JCS_EXT_BGRA;
#else
inline constexpr J_COLOR_SPACE JpegRgb32ColorSpace = JCS_EXT_ARGB;
#endif
