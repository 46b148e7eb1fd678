// Words: the html5 format's own few words, in the languages it knows, English when it does not.
#pragma once

#include <string_view>

namespace vell {

struct Words {
    std::string_view language;  // ISO 639 code
    std::string_view time;      // column heading of the item times
    std::string_view item;      // column heading of the descriptions
    std::string_view schedule;  // caption of the items table
    std::string_view noItems;   // the sentence of a day without items
    std::string_view days;      // name of the month grid's navigation
    std::string_view months;    // heading of the month list
    std::string_view pages;     // name of the navigation to the previous and next pages
    std::string_view previous;  // before the previous page's date
    std::string_view next;      // before the next page's date
    std::string_view title;     // the site title when none is set
    std::string_view footer;    // the footer when the user gives none
    std::string_view today;           // the link to today's page, or the next day with items
    std::string_view comingEvents;    // heading of the start page's coming events
    std::string_view noComingEvents;  // the start page when nothing is coming
    std::string_view startPage;       // the link to the start page
    std::string_view subscribe;       // the link to the calendar feed
    std::string_view previousMonth;   // before the month grid's link to an earlier month
    std::string_view nextMonth;       // before the month grid's link to a later month
};

/// The words of a language ("de"); English for a language without its own row.
const Words& WordsFor(std::string_view language);

}  // namespace vell
