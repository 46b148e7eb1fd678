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
};

/// The words of a language ("de"); English for a language without its own row.
const Words& WordsFor(std::string_view language);

}  // namespace vell
