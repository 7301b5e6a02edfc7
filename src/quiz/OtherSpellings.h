#pragma once

#include <string_view>
#include <vector>

// Names of elements other than the program's own that a learner may have
// been taught: the American spellings beside the international ones, older
// names (Wolfram, Columbium, Niton) and the placeholder names elements 110 to
// 118 had before they were named (Ununnilium to Ununoctium).
struct OtherSpelling
{
    int atomicNumber;
    std::string_view name;
};

const std::vector<OtherSpelling> &otherSpellings();

// Whether `typed` is another spelling of the element's name, the case of A to
// Z aside.
bool isOtherSpelling(int atomicNumber, std::string_view typed);
