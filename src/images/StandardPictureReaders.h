#pragma once

class PictureRegistry;

// Installs the program's readers: "bmp", "ico", "wmf", "emf", "gif", "jpg"
// and "jpeg". Also raises Qt's own allocation limit, which the bitmap and
// icon readers go through, to PictureLimits::MaxPixelBytes, so that every
// type is refused at the same size. Call once at start-up.
void registerStandardPictureReaders(PictureRegistry &registry);
