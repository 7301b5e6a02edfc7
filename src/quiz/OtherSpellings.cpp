#include "OtherSpellings.h"

#include "TextCompare.h"

#include <algorithm>

const std::vector<OtherSpelling> &otherSpellings()
{
    static const std::vector<OtherSpelling> spellings {
        {4, "Glucinium"},
        {4, "Glucinum"},
        {13, "Aluminum"},
        {16, "Sulphur"},
        {41, "Columbium"},
        {55, "Cesium"},
        {71, "Lutecium"},
        {73, "Tantalium"},
        {74, "Wolfram"},
        {86, "Niton"},
        {110, "Ununnilium"},
        {111, "Unununium"},
        {112, "Ununbium"},
        {113, "Ununtrium"},
        {114, "Ununquadium"},
        {115, "Ununpentium"},
        {116, "Ununhexium"},
        {117, "Ununseptium"},
        {118, "Ununoctium"},
    };
    return spellings;
}

bool isOtherSpelling(int atomicNumber, std::string_view typed)
{
    return std::ranges::any_of(otherSpellings(), [&](const OtherSpelling &spelling) {
        return spelling.atomicNumber == atomicNumber && equalsIgnoringAsciiCase(spelling.name, typed);
    });
}
