#pragma once

#include <cstdio>
#include <cstdlib>

// Ends the run when 'condition' does not hold, naming the broken promise;
// libFuzzer then keeps the input as a crash, and the replay test fails on it.
inline void fuzzCheck(bool condition, const char *promise)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", promise);
    std::abort();
}
