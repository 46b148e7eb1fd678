// Golden files: a produced text compared byte for byte with its committed, reviewed copy under
// tests/fixtures. Independent of the test framework, so GoogleTest and Qt Test programs share it.
#pragma once

#include <optional>
#include <string>

namespace vell::test {

/// Compares actual with tests/fixtures/<name>. Equal: nothing. Different or missing: the actual
/// text is written under the build tree and the result says where the two first differ and how to
/// diff them. With UPDATE_GOLDEN=1 in the environment the fixture is rewritten instead.
std::optional<std::string> GoldenDifference(const std::string& name, const std::string& actual);

/// A text with CR, LF and tabs made visible, for failure messages.
std::string Visible(const std::string& text);

}  // namespace vell::test
