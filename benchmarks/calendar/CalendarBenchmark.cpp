// GetHTML per page over a ten-year range: one item per month against 32,767 items, with and without
// pages for all days, in each page format. The per-page cost should not grow with the schedule
// beyond the day's own rows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "VellWebObjects/calendar/VellDaywheel.h"

namespace {

using namespace std::chrono;
using vell::DATE;

const DATE kFirst = DATE::FromCivil(year{2000} / January / 1);
const DATE kLast = DATE::FromCivil(year{2009} / December / 31);

void FillOnePerMonth(vell::SchedObjectColl& items) {
    for (year_month m = year{2000} / January; m <= year{2009} / December; m += months{1}) {
        const DATE start = DATE::FromCivil(m / 15, 9 * 3600);
        items.Add(start, DATE::FromCivil(m / 15, 10 * 3600), "Monthly review of the schedule");
    }
}

// 32,767 items in start order, spread evenly over the range (about nine a day).
void FillFull(vell::SchedObjectColl& items) {
    constexpr int kItems = 32767;
    const int32_t firstDay = kFirst.DayNumber();
    const int32_t days = kLast.DayNumber() - firstDay + 1;
    for (int i = 0; i < kItems; ++i) {
        const auto slot = static_cast<int64_t>(i) * days * 86400 / kItems;
        const DATE start = DATE::FromDayNumber(firstDay + static_cast<int32_t>(slot / 86400),
                                               static_cast<int32_t>(slot % 86400 / 60 * 60));
        items.Add(start, start, "Scheduled item number " + std::to_string(i));
    }
}

void PagePerIteration(benchmark::State& state, bool full) {
    vell::SilentMessages messages;
    vell::VellDaywheel calendar(messages);
    calendar.Set("GenerationType", DATE{vell::USER_RANGE});
    calendar.Set("GenerationStartDate", kFirst);
    calendar.Set("GenerationEndDate", kLast);
    calendar.Set("GenerateAllDays", state.range(0) != 0);
    calendar.Set("PageFormat", static_cast<vell::PageFormat>(state.range(1)));
    full ? FillFull(*calendar.ScheduleCollection()) : FillOnePerMonth(*calendar.ScheduleCollection());
    std::vector<DATE> pageDays;  // the days a generation run writes
    for (int32_t d = kFirst.DayNumber(); d <= kLast.DayNumber(); ++d)
        if (calendar.IsThereRefPage(DATE::FromDayNumber(d))) pageDays.push_back(DATE::FromDayNumber(d));
    benchmark::DoNotOptimize(calendar.GetHTML(pageDays.front()));  // builds the month index once
    size_t next = 0;
    int64_t bytes = 0;
    for (auto _ : state) {
        const std::string page = calendar.GetHTML(pageDays[next]);
        bytes += static_cast<int64_t>(page.size());
        next = (next + 1) % pageDays.size();
    }
    state.counters["pages"] = static_cast<double>(pageDays.size());
    state.counters["bytes/page"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

void BM_GetHTML_OneItemPerMonth(benchmark::State& state) { PagePerIteration(state, false); }
void BM_GetHTML_32767Items(benchmark::State& state) { PagePerIteration(state, true); }

// Time per iteration is ns/page. Arguments: GenerateAllDays (1 on, 0 off), PageFormat (0 classic, 1 html5).
BENCHMARK(BM_GetHTML_OneItemPerMonth)
    ->ArgNames({"all_days", "format"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Unit(benchmark::kNanosecond);
BENCHMARK(BM_GetHTML_32767Items)
    ->ArgNames({"all_days", "format"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Unit(benchmark::kNanosecond);

}  // namespace
