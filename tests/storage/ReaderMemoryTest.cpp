// The memory that reading a settings or corrections file costs, for files of
// the largest size read, made of the lines that cost the most each. Each case
// runs in a child of its own and reports how far its peak resident memory
// grew over what it inherited.
#include "ChildProcess.h"
#include "CorrectionsFile.h"
#include "ElementTable.h"
#include "PeakMemory.h"
#include "SettingsFile.h"
#include "TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A small constant times the file, with room for what the sanitizers add
// to every allocation.
constexpr qint64 MemoryPerFileByte = 12;

// The line repeated until the file has exactly size bytes; the last copy is
// cut.
QByteArray filled(const QByteArray &start, const QByteArray &line, qint64 size)
{
    QByteArray file = start;
    while (file.size() < size)
        file += line;
    file.truncate(size);
    return file;
}

// Distinct key names, each as short as it can be.
QByteArray distinctKeys(const QByteArray &start, qint64 size)
{
    QByteArray file = start;
    for (int key = 0; file.size() < size; ++key)
        file += QByteArray::number(key, 36) + "=\n";
    file.truncate(size);
    return file;
}

struct Shape
{
    const char *name;
    QByteArray (*content)(qint64 size);
    friend void PrintTo(const Shape &shape, std::ostream *out) { *out << shape.name; }
};

const Shape shapes[] = {
    {"BlankLfLines", [](qint64 size) { return filled({}, "\n", size); }},
    {"BlankCrLfLines", [](qint64 size) { return filled({}, "\r\n", size); }},
    {"EmptyKeys", [](qint64 size) { return filled("[Options]\n", "=\n", size); }},
    {"DistinctKeys", [](qint64 size) { return distinctKeys("[Selected Elements]\n", size); }},
    {"EmptySections", [](qint64 size) { return filled({}, "[]\n", size); }},
    {"RepeatedSections", [](qint64 size) { return filled({}, "[1]\nName=H\n", size); }},
};

struct Reader
{
    const char *name;
    const char *fileName;
    qint64 size; // the most that is read of such a file
    void (*read)(const QString &path);
    friend void PrintTo(const Reader &reader, std::ostream *out) { *out << reader.name; }
};

const Reader readers[] = {
    {"LoadSettings", SettingsFileName, MaxSettingsFileSize,
        [](const QString &path) {
            Settings settings;
            ElementTable table;
            LoadSettings(path, settings, table, [](const QString &) { return false; });
        }},
    {"SaveSettings", SettingsFileName, MaxSettingsFileSize,
        [](const QString &path) { SaveSettings(path, Settings(), ElementTable()); }},
    {"LoadCorrections", CorrectionsFileName, MaxCorrectionsFileSize,
        [](const QString &path) {
            ElementTable table;
            LoadCorrections(path, table);
        }},
};

class ReaderMemory : public testing::TestWithParam<std::tuple<Reader, Shape>>
{
};

TEST_P(ReaderMemory, GrowsWithTheFileByASmallFactor)
{
    const auto &[reader, shape] = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(reader.fileName));
    writeTestFile(path, shape.content(reader.size));

    const ChildOutcome outcome = runInChild([&] {
        const qint64 before = peakMemory();
        reader.read(path);
        return QVariantMap {{u"before"_s, before}, {u"after"_s, peakMemory()}};
    });
    ASSERT_TRUE(outcome.finished) << outcome.failure.toStdString();
    const qint64 before = outcome.report.value(u"before"_s).toLongLong();
    const qint64 after = outcome.report.value(u"after"_s).toLongLong();
    ASSERT_GT(before, 0) << "no peak memory in /proc/self/status";
    EXPECT_LE(after - before, MemoryPerFileByte * reader.size)
        << "grew by " << (after - before) / 1024 << " KB for a file of " << reader.size / 1024 << " KB";
}

INSTANTIATE_TEST_SUITE_P(Files, ReaderMemory,
    testing::Combine(testing::ValuesIn(readers), testing::ValuesIn(shapes)),
    [](const testing::TestParamInfo<std::tuple<Reader, Shape>> &info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

} // namespace
