// Replays the seeds and every input a fuzzer has found through the same fuzzed operations, so a
// fault a fuzzer once found is caught by the normal tests. A broken check aborts the program.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzTargets.h"

namespace tidemark::fuzz {
namespace {

using Target = void (*)(const uint8_t*, size_t);

size_t ReplayFolder(const std::filesystem::path& folder, Target target) {
    size_t replayed = 0;
    if (!std::filesystem::is_directory(folder)) return replayed;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename() == "README") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        SCOPED_TRACE(entry.path().string());
        target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++replayed;
    }
    return replayed;
}

TEST(FuzzRegressionTest, SeedsAndFoundInputsPass) {
    struct Case {
        const char* name;
        Target target;
    };
    const Case cases[] = {
        {"schedule_reader", ScheduleReader},
        {"dates", Dates},
        {"daywheel", DaywheelPages},
        {"sheet_package", SheetPackage},
        {"xls_workbook", XlsWorkbook},
    };
    const std::filesystem::path root(TIDEMARK_FUZZ_DIR);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GT(ReplayFolder(root / "seeds" / c.name, c.target), 0u) << "every target has seeds";
        ReplayFolder(root / "regressions" / c.name, c.target);
    }
}

}  // namespace
}  // namespace tidemark::fuzz
