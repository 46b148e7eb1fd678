/*
 * Compares a generated page with its fixture file byte for byte, or rewrites the fixture when the
 * UPDATE_GOLDEN variable is exactly "1". On a mismatch it writes the actual text under
 * TIDEMARK_GOLDEN_ACTUAL with the same name. It then fails with the first differing byte, its
 * line, and a window around it in each text.
 */
#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vell::testing {

namespace {
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps CR LF pairs, so line-ending differences count as mismatches.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    // Creating the parent directories lets the first write into an empty build tree succeed.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string Around(const std::string& text, size_t at) {
    // The window starts up to 60 bytes before the difference and spans 120 bytes. For example, a
    // difference at byte 100 shows bytes 40 to 159, and one at byte 10 starts at byte 0.
    const size_t from = at < 60 ? 0 : at - 60;
    return Visible(text.substr(from, 60 + 60)) + (from + 120 < text.size() ? "..." : "");
}

std::string WhereTheyDiffer(const std::string& expected, const std::string& actual) {
    // With both ranges given, mismatch stops at the shorter end, so if one text is a prefix of the
    // other, the difference sits at the shorter text's length.
    const auto [e, a] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const auto at = static_cast<size_t>(e - expected.begin());
    const auto line = 1 + std::count(expected.begin(), e, '\n');
    std::ostringstream out;
    out << "first difference at byte " << at << " (line " << line << "); sizes " << expected.size() << " expected, "
        << actual.size() << " actual\n  expected: " << Around(expected, at) << "\n  actual:   " << Around(actual, at);
    return out.str();
}
}  // namespace

std::string Visible(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else out += c;
    }
    return out;
}

void ExpectGolden(const std::string& name, const std::string& actual) {
    const fs::path golden = fs::path(TIDEMARK_FIXTURES) / "calendar" / name;
    const char* update = std::getenv("UPDATE_GOLDEN");
    // Any other value, or an unset variable, falls through to comparison; rewriting returns
    // without comparing.
    if (update != nullptr && std::string(update) == "1") {
        WriteFile(golden, actual);
        std::cout << "[ golden   ] rewrote " << golden << "\n";
        return;
    }
    // ASSERT_TRUE returns from this function, so a missing fixture is never read.
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing; run with UPDATE_GOLDEN=1 and review it";
    const std::string expected = ReadFile(golden);
    if (expected == actual) return;
    const fs::path written = fs::path(TIDEMARK_GOLDEN_ACTUAL) / name;
    WriteFile(written, actual);
    ADD_FAILURE() << name << " differs from its golden file\n"
                  << WhereTheyDiffer(expected, actual) << "\n  diff " << golden << " " << written;
}

}  // namespace vell::testing
