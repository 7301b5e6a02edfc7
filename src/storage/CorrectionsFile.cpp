/*
 * Applies the name and symbol corrections of an INI-style file to the element table:
 * LoadCorrections reads the file under a size cap, parses it as an IniDocument and passes it to
 * readCorrections, which looks up each element's section by its number.
 */
#include "CorrectionsFile.h"

#include "ElementTable.h"
#include "FileError.h"
#include "IniDocument.h"
#include "WholeFile.h"

#include <optional>

void readCorrections(const IniDocument &document, ElementTable &table)
{
    for (int index = 1; index <= ElementCount; ++index) {
        // QByteArray::number writes the plain decimal form, "7" for 7, which is the only section
        // spelling that names an element.
        const QByteArray section = QByteArray::number(index);
        ElementRecord &element = table[index];
        if (const std::optional<QByteArray> name = document.value(section, "Name"))
            element.Name = std::string_view(name->constData(), name->size());
        if (const std::optional<QByteArray> symbol = document.value(section, "Symbol"))
            element.Symbol = std::string_view(symbol->constData(), symbol->size());
    }
}

void LoadCorrections(const QString &path, ElementTable &table)
{
    std::optional<QByteArray> bytes;
    try {
        bytes = readWholeFile(path, MaxCorrectionsFileSize);
    } catch (const FileError &) {
        // A file that cannot be read corrects nothing, like a missing one.
        return;
    }
    // An empty result, with no bytes read, leaves the table as it was.
    if (bytes)
        readCorrections(IniDocument::fromBytes(*bytes), table);
}
