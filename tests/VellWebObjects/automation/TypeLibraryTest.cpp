// The type library as a client's tools read it: identities, version information, the enumeration
// and every interface's members in function-table order, with dispids and help strings. The
// reviewed read-out is the golden file tests/fixtures/automation/VellWebObjects.idl.
#include <gtest/gtest.h>

#include "VellWebObjects/automation/TypeLibrary.h"
#include "tests/support/ExpectGolden.h"

namespace vell::test {
namespace {

TEST(AutomationTypeLibrary, ReadOutMatchesTheReviewedText) {
    ExpectGolden("automation/VellWebObjects.idl", automation::TypeLibraryText(automation::TheTypeLibrary()));
}

}  // namespace
}  // namespace vell::test
