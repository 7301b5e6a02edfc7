#pragma once

// jpeglib.h needs the standard types declared before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>

// libjpeg's error handling made fit for a library: a fatal error jumps back
// to the caller's setjmp(jump) instead of ending the process, nothing is
// printed, and the error's text is kept in 'message'. The warnings about
// damaged data (a premature end, a bad Huffman or arithmetic code, bytes
// where a marker should be, ...), which libjpeg papers over with grey or
// stripes, are fatal too: a damaged file must not pass as a picture.
//
// Use: info.err = errors.attach(); if (setjmp(errors.jump)) { ...error... }
// The object must outlive every libjpeg call on 'info'.
struct JpegErrorManager
{
    enum class Warnings {
        AboutDamageAreErrors,
        // For a second reading of data a first one found no damage in.
        Ignored,
    };

    jpeg_error_mgr base; // first, so that libjpeg's pointer is also ours
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
    Warnings warnings = Warnings::AboutDamageAreErrors;

    jpeg_error_mgr *attach(Warnings handling = Warnings::AboutDamageAreErrors);
};
