/*
 * Tests that GUIDs format as upper-case braced text and parse back from either case, with or
 * without braces. It also tests that text that is empty or too short, has a non-hex digit or a
 * wrong separator, or has an unmatched brace is refused.
 */
#include <gtest/gtest.h>

#include "platform/Guid.h"
#include "platform/Strings.h"

using namespace vell::platform;

TEST(PlatformGuid, TextRoundTripsAndRejectsMalformedText) {
    const GUID clsid{0xD710DCF2, 0xD7DC, 0x11D2, {0xA5, 0x73, 0x32, 0x98, 0x2E, 0x00, 0x00, 0x00}};
    EXPECT_EQ(GuidToString(clsid), "{D710DCF2-D7DC-11D2-A573-32982E000000}");
    EXPECT_EQ(GuidFromString("{d710dcf2-d7dc-11d2-a573-32982e000000}"), clsid);
    EXPECT_EQ(GuidFromString("D710DCF2-D7DC-11D2-A573-32982E000000"), clsid);
    for (const char* bad : {"", "{D710DCF2-D7DC-11D2-A573-32982E00000}", "{D710DCF2-D7DC-11D2-A573-32982E00000G}",
                            "{D710DCF2+D7DC-11D2-A573-32982E000000}", "D710DCF2-D7DC-11D2-A573-32982E000000}"})
        EXPECT_FALSE(GuidFromString(bad)) << bad;
}

TEST(PlatformStrings, LengthPrefixedTextWithEmbeddedNulsAndNullAsEmpty) {
    // Bstr keeps an explicit length, so the embedded NUL counts among its three bytes and a
    // terminating NUL still follows them.
    Bstr text(std::string_view("a\0b", 3));
    EXPECT_EQ(SysStringLen(text.get()), 3u);
    EXPECT_EQ(text.view(), std::string_view("a\0b", 3));
    EXPECT_EQ(text.get()[3], '\0');
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(View(nullptr), "");
    BSTR utf8 = SysAllocString("Zoë");
    EXPECT_EQ(SysStringLen(utf8), 4u);  // bytes, not characters
    SysFreeString(utf8);
    SysFreeString(nullptr);
    // A moved-from Bstr holds null.
    Bstr moved = std::move(text);
    EXPECT_EQ(text.get(), nullptr);
    EXPECT_EQ(moved.str().size(), 3u);
}
