// Words: the html5 format's own few words in a page's language, from the catalogs in words/ (ICU
// resource bundles compiled into the library), with ICU's own word where CLDR has one ("today").
// A language without a catalog gets the English words.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vell {

struct Words {
    std::string_view language;        // the catalog's language tag ("de", "zh-Hans"); "en" when English stands in
    std::string_view time;            // column heading of the item times
    std::string_view item;            // column heading of the descriptions
    std::string_view schedule;        // caption of the items table
    std::string_view noItems;         // the sentence of a day without items
    std::string_view days;            // name of the month grid's navigation
    std::string_view months;          // heading of the month list
    std::string_view pages;           // name of the navigation to the previous and next pages
    std::string_view previous;        // before the previous page's date
    std::string_view next;            // before the next page's date
    std::string_view title;           // the site title when none is set
    std::string_view footer;          // the footer when the user gives none
    std::string_view allDay;          // in place of the times of an item without any
    std::string_view addToCalendar;   // the link that downloads one item as an event
    std::string_view today;           // the link to today's page (ICU's word)
    std::string_view comingEvents;    // heading of the start page's list
    std::string_view noComingEvents;  // the start page without coming items
    std::string_view startPage;       // the link to the start page
    std::string_view subscribe;       // the link to the calendar feed
    std::string_view previousMonth;   // the month grid's link to the month before
    std::string_view nextMonth;       // the month grid's link to the month after
    std::string_view location;        // names an item's place (its Location column) for screen readers
    std::string_view category;        // names an item's category label for screen readers
    std::string_view details;         // the link to an item's own page (its Link column)
};

/// The words for a language tag ("de", "de-AT", "zh-Hans-CN"), along its fallback chain (de-AT,
/// de, English). Made once per tag and kept: the reference stays valid. Throws AutomationError 5
/// for a text that is not a language tag.
const Words& WordsFor(std::string_view languageTag);

/// For a language ICU knows but no catalog holds (fa-IR): one line naming it, for a run's notes.
std::optional<std::string> MissingWordsNote(std::string_view languageTag);

}  // namespace vell
