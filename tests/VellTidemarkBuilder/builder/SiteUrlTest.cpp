// The site's address ends up in the pages' links and the feed's event addresses: only a web
// address of a host is taken, whatever the case of its scheme.
#include <gtest/gtest.h>

#include "VellTidemarkBuilder/builder/PublishingChecks.h"

namespace vell::test {
namespace {

TEST(SiteUrl, OnlyWebAddressesOfAHostAreTaken) {
    for (const char* taken : {"https://example.org/club/", "http://example.org", "HTTPS://Example.org/a%20b/",
                              "https://example.org:8443/club?x=1", "https://例え.jp/カレンダー/"})
        EXPECT_EQ(SiteUrlProblem(taken), std::nullopt) << taken;
    for (const char* refused : {"javascript:alert(1)", "example.org/club/", "ftp://example.org/", "file:///var/www/",
                                "https://", "https:///path", "https://example.org/my club/",
                                "https://example.org/\"onmouseover=\"x", "https://example.org/\r\nX-Injected: 1",
                                "//example.org/club/"}) {
        const std::optional<PublishingProblem> problem = SiteUrlProblem(refused);
        ASSERT_TRUE(problem) << refused;
        EXPECT_EQ(problem->field, PublishingField::SiteUrl);
        EXPECT_EQ(problem->value, refused);
        EXPECT_EQ(problem->what, "not a web address starting with https:// or http://");
    }
}

}  // namespace
}  // namespace vell::test
