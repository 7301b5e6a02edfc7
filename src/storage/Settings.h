#pragma once

#include <QString>

#include <string>

// The learner's choices that last from one run to the next, apart from the
// selection set, which lives in ElementTable. Starts out as on a first run.
struct Settings
{
    int testType = 1; // item index of the test type: 0 names, 1 symbols, -1 none marked
    int questionType = 1; // 0 text box, 1 drop-down, 2 multiple choice, -1 none marked
    bool flash = true;
    int flashInterval = 300; // milliseconds
    bool tricky = false;
    QString wallpaperFile; // full name of the picture, or empty for none
    // Raw signed 32-bit colour values as stored: red + 256 * green + 65536 *
    // blue for an explicit colour; a value with the top bit set names a
    // system colour. Mapping them to colours is the window's business.
    int formColor = 32768;
    int textColor = 65535;

    // Learning options, off until the learner turns them on: the next
    // element drawn with weights from how well it is known, and the wrong
    // choices of a Tricky question taken first from the learner's mix-ups.
    bool weakElementsMoreOften = false;
    bool mixUpsAsTrickyChoices = false;
    // A typed name is also right in another spelling a learner may have
    // been taught (Aluminum, Sulphur, Wolfram).
    bool acceptOtherSpellings = false;
    // The set of element names asked and accepted (see NameSets.h): its
    // code, or empty for the program's own English names.
    std::string elementNames;

    friend bool operator==(const Settings &, const Settings &) = default;
};
