#include "ExifOrientation.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr quint16 OrientationTag = 0x0112;
constexpr quint16 ShortType = 3;
constexpr quint16 LongType = 4;
constexpr quint32 FirstDirectory = 8; // just after the TIFF header

struct Entry
{
    quint16 tag = OrientationTag;
    quint16 type = ShortType;
    quint32 count = 1;
    quint16 value = 1;
};

// An APP1 segment's data as a camera writes it: the Exif signature, a TIFF
// header in either byte order and the first directory with 'entries', whose
// count field says 'claimedCount' (the number of entries unless set), and
// whose offset to the next directory is 'nextDirectory'.
struct Segment
{
    bool bigEndian = false;
    std::vector<Entry> entries;
    quint32 directory = FirstDirectory;
    std::optional<quint16> claimedCount;
    quint32 nextDirectory = 0;
    QByteArray signature = QByteArray("Exif\0\0", 6);
    QByteArray byteOrder;
    quint16 magic = 42;

    QByteArray bytes() const
    {
        QByteArray tiff = byteOrder.isEmpty() ? QByteArray(bigEndian ? "MM" : "II") : byteOrder;
        append(tiff, magic, 2);
        append(tiff, directory, 4);
        append(tiff, claimedCount.value_or(quint16(entries.size())), 2);
        for (const Entry &entry : entries) {
            append(tiff, entry.tag, 2);
            append(tiff, entry.type, 2);
            append(tiff, entry.count, 4);
            // A SHORT sits in the first two of the four value bytes.
            append(tiff, entry.value, 2);
            append(tiff, 0, 2);
        }
        append(tiff, nextDirectory, 4);
        return signature + tiff;
    }

    void append(QByteArray &out, quint32 value, int size) const
    {
        for (int i = 0; i < size; ++i) {
            const int shift = 8 * (bigEndian ? size - 1 - i : i);
            out.append(char(value >> shift));
        }
    }
};

// Reads 'data' from a block of exactly its size, so that AddressSanitizer
// stops a read past its end.
std::optional<int> orientationOf(const QByteArray &data)
{
    const std::vector<char> exact(data.begin(), data.end());
    return exifOrientation(QByteArrayView(exact.data(), qsizetype(exact.size())));
}

Segment withOrientation(quint16 value, bool bigEndian = false)
{
    Segment segment;
    segment.bigEndian = bigEndian;
    segment.entries = {Entry {0x0100, LongType, 1, 24}, Entry {OrientationTag, ShortType, 1, value},
        Entry {0x0131, 2, 4, 0}};
    return segment;
}

struct ParseCase
{
    const char *name;
    QByteArray segment;
    std::optional<int> expected;
    friend void PrintTo(const ParseCase &c, std::ostream *os) { *os << c.name; }
};

Segment changed(Segment segment, const std::function<void(Segment &)> &change)
{
    change(segment);
    return segment;
}

std::vector<ParseCase> parseCases()
{
    const QByteArray whole = withOrientation(6).bytes();
    return {
        {"LittleEndian", withOrientation(6).bytes(), 6},
        {"BigEndian", withOrientation(8, true).bytes(), 8},
        // Read in the wrong order, 3 would be 0x0300.
        {"BigEndianSmallValue", withOrientation(3, true).bytes(), 3},
        {"OnlyEntry",
            changed({},
                [](Segment &s) {
                    s.entries = {Entry {OrientationTag, ShortType, 1, 5}};
                })
                .bytes(),
            5},
        {"TagMissing",
            changed(withOrientation(6), [](Segment &s) { s.entries.erase(s.entries.begin() + 1); }).bytes(),
            1},
        {"NoEntries", Segment {}.bytes(), 1},
        {"ValueZero", withOrientation(0).bytes(), 1},
        {"ValueNine", withOrientation(9).bytes(), 1},
        {"ValueHuge", withOrientation(0xFFFF, true).bytes(), 1},
        {"CountZero", changed(withOrientation(6), [](Segment &s) { s.entries[1].count = 0; }).bytes(), 1},
        {"CountTwo", changed(withOrientation(6), [](Segment &s) { s.entries[1].count = 2; }).bytes(), 1},
        {"TypeLong", changed(withOrientation(6), [](Segment &s) { s.entries[1].type = LongType; }).bytes(),
            1},
        // The orientation's entry is the second of three; the segment ends
        // inside it.
        {"DirectoryCutShort", whole.first(6 + 8 + 2 + 12 + 10), 1},
        {"DirectoryCountPastTheEnd",
            changed(withOrientation(6), [](Segment &s) { s.claimedCount = 40; }).bytes(), 1},
        {"DirectoryCountAtMost",
            changed(withOrientation(6), [](Segment &s) { s.claimedCount = 0xFFFF; }).bytes(), 1},
        {"DirectoryOutside", changed(withOrientation(6), [](Segment &s) { s.directory = 4096; }).bytes(), 1},
        {"DirectoryOffsetWrapsAround",
            changed(withOrientation(6), [](Segment &s) { s.directory = 0xFFFFFFFE; }).bytes(), 1},
        // Offset 0 reads the header "II" as a count of 0x4949 entries.
        {"DirectoryIsTheHeader", changed(withOrientation(6), [](Segment &s) { s.directory = 0; }).bytes(), 1},
        {"NextDirectoryLoopsBack",
            changed(withOrientation(6),
                [](Segment &s) {
                    s.entries.erase(s.entries.begin() + 1);
                    s.nextDirectory = FirstDirectory;
                })
                .bytes(),
            1},
        {"LoopingDirectoryStillGivesItsTag",
            changed(withOrientation(7), [](Segment &s) { s.nextDirectory = FirstDirectory; }).bytes(), 7},
        {"UnknownByteOrder", changed(withOrientation(6), [](Segment &s) { s.byteOrder = "IM"; }).bytes(), 1},
        {"MixedByteOrder", changed(withOrientation(6), [](Segment &s) { s.byteOrder = "MM"; }).bytes(), 1},
        {"NotTiff", changed(withOrientation(6), [](Segment &s) { s.magic = 43; }).bytes(), 1},
        {"SignatureOnly", QByteArray("Exif\0\0", 6), 1},
        {"NotExif",
            changed(withOrientation(6), [](Segment &s) { s.signature = "http://ns.adobe.com/xap/1.0/"; })
                .bytes(),
            std::nullopt},
        {"SignatureCutShort", QByteArray("Exif\0", 5), std::nullopt},
        {"Empty", QByteArray(), std::nullopt},
    };
}

class ExifOrientationParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ExifOrientationParse, GivesTheTagOrShowsThePictureAsStored)
{
    EXPECT_EQ(orientationOf(GetParam().segment), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Segments, ExifOrientationParse, testing::ValuesIn(parseCases()),
    [](const auto &info) { return std::string(info.param.name); });

// However short a segment is cut, nothing past its end is read, and a cut
// anywhere before the end of the directory's entries shows the picture as
// stored.
TEST(ExifOrientation, ReadsNothingPastASegmentCutAnywhere)
{
    for (const bool bigEndian : {false, true}) {
        const QByteArray whole = withOrientation(6, bigEndian).bytes();
        const qsizetype entriesEnd = whole.size() - 4;
        for (qsizetype size = 6; size < entriesEnd; ++size)
            EXPECT_EQ(orientationOf(whole.first(size)), 1) << size << (bigEndian ? " big" : " little");
        for (qsizetype size = entriesEnd; size <= whole.size(); ++size)
            EXPECT_EQ(orientationOf(whole.first(size)), 6) << size << (bigEndian ? " big" : " little");
    }
}

} // namespace
