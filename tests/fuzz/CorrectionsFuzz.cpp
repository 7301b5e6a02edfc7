// The corrections file as the program loads it at start-up: every name and
// symbol either comes from the file, cut to its field, or stays built in, and
// the selection is never touched.

#include "CorrectionsFile.h"
#include "ElementTable.h"
#include "FuzzCheck.h"
#include "IniDocument.h"

#include <string_view>

namespace {

// The field as the file sets it, or 'builtIn' when the file has no such key.
template<std::size_t Capacity>
FixedString<Capacity> expectedField(
    const IniDocument &document, int index, QByteArrayView key, FixedString<Capacity> builtIn)
{
    const std::optional<QByteArray> value = document.value(QByteArray::number(index), key);
    return value ? FixedString<Capacity>(std::string_view(value->constData(), std::size_t(value->size())))
                 : builtIn;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const IniDocument document = IniDocument::fromBytes(QByteArrayView(data, qsizetype(size)));
    ElementTable table;
    readCorrections(document, table);

    const ElementTable builtIn;
    for (int index = 1; index <= ElementCount; ++index) {
        fuzzCheck(table[index].Name == expectedField(document, index, "Name", builtIn[index].Name),
            "a name comes from the file or stays built in");
        fuzzCheck(table[index].Symbol == expectedField(document, index, "Symbol", builtIn[index].Symbol),
            "a symbol comes from the file or stays built in");
        fuzzCheck(table[index].Selected == builtIn[index].Selected, "corrections leave the selection alone");
    }
    return 0;
}
