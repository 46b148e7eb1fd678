// Loading and checking the largest schedule the record counter allows: 32,767 records, one per line.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/schedule/ScheduleCheck.h"
#include "VellWebObjects/schedule/ScheduleReader.h"
#include "benchmarks/schedule/GeneratedSchedule.h"

namespace {

using namespace vell;
using vell::bench::GeneratedSchedule;
using vell::bench::kRecords;

class SilentMessages : public MessageBoxService {
public:
    void ShowMessage(const std::string& text, const std::string&) override { last = text; }
    std::string last;
};

void BM_LoadSpreadsheet32767Records(benchmark::State& state) {
    const GeneratedSchedule file;
    for (auto _ : state) {
        SchedObjectColl items;
        DATE first, last;
        SilentMessages messages;
        LoadSpreadsheet(file.Path(), items, first, last, messages);
        if (items.Count() != kRecords || !messages.last.empty()) {
            state.SkipWithError(("load failed: " + messages.last).c_str());
            break;
        }
        benchmark::DoNotOptimize(items.Count());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(file.Path())));
}
BENCHMARK(BM_LoadSpreadsheet32767Records)->Unit(benchmark::kMillisecond);

// The check the desktop program runs while its window waits: a clean file, and one whose every record
// is a finding.
void BM_CheckSchedule32767Records(benchmark::State& state) {
    const bool clean = state.range(0) != 0;
    const GeneratedSchedule file(clean);
    size_t findings = 0;
    for (auto _ : state) findings = CheckScheduleFile(file.Path(), {}).findings.size();
    state.counters["findings"] = static_cast<double>(findings);
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_CheckSchedule32767Records)->ArgName("clean")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
