/*
 * Prints the failed check's text to standard error, then aborts the process.
 */
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"

namespace tidemark::fuzz {

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace tidemark::fuzz
