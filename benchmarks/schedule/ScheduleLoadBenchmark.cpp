// Loading the largest schedule the record counter allows: 32,767 records, one per line.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/schedule/ScheduleReader.h"

namespace {

using namespace vell;

constexpr int kRecords = 32767;

class SilentMessages : public MessageBoxService {
public:
    void ShowMessage(const std::string& text, const std::string&) override { last = text; }
    std::string last;
};

/// A temporary schedule file, removed when the benchmark ends.
class GeneratedSchedule {
public:
    GeneratedSchedule()
        : path_(std::filesystem::temp_directory_path() /
                ("tidemark_schedule_bench_" + std::to_string(::getpid()) + ".csv")) {
        std::ofstream out(path_, std::ios::binary);
        const DATE firstDay{36526.0};         // 1 January 2000
        for (int i = 0; i < kRecords; ++i) {  // ten items a day, 08:00 to 17:00, ends on the 12-hour clock
            const int hour = 8 + i % 10;
            out << FormatDate(AddDays(firstDay, i / 10), "mm/dd/yyyy") << "," << hour << ":00,"
                << (hour > 12 ? hour - 12 : hour) << ":45 " << (hour < 12 ? "AM" : "PM") << ",\"Item " << i << ", room "
                << i % 7 << "\"\r\n";
        }
    }
    GeneratedSchedule(const GeneratedSchedule&) = delete;
    GeneratedSchedule& operator=(const GeneratedSchedule&) = delete;
    ~GeneratedSchedule() { std::filesystem::remove(path_); }

    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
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

}  // namespace
