// The BMP reader, fed as the program feeds it a wallpaper file.

#include "PictureFuzz.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startPictureFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzPicture("bmp", PictureKind::Raster, data, size);
    return 0;
}
