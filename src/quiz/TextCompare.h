#pragma once

#include <string_view>

// Case rules for comparing answers. Only the letters A to Z fold; every other
// byte must match exactly.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Equal ignoring the case of every letter that has both cases in
// Windows-1252 (A to Z, the accented letters, Š, Œ, Ž, Ÿ); every other byte
// must match exactly.
bool equalsIgnoringLetterCase(std::string_view a, std::string_view b);

// Negative, zero or positive as a sorts before, with or after b when the
// letters a to z count as A to Z; a text sorts before its own extensions.
int compareIgnoringAsciiCase(std::string_view a, std::string_view b);

// Alphabetical order as the answer lists show it: letters compared without
// regard to case, exact bytes deciding between otherwise equal texts.
bool alphabeticallyBefore(std::string_view a, std::string_view b);

// Whether one slip of a letter turns one text into the other, A to Z
// counting as a to z: one letter changed, added, left out, or two
// neighbours swapped. Texts equal but for case are no slip, and neither is
// a blank or any other character that is no letter.
bool oneSlipApart(std::string_view a, std::string_view b);
