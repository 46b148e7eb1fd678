/*
 * Tests that message boxes print "caption: text" to standard error and event pumping does nothing
 * until a handler is installed, and that installing an empty function restores that default.
 */
#include <gtest/gtest.h>

#include "platform/HostServices.h"

using namespace vell::platform;

TEST(PlatformHostServices, MessageBoxDefaultsToStandardErrorUntilInstalled) {
    testing::internal::CaptureStderr();
    ShowMessageBox("File not found", "VellWebObjects");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "VellWebObjects: File not found\n");

    std::string seen;
    InstallMessageBox([&](const std::string& text, const std::string& caption) { seen = caption + "|" + text; });
    ShowMessageBox("text", "caption");
    EXPECT_EQ(seen, "caption|text");
    // Restores the default so later tests in the process see standard-error output again.
    InstallMessageBox({});
}

TEST(PlatformHostServices, EventPumpIsANoOpUntilInstalled) {
    ProcessPendingEvents();
    int pumped = 0;
    InstallEventPump([&] { ++pumped; });
    ProcessPendingEvents();
    ProcessPendingEvents();
    EXPECT_EQ(pumped, 2);
    InstallEventPump({});
    ProcessPendingEvents();
    EXPECT_EQ(pumped, 2);
}
