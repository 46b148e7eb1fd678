// Loading the largest schedule the record counter allows, 32,767 records, from a workbook of each
// kind. The workbooks are written once, at start, by the script that writes the test fixtures.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "VellWebObjects/schedule/ScheduleReader.h"

namespace {

using namespace vell;

constexpr int kRecords = 32767;

class SilentMessages : public MessageBoxService {
public:
    void ShowMessage(const std::string& text, const std::string&) override { last = text; }
    std::string last;
};

/// The generated workbooks, removed when the benchmarks end.
class GeneratedWorkbooks {
public:
    GeneratedWorkbooks()
        : folder_(std::filesystem::temp_directory_path() / ("tidemark_sheet_bench_" + std::to_string(::getpid()))) {
        const std::string command = "/usr/bin/python3 " TIDEMARK_SCRIPTS "/make-spreadsheet-fixtures.py --rows " +
                                    std::to_string(kRecords) + " '" + folder_.string() + "'";
        written_ = std::system(command.c_str()) == 0;
    }
    GeneratedWorkbooks(const GeneratedWorkbooks&) = delete;
    GeneratedWorkbooks& operator=(const GeneratedWorkbooks&) = delete;
    ~GeneratedWorkbooks() { std::filesystem::remove_all(folder_); }

    bool Written() const { return written_; }
    std::string Path(const std::string& extension) const { return (folder_ / ("schedule." + extension)).string(); }

private:
    std::filesystem::path folder_;
    bool written_ = false;
};

const GeneratedWorkbooks& Workbooks() {
    static const GeneratedWorkbooks workbooks;
    return workbooks;
}

void LoadWorkbook(benchmark::State& state, const std::string& extension) {
    if (!Workbooks().Written()) {
        state.SkipWithError("the workbooks could not be written (python3-openpyxl missing?)");
        return;
    }
    const std::string path = Workbooks().Path(extension);
    for (auto _ : state) {
        SchedObjectColl items;
        DATE first, last;
        SilentMessages messages;
        LoadSpreadsheet(path, items, first, last, messages);
        if (items.Count() != kRecords || !messages.last.empty()) {
            state.SkipWithError(("load failed: " + messages.last).c_str());
            break;
        }
        benchmark::DoNotOptimize(items.Count());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}

BENCHMARK_CAPTURE(LoadWorkbook, xlsx, std::string("xlsx"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadWorkbook, ods, std::string("ods"))->Unit(benchmark::kMillisecond);
// The .xls is read in a child process, whose CPU time this process's clock does not see.
BENCHMARK_CAPTURE(LoadWorkbook, xls, std::string("xls"))->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
