// VellDaywheel: its settings go through the settings table; its pages through DaywheelCore.
#include "VellWebObjects/calendar/VellDaywheel.h"

#include "VellWebObjects/calendar/DayPageFormat.h"
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/PageFileName.h"
#include "VellWebObjects/calendar/SettingChecks.h"
#include "VellWebObjects/calendar/feed/SiteFeed.h"
#include "VellWebObjects/calendar/html5/LanguageTags.h"
#include "VellWebObjects/calendar/html5/PageLocale.h"
#include "VellWebObjects/calendar/html5/StyleSheet.h"
#include "VellWebObjects/calendar/html5/Words.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/schedule/ScheduleReader.h"
#include "errors/AutomationError.h"

namespace vell {

namespace {

// The name is matched without regard to case, so Get and Set by name share one lookup and one
// error for a name no row has.
const SettingRow& RowNamed(std::string_view name) {
    if (const SettingRow* row = FindSetting(name)) return *row;
    throw AutomationError(errnum::NotSupported,
                          "Object doesn't support this property or method: " + std::string(name));
}

}  // namespace

// Holds the page core and a reference to the message service, which must outlive the object. It
// also keeps the problems from schedule loads, at most one per load, kept across loads.
struct VellDaywheel::State {
    explicit State(MessageBoxService& service) : messages(service) {}

    /// Appends the file's items to the collection; the reader shows its own problems and never
    /// throws, and the problem that ended the load is kept.
    void LoadSchedule() {
        std::optional<LoadProblem> problem =
            LoadSpreadsheet(core.settings.spreadsheetFileName, *core.collection, core.mdtFirstDate,
                            core.mdtLastDate, messages, core.settings.scheduleFormat);
        if (problem) problems.push_back(std::move(*problem));
    }

    MessageBoxService& messages;
    DaywheelCore core;  // creates the object's one collection
    std::vector<LoadProblem> problems;
};

// Before any schedule is loaded, the first and last dates are both today's date without its time.
VellDaywheel::VellDaywheel(MessageBoxService& messages) : state_(std::make_unique<State>(messages)) {
    state_->core.mdtFirstDate = DateOnly(CurrentDateTime());
    state_->core.mdtLastDate = state_->core.mdtFirstDate;
}

VellDaywheel::~VellDaywheel() = default;

// The check runs before the store, so a refused value leaves the settings unchanged. Any effect
// marks the core dirty. A schedule load runs after the store, so it reads the file name just set.
void VellDaywheel::Set(const SettingRow& row, NamedValue value) {
    CheckSetting(row, value);
    DaywheelCore& core = state_->core;
    row.set(core.settings, value);
    if (row.effect != SettingEffect::None) core.mbDirty = true;
    if (row.effect == SettingEffect::LoadsSchedule) state_->LoadSchedule();
}

void VellDaywheel::Set(std::string_view name, NamedValue value) { Set(RowNamed(name), std::move(value)); }

// The row's getter returns enumerations as their numbers.
NamedValue VellDaywheel::Get(std::string_view name) const { return RowNamed(name).get(state_->core.settings); }

// Every row of the new settings is checked before any is taken, so one refused value keeps the old
// settings whole. The schedule is then loaded last, whether or not the file name changed.
void VellDaywheel::Configure(const CalendarSettings& settings) {
    for (const SettingRow& row : kCalendarSettings) CheckSetting(row, row.get(settings));
    state_->core.settings = settings;
    state_->core.mbDirty = true;
    state_->LoadSchedule();
}

const CalendarSettings& VellDaywheel::Settings() const { return state_->core.settings; }

DATE VellDaywheel::GetLastDateOnSpreadsheet() const { return state_->core.mdtLastDate; }
DATE VellDaywheel::GetFirstDateOnSpreadsheet() const { return state_->core.mdtFirstDate; }
std::string VellDaywheel::StyleSheetFileName() const { return vell::StyleSheetFileName(state_->core.settings); }
std::string VellDaywheel::StartPageFileName() const {
    return vell::StartPageFileName(state_->core.settings.htmlPrefix);
}
std::string VellDaywheel::GetStartPage() { return state_->core.GetStartPage(); }
std::string VellDaywheel::PageFileName(const DATE& day) const { return state_->core.PageFileName(day); }
std::string VellDaywheel::StyleSheetText() const { return vell::StyleSheetText(state_->core.settings); }
std::shared_ptr<SchedObjectColl> VellDaywheel::ScheduleCollection() const { return state_->core.collection; }
const std::vector<LoadProblem>& VellDaywheel::LoadProblems() const { return state_->problems; }

// Copies each item's start, end and description in collection order, with room reserved from
// Count().
std::vector<ScheduleItem> VellDaywheel::ScheduleItems() const {
    const SchedObjectColl& collection = *state_->core.collection;
    std::vector<ScheduleItem> items;
    items.reserve(static_cast<size_t>(collection.Count()));
    for (const SchedObjectColl::ItemPtr& item : collection)
        items.push_back({item->DateStart(), item->DateEnd(), item->Description()});
    return items;
}

// The feed is built from those copies and the current settings.
std::string VellDaywheel::FeedText() const { return SiteFeedText(ScheduleItems(), state_->core.settings); }

// Empty for formats that are not localised, and empty when MissingWordsNote has nothing for the
// locale.
std::string VellDaywheel::WordsNote() const {
    const CalendarSettings& settings = state_->core.settings;
    if (!TraitsOf(settings.pageFormat).localised) return {};
    return MissingWordsNote(settings.locale).value_or(std::string());
}

std::string VellDaywheel::GetHTML(const DATE& dtShow) { return state_->core.GetHTML(dtShow); }
bool VellDaywheel::IsThereRefPage(const DATE& dtShow) { return state_->core.IsThereRefPage(dtShow); }

}  // namespace vell
