// ExpectGolden: the golden-file comparison as a GoogleTest expectation.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/GoldenFile.h"

namespace vell::test {

inline void ExpectGolden(const std::string& name, const std::string& actual) {
    if (const auto difference = GoldenDifference(name, actual)) ADD_FAILURE() << *difference;
}

}  // namespace vell::test
