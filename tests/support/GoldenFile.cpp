/*
 * Compares produced text with a fixture under TIDEMARK_FIXTURES, returning nothing when they match
 * and a message otherwise. On a mismatch or a missing fixture, the actual text is written under
 * TIDEMARK_GOLDEN_ACTUAL with the same name so the two files can be diffed. The message gives the
 * first differing byte, its line and about 120 visible characters around it in each text. With
 * UPDATE_GOLDEN set to exactly "1", the fixture is overwritten and the comparison passes.
 */
#include "tests/support/GoldenFile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace vell::test {

namespace {
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps line endings byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    // Names may contain folders, so missing parents are created first.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string Around(const std::string& text, size_t at) {
    // The window starts 60 bytes before the difference, or at 0: for a difference at byte 100 it
    // shows bytes 40 to 159.
    const size_t from = at < 60 ? 0 : at - 60;
    // Clamping the start keeps substr from throwing when this text ends before the window starts;
    // "..." marks text beyond the window.
    return Visible(text.substr(std::min(from, text.size()), 60 + 60)) + (from + 120 < text.size() ? "..." : "");
}

std::string WhereTheyDiffer(const std::string& expected, const std::string& actual) {
    // When one text is a prefix of the other, the difference is at the end of the shorter one.
    const auto [e, a] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const auto at = static_cast<size_t>(e - expected.begin());
    // The line number is 1-based and counted in the expected text.
    const auto line = 1 + std::count(expected.begin(), e, '\n');
    std::ostringstream out;
    out << "first difference at byte " << at << " (line " << line << "); sizes " << expected.size() << " expected, "
        << actual.size() << " actual\n  expected: " << Around(expected, at) << "\n  actual:   " << Around(actual, at);
    return out.str();
}

bool UpdateRequested() {
    const char* update = std::getenv("UPDATE_GOLDEN");
    // Only the exact value "1" requests a rewrite.
    return update != nullptr && std::string(update) == "1";
}
}  // namespace

std::string Visible(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

std::optional<std::string> GoldenDifference(const std::string& name, const std::string& actual) {
    const fs::path golden = fs::path(TIDEMARK_FIXTURES) / name;
    if (UpdateRequested()) {
        WriteFile(golden, actual);
        std::cout << "[ golden   ] rewrote " << golden << "\n";
        return std::nullopt;
    }
    const bool present = fs::exists(golden);
    const std::string expected = present ? ReadFile(golden) : std::string();
    // A missing fixture never matches, even when the actual text is empty.
    if (present && expected == actual) return std::nullopt;
    const fs::path written = fs::path(TIDEMARK_GOLDEN_ACTUAL) / name;
    WriteFile(written, actual);
    if (!present)
        return golden.string() + " is missing; run with UPDATE_GOLDEN=1 and review it (actual text in " +
               written.string() + ")";
    return name + " differs from its golden file\n" + WhereTheyDiffer(expected, actual) + "\n  diff " +
           golden.string() + " " + written.string();
}

}  // namespace vell::test
