// VellDaywheel's properties: setters store their argument unchanged; the marking ones also set mbDirty.
#include "VellWebObjects/calendar/VellDaywheel.h"

#include "VellWebObjects/calendar/DayPageFormat.h"
#include "VellWebObjects/calendar/DaywheelCore.h"
#include "VellWebObjects/calendar/PageFileName.h"
#include "VellWebObjects/calendar/html5/LanguageTags.h"
#include "VellWebObjects/calendar/html5/PageLocale.h"
#include "VellWebObjects/calendar/html5/StyleSheet.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "VellWebObjects/schedule/ScheduleReader.h"
#include "errors/AutomationError.h"

namespace vell {

struct VellDaywheel::State {
    explicit State(MessageBoxService& service) : messages(service) {}

    template <typename T, typename V>
    void SetDirty(T& field, V&& value) {
        field = std::forward<V>(value);
        core.mbDirty = true;
    }

    MessageBoxService& messages;
    DaywheelCore core;  // creates the object's one collection
};

VellDaywheel::VellDaywheel(MessageBoxService& messages) : state_(std::make_unique<State>(messages)) {
    SetShadeColor("#CDEDFF");
    SetCalColor("#ffff80");
    SetHeadingBackgroundColor("#000080");
    SetHeadingTextColor("#FFFFFF");
    SetBackGroundColor("#FFFFFF");
    state_->core.mdtFirstDate = DateOnly(CurrentDateTime());
    state_->core.mdtLastDate = state_->core.mdtFirstDate;
    SetBackgroundURL("");
    SetAddBreaksBefore(true);
    SetAddBreaksAfter(true);
    state_->core.mbDirty = true;  // the first page always builds the month index
}

VellDaywheel::~VellDaywheel() = default;

void VellDaywheel::SetAddBreaksAfter(bool value) { state_->core.settings.addBreaksAfter = value; }
bool VellDaywheel::AddBreaksAfter() const { return state_->core.settings.addBreaksAfter; }
void VellDaywheel::SetAddBreaksBefore(bool value) { state_->core.settings.addBreaksBefore = value; }
bool VellDaywheel::AddBreaksBefore() const { return state_->core.settings.addBreaksBefore; }
void VellDaywheel::SetPostCalHTML(std::string value) { state_->core.settings.postCalHTML = std::move(value); }
const std::string& VellDaywheel::PostCalHTML() const { return state_->core.settings.postCalHTML; }
void VellDaywheel::SetPreCalHTML(std::string value) { state_->core.settings.preCalHTML = std::move(value); }
const std::string& VellDaywheel::PreCalHTML() const { return state_->core.settings.preCalHTML; }
DATE VellDaywheel::GetLastDateOnSpreadsheet() const { return state_->core.mdtLastDate; }
DATE VellDaywheel::GetFirstDateOnSpreadsheet() const { return state_->core.mdtFirstDate; }

void VellDaywheel::SetGenerationType(DATE value) { state_->SetDirty(state_->core.settings.generationType, value); }
DATE VellDaywheel::GenerationType() const { return state_->core.settings.generationType; }
void VellDaywheel::SetGenerationEndDate(DATE value) {
    state_->SetDirty(state_->core.settings.generationEndDate, value);
}
DATE VellDaywheel::GenerationEndDate() const { return state_->core.settings.generationEndDate; }
void VellDaywheel::SetGenerationStartDate(DATE value) {
    state_->SetDirty(state_->core.settings.generationStartDate, value);
}
DATE VellDaywheel::GenerationStartDate() const { return state_->core.settings.generationStartDate; }
void VellDaywheel::SetGenerateAllDays(bool value) { state_->SetDirty(state_->core.settings.generateAllDays, value); }
bool VellDaywheel::GenerateAllDays() const { return state_->core.settings.generateAllDays; }

void VellDaywheel::SetHTMLPrefix(std::string value) {
    state_->SetDirty(state_->core.settings.htmlPrefix, std::move(value));
}
const std::string& VellDaywheel::HTMLPrefix() const { return state_->core.settings.htmlPrefix; }
void VellDaywheel::SetHeadingTextColor(std::string value) {
    state_->SetDirty(state_->core.settings.headingTextColor, std::move(value));
}
const std::string& VellDaywheel::HeadingTextColor() const { return state_->core.settings.headingTextColor; }
void VellDaywheel::SetBackgroundURL(std::string value) {
    state_->SetDirty(state_->core.settings.backgroundURL, std::move(value));
}
const std::string& VellDaywheel::BackgroundURL() const { return state_->core.settings.backgroundURL; }
void VellDaywheel::SetBackGroundColor(std::string value) {
    state_->SetDirty(state_->core.settings.backGroundColor, std::move(value));
}
const std::string& VellDaywheel::BackGroundColor() const { return state_->core.settings.backGroundColor; }
void VellDaywheel::SetHeadingBackgroundColor(std::string value) {
    state_->SetDirty(state_->core.settings.headingBackgroundColor, std::move(value));
}
const std::string& VellDaywheel::HeadingBackgroundColor() const { return state_->core.settings.headingBackgroundColor; }
void VellDaywheel::SetCalColor(std::string value) {
    state_->SetDirty(state_->core.settings.calColor, std::move(value));
}
const std::string& VellDaywheel::CalColor() const { return state_->core.settings.calColor; }
void VellDaywheel::SetShadeColor(std::string value) {
    state_->SetDirty(state_->core.settings.shadeColor, std::move(value));
}
const std::string& VellDaywheel::ShadeColor() const { return state_->core.settings.shadeColor; }

void VellDaywheel::SetPageFormat(vell::PageFormat value) {
    if (!IsPageFormat(value)) throw AutomationError::InvalidProcedureCall();
    state_->SetDirty(state_->core.settings.pageFormat, value);
}
PageFormat VellDaywheel::PageFormat() const { return state_->core.settings.pageFormat; }
void VellDaywheel::SetLocale(std::string value) {
    if (const std::optional<std::string> fault = LanguageTagFault(value))
        throw AutomationError(errnum::InvalidProcedureCall, *fault);
    state_->SetDirty(state_->core.settings.locale, std::move(value));
}
const std::string& VellDaywheel::Locale() const { return state_->core.settings.locale; }
void VellDaywheel::SetFirstDayOfWeek(int32_t value) {
    if (value < 0 || value > 7) throw AutomationError::InvalidProcedureCall();
    state_->SetDirty(state_->core.settings.firstDayOfWeek, value);
}
int32_t VellDaywheel::FirstDayOfWeek() const { return state_->core.settings.firstDayOfWeek; }
void VellDaywheel::SetStyleSheet(std::string value) {
    state_->SetDirty(state_->core.settings.styleSheet, std::move(value));
}
const std::string& VellDaywheel::StyleSheet() const { return state_->core.settings.styleSheet; }
std::string VellDaywheel::StyleSheetFileName() const { return vell::StyleSheetFileName(state_->core.settings); }
void VellDaywheel::SetSiteTitle(std::string value) {
    state_->SetDirty(state_->core.settings.siteTitle, std::move(value));
}
const std::string& VellDaywheel::SiteTitle() const { return state_->core.settings.siteTitle; }
void VellDaywheel::SetUpcomingDays(int32_t value) {
    if (value < 1 || value > 366) throw AutomationError::InvalidProcedureCall();
    state_->SetDirty(state_->core.settings.upcomingDays, value);
}
int32_t VellDaywheel::UpcomingDays() const { return state_->core.settings.upcomingDays; }
void VellDaywheel::SetUpcomingFrom(DATE value) { state_->SetDirty(state_->core.settings.upcomingFrom, DateOnly(value)); }
DATE VellDaywheel::UpcomingFrom() const { return state_->core.settings.upcomingFrom; }
void VellDaywheel::SetFeedFileName(std::string value) {
    state_->SetDirty(state_->core.settings.feedFileName, std::move(value));
}
const std::string& VellDaywheel::FeedFileName() const { return state_->core.settings.feedFileName; }
void VellDaywheel::SetSiteUrl(std::string value) { state_->SetDirty(state_->core.settings.siteUrl, std::move(value)); }
const std::string& VellDaywheel::SiteUrl() const { return state_->core.settings.siteUrl; }
std::string VellDaywheel::StartPageFileName() const {
    return vell::StartPageFileName(state_->core.settings.htmlPrefix);
}
std::string VellDaywheel::GetStartPage() { return state_->core.GetStartPage(); }
void VellDaywheel::SetTimeZone(std::string value) { state_->SetDirty(state_->core.settings.timeZone, std::move(value)); }
const std::string& VellDaywheel::TimeZone() const { return state_->core.settings.timeZone; }
std::string VellDaywheel::PageFileName(const DATE& day) const { return state_->core.PageFileName(day); }
std::string VellDaywheel::StyleSheetText() const { return vell::StyleSheetText(state_->core.settings); }
void VellDaywheel::SetDateOrder(vell::DateOrder value) { state_->core.settings.scheduleFormat.dateOrder = value; }
vell::DateOrder VellDaywheel::DateOrder() const { return state_->core.settings.scheduleFormat.dateOrder; }
void VellDaywheel::SetFieldSeparator(vell::FieldSeparator value) {
    state_->core.settings.scheduleFormat.separator = value;
}
vell::FieldSeparator VellDaywheel::FieldSeparator() const { return state_->core.settings.scheduleFormat.separator; }
void VellDaywheel::SetHeaderLine(bool value) { state_->core.settings.scheduleFormat.headerLine = value; }
bool VellDaywheel::HeaderLine() const { return state_->core.settings.scheduleFormat.headerLine; }
void VellDaywheel::SetSheetName(std::string value) { state_->core.settings.scheduleFormat.sheet = std::move(value); }
const std::string& VellDaywheel::SheetName() const { return state_->core.settings.scheduleFormat.sheet; }

void VellDaywheel::SetSpreadsheetFileName(std::string value) {
    DaywheelCore& core = state_->core;
    state_->SetDirty(core.settings.spreadsheetFileName, std::move(value));
    // Appends to the collection; the reader shows its own problems and never throws.
    LoadSpreadsheet(core.settings.spreadsheetFileName, *core.collection, core.mdtFirstDate, core.mdtLastDate,
                    state_->messages, core.settings.scheduleFormat);
}
const std::string& VellDaywheel::SpreadsheetFileName() const { return state_->core.settings.spreadsheetFileName; }

std::shared_ptr<SchedObjectColl> VellDaywheel::ScheduleCollection() const { return state_->core.collection; }

std::string VellDaywheel::GetHTML(const DATE& dtShow) { return state_->core.GetHTML(dtShow); }
bool VellDaywheel::IsThereRefPage(const DATE& dtShow) { return state_->core.IsThereRefPage(dtShow); }

}  // namespace vell
