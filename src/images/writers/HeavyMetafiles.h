#pragma once

#include <QByteArray>

#include <span>

// Metafiles that are valid but ask their player for as much work as their
// kind of record can: pens as wide as the picture, huge fills, polygons of
// many points, records by the hundred thousand. Each asks for more than
// MetafileBudget allows, so a player must refuse it, and how long it takes
// to get there is the longest a metafile can keep the program drawing. For
// the tests, the benchmark and the fuzz corpus.
struct HeavyMetafile
{
    const char *name; // a file name saying what it tests, with its ending
    QByteArray (*make)();
};

std::span<const HeavyMetafile> heavyMetafiles();
