#pragma once

// jpeglib.h needs the standard types declared before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

// Where the coded data of an arithmetic-coded file's scans met the marker
// after them.
//
// Arithmetic coding may meet that marker before a scan's last block: the
// decoder then goes on as if zero bytes followed, and the coder leaves out
// the zero bytes its data would end in, so a picture of one flat colour codes
// in a few bytes. A file cut short and closed with an end marker reads the
// same way, its missing rows made up from zeros, and so does one whose
// damaged bytes the decoder read through too fast. What tells them apart is
// how many zeros the rest of the scan takes: a coder leaves out only those
// that code what its model all but knows (a flat colour, a white margin),
// where the model is sure after a few dozen bits, while the rows a cut or
// damaged file is missing take hundreds or thousands of zero bytes.
//
// Hooked into a decompression as its progress monitor, it notes where each
// scan's data ran into a marker other than a restart marker. withReserve()
// gives the file with MaxLeftOutZeros zero bytes before each such marker;
// one whose decoding still meets a marker inside a scan is damaged.
class JpegDataEnds
{
public:
    // The most zero bytes a scan is taken to have left out. Of 1882 files
    // made by cjpeg -arithmetic (photographs, drawings with wide margins,
    // flat colours, text pages; sequential, progressive, greyscale, with
    // restart markers; many made to leave out all they can), no scan watched
    // here left out more than 20 but one, 36. Cut copies need hundreds or
    // thousands: at this bound 92 in 100 sequential copies cut short and
    // closed with an end marker are refused, and of those of pictures neither
    // flat nor under 64 pixels wide, all but 1.5 in 100.
    static constexpr qsizetype MaxLeftOutZeros = 64;

    // Watches 'info', which reads from 'data', until it is destroyed; only an
    // arithmetic-coded file is watched.
    void attach(jpeg_decompress_struct &info, QByteArrayView data);
    // Notes a marker met since the last look; the progress monitor calls it,
    // and the caller does once more when the decoding is done.
    void look();

    // Whether any scan's data ran into its marker.
    bool metAMarker() const { return !m_markers.empty(); }
    QByteArray withReserve() const;

private:
    static void progress(j_common_ptr info);

    jpeg_progress_mgr m_base {}; // first, so that libjpeg's pointer is also ours
    jpeg_decompress_struct *m_info = nullptr;
    QByteArrayView m_data;
    std::vector<qsizetype> m_markers; // where each marker met starts, in order
};
