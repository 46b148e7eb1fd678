// The table of page formats: each PageFormat value with the writer that makes its pages.
#include "VellWebObjects/calendar/DayPageFormat.h"

#include <algorithm>
#include <iterator>

#include "VellWebObjects/calendar/classic/ClassicPages.h"
#include "VellWebObjects/calendar/html5/Html5Pages.h"
#include "errors/AutomationError.h"

namespace vell {
namespace {

// Each format gets its own instantiation, a plain function pointer that the table can hold in
// constant data.
template <typename Format>
std::unique_ptr<DayPageFormat> Make() {
    return std::make_unique<Format>();
}

struct FormatEntry {
    PageFormat value;
    std::unique_ptr<DayPageFormat> (*make)();
};

// The only list of formats: IsPageFormat and MakeDayPageFormat both search it, so a format added
// here is accepted and built at once.
constexpr FormatEntry kFormats[] = {
    {PageFormat::Classic, &Make<ClassicPages>},
    {PageFormat::Html5, &Make<Html5Pages>},
};

const FormatEntry* Find(PageFormat value) noexcept {
    const auto found = std::ranges::find(kFormats, value, &FormatEntry::value);
    return found == std::end(kFormats) ? nullptr : found;
}

}  // namespace

// The default for formats without a start page, so GetStartPage fails with this error instead of
// writing a page.
std::string DayPageFormat::StartPage(DaywheelCore&) { throw AutomationError::InvalidProcedureCall(); }

bool IsPageFormat(PageFormat value) noexcept { return Find(value) != nullptr; }

std::unique_ptr<DayPageFormat> MakeDayPageFormat(PageFormat value) {
    const FormatEntry* entry = Find(value);
    // An unlisted value throws rather than returning a null writer.
    if (!entry) throw AutomationError::InvalidProcedureCall();
    return entry->make();
}

}  // namespace vell
