#pragma once

#include <cstddef>
#include <cstdint>

// What the picture targets share.

// Sets up what the program sets up before it reads a wallpaper: its readers
// in the global registry, which also sets Qt's allocation limit, and a
// QGuiApplication on the offscreen platform, without which metafile text is
// left out. Call once, from LLVMFuzzerInitialize.
void startPictureFuzzing();

enum class PictureKind { Raster, Metafile };

// Reads 'data' as a file ending in 'extension' through the global registry,
// as the program reads a wallpaper, and stops the run when the result breaks
// the readers' promises: an image or an error, never both and never neither;
// an image within PictureLimits::MaxPixelBytes, and for a metafile within
// PictureLimits::MaxMetafileSide on each side.
void fuzzPicture(const char *extension, PictureKind kind, const std::uint8_t *data, std::size_t size);
