/*
 * Decides whether a calendar takes a value for a setting row, before anything is stored. The
 * value's type must match the row's. Text values then meet the row's language-tag, time-zone or
 * web-address rule, and numbers meet its range or choice rule. Refusals throw AutomationError,
 * with a description where the rule has more to say.
 */
#include "VellWebObjects/calendar/SettingChecks.h"

#include "VellWebObjects/calendar/WebAddress.h"
#include "VellWebObjects/calendar/feed/IcsCalendar.h"
#include "VellWebObjects/calendar/html5/LanguageTags.h"
#include "errors/AutomationError.h"

namespace vell {
namespace {

AutomationError Refused(const std::string& why) { return AutomationError(errnum::InvalidProcedureCall, why); }

// Rules Any, Range and Choice have nothing to check in text. Empty text passes the time-zone and
// web-address rules but still goes through LanguageTagFault.
void CheckText(const SettingRow& row, const std::string& text) {
    switch (row.rule) {
        case SettingRule::LanguageTag:
            if (const std::optional<std::string> fault = LanguageTagFault(text)) throw Refused(*fault);
            return;
        case SettingRule::TimeZone:
            if (!text.empty() && !IsKnownTimeZone(text)) throw Refused("Unknown time zone: " + text);
            return;
        case SettingRule::WebAddress:
            if (!text.empty() && !IsWebAddress(text))
                throw Refused(std::string(row.name) + " is " + std::string(kNotAWebAddress) + ": " + text);
            return;
        default: return;
    }
}

// Both bounds are inclusive: for UpcomingDays (1 to 366), 0 and 367 are refused and 1 and 366 are
// taken.
void CheckNumber(const SettingRow& row, int32_t number) {
    const bool refused = (row.rule == SettingRule::Range && (number < row.min || number > row.max)) ||
                         (row.rule == SettingRule::Choice && !row.allows(number));
    if (refused) throw AutomationError::InvalidProcedureCall();
}

}  // namespace

// The type is checked first, so each get_if below sees the row's own type. Boolean and date values
// have no further rule.
void CheckSetting(const SettingRow& row, const NamedValue& value) {
    if (TypeOfValue(value) != row.type) throw AutomationError(errnum::TypeMismatch, "Type mismatch");
    if (const auto* text = std::get_if<std::string>(&value)) CheckText(row, *text);
    if (const auto* number = std::get_if<int32_t>(&value)) CheckNumber(row, *number);
}

}  // namespace vell
