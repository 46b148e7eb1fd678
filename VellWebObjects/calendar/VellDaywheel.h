// VellDaywheel: the calendar object; holds a calendar's settings and schedule and writes day pages.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "VellWebObjects/calendar/GenerateOptions.h"
#include "VellWebObjects/calendar/PageFormat.h"
#include "VellWebObjects/calendar/SettingsTable.h"
#include "VellWebObjects/dates/Date.h"
#include "VellWebObjects/schedule/LoadProblem.h"
#include "VellWebObjects/schedule/MessageBoxService.h"
#include "VellWebObjects/schedule/SchedObjectColl.h"
#include "VellWebObjects/schedule/ScheduleFormat.h"
#include "VellWebObjects/schedule/ScheduleItem.h"

namespace vell {

class VellDaywheel {
public:
    /// messages receives the schedule reader's notices; it must outlive the object.
    explicit VellDaywheel(MessageBoxService& messages);
    ~VellDaywheel();
    VellDaywheel(const VellDaywheel&) = delete;
    VellDaywheel& operator=(const VellDaywheel&) = delete;

    /// Takes a value for the setting of the row (SettingsTable.h): checked (CheckSetting), stored,
    /// then as the row says the next page rebuilds the month index, or the schedule file is read
    /// (appending its items; problems are shown and recorded, never thrown).
    void Set(const SettingRow& row, NamedValue value);
    /// The same by name, in any case; a name no row has throws error 438.
    void Set(std::string_view name, NamedValue value);
    template <typename E>
        requires std::is_enum_v<E>
    void Set(std::string_view name, E value) {
        Set(name, NamedValue(static_cast<int32_t>(value)));
    }
    /// The value of the setting named; error 438 for a name no row has.
    NamedValue Get(std::string_view name) const;
    /// Every setting at once: each value is checked first, and nothing is taken when one is
    /// refused; then they are stored and the schedule file is read, last.
    void Configure(const CalendarSettings& settings);
    const CalendarSettings& Settings() const;

    DATE GetLastDateOnSpreadsheet() const;
    DATE GetFirstDateOnSpreadsheet() const;
    /// The style sheet name in effect: StyleSheet, or the prefix followed by "tidemark.css".
    std::string StyleSheetFileName() const;
    /// The html5 start page's file name: HTMLPrefix() followed by "index.html".
    std::string StartPageFileName() const;
    /// The html5 start page. Throws error 5 for the classic format, which has none.
    std::string GetStartPage();
    /// The html5 style sheet, with the colour properties in it, written once per run beside the pages.
    /// Throws error 5 when a colour property is not a CSS colour.
    std::string StyleSheetText() const;
    /// The object's one collection, shared with the caller.
    std::shared_ptr<SchedObjectColl> ScheduleCollection() const;
    /// The collection's items as values, in collection order.
    std::vector<ScheduleItem> ScheduleItems() const;
    /// The problems that ended its loads of the schedule, oldest first (the same texts its message
    /// boxes showed); empty when every load read the whole file.
    const std::vector<LoadProblem>& LoadProblems() const;
    /// The feed of every item the calendar read (SiteFeedText). Throws error 5 for an unknown zone.
    std::string FeedText() const;
    /// For pages in a language ICU knows but the format has no words in, the note that names it
    /// (English words stand in); empty otherwise.
    std::string WordsNote() const;

    /// The page of the day of dtShow. Throws AutomationError 6 "Overflow" past the 16-bit limits.
    std::string GetHTML(const DATE& dtShow);
    /// The file name of the day's page: HTMLPrefix(), the day as yyyymmdd, ".htm".
    std::string PageFileName(const DATE& day) const;
    /// Whether the day dtShow has a page of its own.
    bool IsThereRefPage(const DATE& dtShow);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vell
