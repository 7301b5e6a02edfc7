#pragma once

#include "Judging.h"

#include <string_view>
#include <vector>

// Names of elements other than the ones a name set teaches that a learner may
// have been taught: the American spellings beside the international ones, the
// forms of a language's other sources, and names the elements no longer
// have (Wolfram, Columbium, Niton, and the placeholder names Ununnilium to
// Ununoctium that elements 110 to 118 had before they were named).
enum class SpellingAge {
    InUse, // a spelling of the element's name as it is now
    Older, // a name the element no longer has
};

struct OtherSpelling
{
    int atomicNumber;
    std::string_view name;
    // The language of the name sets whose learners may type it, as the sets'
    // codes begin ("en" for both English sets, "fr", "pt-BR").
    std::string_view language;
    SpellingAge age = SpellingAge::InUse;
};

const std::vector<OtherSpelling> &otherSpellings();

// The other spelling of the element's name that `typed` is for learners of
// the name set of that code (empty for the program's own English names),
// letters compared as nameCase says; nullptr when it is none.
const OtherSpelling *findOtherSpelling(
    int atomicNumber, std::string_view typed, std::string_view nameSet, NameCase nameCase);
