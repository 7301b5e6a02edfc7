#pragma once

#include <string_view>

// Case rules for comparing answers. Only the letters A to Z fold; every other
// byte must match exactly.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Alphabetical order as the answer lists show it: letters compared without
// regard to case, exact bytes deciding between otherwise equal texts.
bool alphabeticallyBefore(std::string_view a, std::string_view b);
