#pragma once

#include "Judging.h"

#include <QString>

#include <span>
#include <string_view>

class ElementTable;

// A set of element names in a language of its own, shipped as a file in the
// form of a corrections file in the program's "names" folder.
struct NameSet
{
    std::string_view code; // the file's base name and the stored choice
    std::string_view label; // UTF-8, as the learner reads it in a list
    // The language whose collation orders the names in the answer lists, as
    // a BCP 47 tag; empty for the English sets, which keep the program's own
    // order (A to Z folded, then bytes).
    std::string_view locale;
    NameCase nameCase = NameCase::AllLetters; // how typed names fold
};

// Every set the program offers, the program's own English names first
// (code empty, no file).
std::span<const NameSet> nameSets();

// The set of that code, or nullptr for the English names and for a code the
// program does not know (a choice stored by another version).
const NameSet *findNameSet(std::string_view code);

// The set's file, relative to the folder that holds the program's data.
QString nameSetFileName(const NameSet &set);

// The names and symbols a run asks and accepts: the built-in ones, over them
// the set's (when one is named), and over both the learner's corrections file
// (a missing or unreadable one changes nothing). The selection is not
// touched. A set file that is missing, unreadable, larger than a corrections
// file may be, or that gives no element a name or a symbol (no such section,
// or only empty values) leaves the built-in names under the corrections and
// throws FileError once the table is complete.
void loadElementNames(ElementTable &table, const QString &nameSetPath, const QString &correctionsPath);
