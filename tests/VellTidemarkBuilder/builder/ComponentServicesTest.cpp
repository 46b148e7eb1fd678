// The driver over the component layer: the module beside the test program gives the same site as
// the core calendar object.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BuilderFakes.h"
#include "VellTidemarkBuilder/builder/RunSettings.h"
#include "platform/HostServices.h"
#include "tests/platform/TempStore.h"

namespace vell::test {
namespace {

using ::testing::ContainsRegex;
using ::testing::IsEmpty;
using ::testing::Not;

std::string Fixture(const std::string& name) { return std::string(TIDEMARK_FIXTURES) + "/builder/" + name; }

/// The "Add to calendar" links of a page, in page order.
std::vector<std::string> AddToCalendarLinks(const std::string& page) {
    const std::string start = "<a class=\"add-event\" href=\"";
    std::vector<std::string> links;
    for (size_t at = page.find(start); at != std::string::npos; at = page.find(start, at)) {
        at += start.size();
        links.push_back(page.substr(at, page.find('"', at) - at));
    }
    return links;
}

class ComponentServicesTest : public ::testing::Test {
protected:
    ComponentServicesTest() {
        platform::InstallMessageBox(
            [this](const std::string& text, const std::string& caption) { shown.push_back(caption + ": " + text); });
    }
    ~ComponentServicesTest() override { platform::InstallMessageBox({}); }

    /// An html5 run of the March 1999 schedule with the items' times in Europe/Berlin.
    void RunHtml5InBerlin(BuilderServices services, const ScratchDir& out) {
        RunSettings settings = BareRunSettings();
        HTMLBuilder builder(std::move(services), settings);
        settings.msOutputDir = out.Path().string();
        settings.msSpreadsheetFile = Fixture("march-1999.csv");
        settings.mnGenerateOption = 2;
        settings.pageFormat.format = PageFormat::Html5;
        settings.msTimeZone = "Europe/Berlin";
        ASSERT_TRUE(builder.RunGenerate().completed);
    }

    TempStore store_;  // no registration: creation takes the module built beside the program
    std::vector<std::string> shown;
};

TEST_F(ComponentServicesTest, Html5RunInAZoneGivesUtcEventsAsTheCoreObjectDoes) {
    ScratchDir core, component;
    RunHtml5InBerlin(CoreBuilderServices(), core);
    RunHtml5InBerlin(ComponentBuilderServices(), component);
    EXPECT_THAT(shown, IsEmpty());

    const std::vector<std::string> links = AddToCalendarLinks(ReadFile(component / "19990303.htm"));
    ASSERT_EQ(links.size(), 2u);
    // 09:00 in Berlin, winter time, is 08:00 UTC. A data: link may leave ":" as it is or escape it.
    EXPECT_THAT(links[0], ContainsRegex("DTSTART(:|%3A)19990303T080000Z%0D%0A"));
    for (const char* name : {"19990303.htm", "19990307.htm", "19990320.htm"}) {
        const std::vector<std::string> day = AddToCalendarLinks(ReadFile(component / name));
        ASSERT_THAT(day, Not(IsEmpty())) << name;
        for (const std::string& href : day)
            EXPECT_THAT(href, ContainsRegex("DTSTART(:|%3A)[0-9]{8}T[0-9]{6}Z%0D%0A")) << name;
        EXPECT_EQ(day, AddToCalendarLinks(ReadFile(core / name))) << name;
    }
    // Not only the links: every file of the site is the core object's, byte for byte.
    ASSERT_EQ(component.FileNames(), core.FileNames());
    for (const std::string& name : core.FileNames())
        EXPECT_EQ(ReadFile(component / name), ReadFile(core / name)) << name;
}

}  // namespace
}  // namespace vell::test
