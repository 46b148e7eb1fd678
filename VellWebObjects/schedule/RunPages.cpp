#include "VellWebObjects/schedule/RunPages.h"

#include <algorithm>
#include <map>

#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/schedule/ScheduleCheck.h"
#include "VellWebObjects/schedule/ScheduleReader.h"

namespace vell {
namespace {

// Every message of a load ends it.
class CountedMessages final : public MessageBoxService {
public:
    void ShowMessage(const std::string&, const std::string&) override { ++count; }
    int count = 0;
};

template <typename LoadInto>
RunPages PagesOfLoad(LoadInto load) {
    SchedObjectColl items;
    DATE first = DateOnly(CurrentDateTime());  // as a fresh calendar holds them before its load
    DATE last = first;
    CountedMessages messages;
    load(items, first, last, messages);
    RunPages run{items.Count(), 0, messages.count > 0};
    // A run visits the days from the load's first date to its last, at most kRunDayLimit of them,
    // and writes a page for each day with an item; with none, it writes one page.
    const DATE end = std::min(DateOnly(last), LastVisitedDay(first));
    std::map<DATE, int> itemsOnDay;
    for (const auto& item : items) {
        const DATE day = DateOnly(item->DateStart());
        if (day >= DateOnly(first) && day <= end) ++itemsOnDay[day];
    }
    // A day past the classic page's limit fails the run, which then publishes nothing.
    const bool overflows = std::any_of(itemsOnDay.begin(), itemsOnDay.end(),
                                       [](const auto& day) { return day.second > kMostItemsOnADay; });
    run.pages = overflows ? 0 : itemsOnDay.empty() ? 1 : static_cast<int>(itemsOnDay.size());
    return run;
}

}  // namespace

RunPages RunPagesOfFile(const std::string& fileName, const ScheduleFormat& format) {
    return PagesOfLoad([&](SchedObjectColl& items, DATE& first, DATE& last, MessageBoxService& messages) {
        LoadSpreadsheet(fileName, items, first, last, messages, format);
    });
}

RunPages RunPagesOfBytes(std::string_view bytes, const ScheduleFormat& format) {
    return PagesOfLoad([&](SchedObjectColl& items, DATE& first, DATE& last, MessageBoxService& messages) {
        LoadScheduleBytes(bytes, "", items, first, last, messages, format);
    });
}

}  // namespace vell
