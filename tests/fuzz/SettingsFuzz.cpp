// The settings as a start and a close of the program handle them: read, then
// written into the same document. What was read must read again the same at
// the next start, and writing the same settings again must change no byte.

#include "ElementTable.h"
#include "FuzzCheck.h"
#include "IniDocument.h"
#include "SettingsFile.h"

#include <QHash>

namespace {

// The file system these runs see: whether a name exists follows a fixed
// rule, so that both spellings of a stored name get read. A name holding a
// line break cannot be stored in the file, so no such name exists.
bool fileExists(const QString &name)
{
    return !name.contains(u'\r') && !name.contains(u'\n') && qHash(name, 0) % 2 == 0;
}

struct Loaded
{
    Settings settings;
    ElementTable table;
};

Loaded load(const IniDocument &document)
{
    Loaded loaded;
    readSettings(document, loaded.settings, loaded.table, fileExists);
    return loaded;
}

bool sameSelection(const ElementTable &a, const ElementTable &b)
{
    for (int index = 1; index <= ElementCount; ++index) {
        if (a[index].Selected != b[index].Selected)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    IniDocument document = IniDocument::fromBytes(QByteArrayView(data, qsizetype(size)));
    const Loaded first = load(document);
    writeSettings(document, first.settings, first.table);
    const QByteArray written = document.toBytes();

    IniDocument reread = IniDocument::fromBytes(written);
    const Loaded second = load(reread);
    fuzzCheck(second.settings == first.settings, "the settings written read back the same");
    fuzzCheck(sameSelection(second.table, first.table), "the selection written reads back the same");
    writeSettings(reread, second.settings, second.table);
    fuzzCheck(reread.toBytes() == written, "writing unchanged settings changes no byte");
    return 0;
}
