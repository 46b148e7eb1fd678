// A calendar object as a client sets it up: settings first, then a schedule file (written from
// fuzzed records into an in-memory file, so the reader sets the schedule's dates), items added
// directly, and a few day pages. Dates stay within a few years of a fuzzed day, with an
// occasional arbitrary serial, so that each input stays quick. The same days are then written
// again as html5 pages (taking no further input, so earlier inputs keep their meaning).
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "VellWebObjects/calendar/VellDaywheel.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "errors/AutomationError.h"

namespace tidemark::fuzz {

namespace {

vell::DATE FuzzedDate(FuzzedDataProvider& in, vell::DATE base) {
    if (in.ConsumeIntegralInRange(0, 31) == 0) return vell::DATE(in.ConsumeFloatingPoint<double>());
    const double time = in.ConsumeIntegralInRange(0, 24 * 60) / (24.0 * 60.0);
    return vell::DATE(vell::AddDays(base, in.ConsumeIntegralInRange(-800, 800)).Serial() + time);
}

void SetFuzzedSettings(FuzzedDataProvider& in, vell::VellDaywheel& wheel, vell::DATE base) {
    wheel.Set("HTMLPrefix", in.ConsumeRandomLengthString(24));
    wheel.Set("HeadingTextColor", in.ConsumeRandomLengthString(16));
    wheel.Set("HeadingBackgroundColor", in.ConsumeRandomLengthString(16));
    wheel.Set("BackGroundColor", in.ConsumeRandomLengthString(16));
    wheel.Set("BackgroundURL", in.ConsumeRandomLengthString(32));
    wheel.Set("CalColor", in.ConsumeRandomLengthString(16));
    wheel.Set("ShadeColor", in.ConsumeRandomLengthString(16));
    wheel.Set("PreCalHTML", in.ConsumeRandomLengthString(128));
    wheel.Set("PostCalHTML", in.ConsumeRandomLengthString(128));
    wheel.Set("AddBreaksBefore", in.ConsumeBool());
    wheel.Set("AddBreaksAfter", in.ConsumeBool());
    wheel.Set("GenerateAllDays", in.ConsumeBool());
    const int kind = in.ConsumeIntegralInRange(0, 4);  // 4: any serial at all
    wheel.Set("GenerationType", vell::DATE(kind < 4 ? kind : in.ConsumeFloatingPoint<double>()));
    wheel.Set("GenerationStartDate", FuzzedDate(in, base));
    wheel.Set("GenerationEndDate", FuzzedDate(in, base));
}

std::string FuzzedScheduleFile(FuzzedDataProvider& in, vell::DATE base) {
    std::string csv;
    for (int n = in.ConsumeIntegralInRange(0, 24); n > 0; --n) {
        const vell::DATE start = vell::AddDays(base, in.ConsumeIntegralInRange(-400, 400));
        csv += vell::FormatDate(start, "mm/dd/yyyy") + "," + std::to_string(in.ConsumeIntegralInRange(0, 23)) + ":00," +
               std::to_string(in.ConsumeIntegralInRange(0, 23)) + ":30,\"";
        for (const char c : in.ConsumeRandomLengthString(80)) csv += c == '"' ? std::string("\"\"") : std::string(1, c);
        csv += "\"\r\n";
    }
    return csv;
}

// The reader takes a file name: an in-memory file is a regular file under /proc/self/fd.
void LoadScheduleFile(vell::VellDaywheel& wheel, const std::string& csv) {
    const int fd = ::memfd_create("schedule", MFD_CLOEXEC);
    Check(fd >= 0, "an in-memory file");
    Check(::write(fd, csv.data(), csv.size()) == static_cast<ssize_t>(csv.size()), "the schedule written");
    wheel.Set("SpreadsheetFileName", "/proc/self/fd/" + std::to_string(fd));
    ::close(fd);
}

/// The days' html5 pages, with CSS colours (fuzzed colour texts are mostly refused by this format).
void WriteHtml5Pages(vell::VellDaywheel& wheel, const std::vector<vell::DATE>& days) {
    wheel.Set("PageFormat", vell::PageFormat::Html5);
    for (const char* colour : {"HeadingTextColor", "HeadingBackgroundColor", "BackGroundColor", "CalColor", "ShadeColor"})
        wheel.Set(colour, "#abc");
    for (const vell::DATE day : days) {
        try {
            const std::string page = wheel.GetHTML(day);
            Check(page.starts_with("<!DOCTYPE html>\n"), "an html5 page starts with its doctype");
        } catch (const vell::AutomationError&) {
        }
    }
}

}  // namespace

void DaywheelPages(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const vell::DATE base(36234.0 + in.ConsumeIntegralInRange(-36500, 36500));
    vell::SilentMessages messages;
    vell::VellDaywheel wheel(messages);
    SetFuzzedSettings(in, wheel, base);
    LoadScheduleFile(wheel, FuzzedScheduleFile(in, base));
    for (int n = in.ConsumeIntegralInRange(0, 4); n > 0; --n) {
        const vell::DATE start = FuzzedDate(in, base);
        wheel.ScheduleCollection()->Add(start, FuzzedDate(in, base), in.ConsumeRandomLengthString(64));
    }
    std::vector<vell::DATE> days;
    for (int n = in.ConsumeIntegralInRange(1, 3); n > 0; --n) {
        const vell::DATE day = FuzzedDate(in, base);
        days.push_back(day);
        try {
            (void)wheel.IsThereRefPage(day);
            const std::string page = wheel.GetHTML(day);
            Check(!page.empty(), "a page has text");
        } catch (const vell::AutomationError&) {
            // Overflow past the 16-bit limits is the calendar's own answer.
        }
    }
    WriteHtml5Pages(wheel, days);
}

}  // namespace tidemark::fuzz
