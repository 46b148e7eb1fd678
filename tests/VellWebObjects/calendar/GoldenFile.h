// Golden files: compare a page with its committed expected file, byte for byte.
#pragma once

#include <string>

namespace vell::testing {

/// Compares actual with tests/fixtures/calendar/<name>. On a mismatch the actual text is written to
/// the build tree and the failure shows the first differing place. With UPDATE_GOLDEN=1 in the
/// environment the fixture is rewritten instead.
void ExpectGolden(const std::string& name, const std::string& actual);

/// A text with CR, LF and tabs made visible, for failure messages.
std::string Visible(const std::string& text);

}  // namespace vell::testing
