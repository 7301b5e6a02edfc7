#pragma once

#include "AnswerLists.h"

struct NameSet;

// The order of a name set's names in the answer lists: its language's
// collation, so that "Étain" stands among the E's; the program's own order
// (A to Z folded, then bytes) for the English names (set nullptr) and the
// English sets.
TextOrder nameOrder(const NameSet *set);
