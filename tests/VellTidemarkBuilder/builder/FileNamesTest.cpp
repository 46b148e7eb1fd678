// The names of the files runs publish into one folder: no two prefixes and no two kinds give the
// same name, so runs of several prefixes never overwrite or prune each other's files.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "VellTidemarkBuilder/builder/PagePrefix.h"
#include "VellTidemarkBuilder/builder/PublishManifest.h"
#include "VellWebObjects/calendar/PageFileName.h"
#include "tests/support/Day.h"

namespace vell::test {
namespace {

// Prefixes chosen to meet another prefix's or another kind's name: the feed's word, a prefix that
// ends like a kind's ending or another prefix's, digits that could pass for a day, the manifest's
// own words.
const char* const kPrefixes[] = {
    "",         "calendar", "calendarcalendar", "calendarcalendarcalendar", "Calendar", "calendar.",
    "calendar-", "calendarc", "cal",            "c",                       "index",    "tidemark",
    "x.ics",    ".ics",     "ics",              "1",                       "19990310", "2",
    "default",  ".tidemark", ".tidemark-",      "a.manifest",              "-",        "...",
    ".hidden_", "caf\xC3\xA9", "my cal-",
};

TEST(FileNamesTest, NoTwoPrefixesOrKindsShareAName) {
    const DATE days[] = {Day(1999, 3, 10), Day(2019, 9, 9), Day(9999, 12, 31), Day(1000, 1, 1)};
    std::map<std::string, std::string> whose;  // name -> the prefix and kind that gave it
    const auto add = [&](const std::string& name, const std::string& prefix, const char* kind) {
        const std::string source = "\"" + prefix + "\" " + kind;
        const auto [at, added] = whose.emplace(name, source);
        EXPECT_TRUE(added) << name << " is the name of " << at->second << " and of " << source;
    };
    add("default.htm", "", "default page");  // the one name without a prefix
    for (const std::string prefix : kPrefixes) {
        ASSERT_TRUE(!PagePrefixProblem(prefix)) << prefix;
        for (const DATE day : days) add(PageFileName(prefix, day), prefix, "day page");
        add(StartPageFileName(prefix), prefix, "start page");
        add(GeneratedStyleSheetFileName(prefix), prefix, "style sheet");
        add(FeedFileName(prefix), prefix, "feed");
        add(ManifestFileName(prefix), prefix, "manifest");
    }
}

// The names subscribers and links already hold stay as they were, but for the one prefix whose
// feed was the no-prefix feed's.
TEST(FileNamesTest, PublishedNamesStay) {
    EXPECT_EQ(PageFileName("cal", Day(1999, 3, 10)), "cal19990310.htm");
    EXPECT_EQ(StartPageFileName("cal"), "calindex.html");
    EXPECT_EQ(GeneratedStyleSheetFileName("cal"), "caltidemark.css");
    EXPECT_EQ(FeedFileName("cal"), "cal.ics");
    EXPECT_EQ(FeedFileName(""), "calendar.ics");
    EXPECT_EQ(FeedFileName("calendar"), "calendarcalendar.ics");
    EXPECT_EQ(ManifestFileName("cal"), ".tidemark-cal.manifest");
}

}  // namespace
}  // namespace vell::test
