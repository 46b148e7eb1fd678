// RunCommand is the command boundary of every command: whatever a run or a check throws ends it as
// a failed run with a message, never as an aborted program.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

#include "../builder/BuilderFakes.h"
#include "VellTidemarkBuilder/cli/Commands.h"
#include "errors/AutomationError.h"

namespace vell::test {
namespace {

/// Services whose calendar factory fails the way the test asks.
BuilderServices FailingServices(std::function<void()> fail) {
    BuilderServices services;
    // The factory runs the test's failure first; the nullptr return is reached only if fail does
    // not throw.
    services.createCalendar = [fail]() -> std::unique_ptr<CalendarPort> {
        fail();
        return nullptr;
    };
    return services;
}

struct BoundaryCase {
    const char* what;
    std::function<void()> fail;
    const char* err;
};

// An AutomationError is printed with its number, a standard exception with its what() text, and a
// thrown non-class value with a generic message.
const BoundaryCase kCases[] = {
    {"library error", [] { throw AutomationError::Overflow(); }, "error 6: Overflow\n"},
    {"runtime_error", [] { throw std::runtime_error("disk on fire"); }, "error: disk on fire\n"},
    {"bad_alloc", [] { throw std::bad_alloc(); }, "error: std::bad_alloc\n"},
    {"no exception class", [] { throw 42; }, "error: unknown exception\n"},
};

TEST(CommandFailureTest, EveryExceptionOfARunIsAFailedRun) {
    // Both commands that build pages go through the same boundary.
    for (const cli::Command command : {cli::Command::Generate, cli::Command::Preview}) {
        for (const BoundaryCase& c : kCases) {
            // A new output folder for each case, so no case sees files from another.
            ScratchDir out;
            cli::RunRequest request;
            request.command = command;
            request.settings.msOutputDir = out.Path().string();
            request.previewFile = out / "Vellpreview.htm";
            request.quiet = true;
            ::testing::internal::CaptureStdout();
            ::testing::internal::CaptureStderr();
            const int status = cli::RunCommand(request, FailingServices(c.fail));
            const std::string err = ::testing::internal::GetCapturedStderr();
            const std::string printed = ::testing::internal::GetCapturedStdout();
            // Every case gives kFailed, exactly the expected stderr line, and nothing on stdout.
            EXPECT_EQ(status, cli::kFailed) << c.what;
            EXPECT_EQ(err, c.err) << c.what;
            EXPECT_EQ(printed, "") << c.what;
        }
    }
}

// A file that cannot be read is the check's own report; anything else reaches the boundary.
TEST(CommandFailureTest, EveryExceptionOfACheckIsAFailedRun) {
    for (const BoundaryCase& c : kCases) {
        cli::RunRequest request;
        request.command = cli::Command::Check;
        request.settings.msSpreadsheetFile = "schedule.csv";
        // The stubbed checker throws through fail; its empty report is never returned.
        const cli::ScheduleChecker check = [&c](const std::string&, const ScheduleFormat&) -> CheckReport {
            c.fail();
            return {};
        };
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        // The check runs through the checker passed as the third argument, with default services.
        const int status = cli::RunCommand(request, BuilderServices{}, check);
        const std::string err = ::testing::internal::GetCapturedStderr();
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, cli::kFailed) << c.what;
        // An AutomationError from the checker is reported as the schedule being unreadable, with
        // the file name. Every other kind reaches the boundary and prints as in the run test.
        const std::string expected =
            std::string(c.what) == "library error" ? "tidemark: schedule.csv: cannot be read: error 6: Overflow\n" : c.err;
        EXPECT_EQ(err, expected) << c.what;
        EXPECT_EQ(printed, "") << c.what;
    }
}

}  // namespace
}  // namespace vell::test
