// Test doubles for the generation driver: a calendar that logs its calls, a progress bar that
// records its history, and a scratch directory.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "VellTidemarkBuilder/builder/HTMLBuilder.h"
#include "errors/AutomationError.h"
#include "tests/support/Day.h"
#include "tests/support/RecordingMessages.h"

namespace vell::test {

/// What every calendar created by one factory shares with the test.
struct FakeCalendarState {
    std::set<int32_t> itemDays;     // day numbers on which an item starts
    std::vector<ScheduleItem> items;  // what ScheduleItems returns: one per item day unless a test sets them
    std::vector<LoadProblem> loadProblems;  // what LoadProblems returns: the load's problems
    std::string wordsNote;                  // what WordsNote returns
    DATE firstScheduled;
    DATE lastScheduled;
    std::set<int32_t> failingDays;                   // GetHTML raises Overflow for these
    std::optional<AutomationError> styleSheetError;  // StyleSheetText raises it
    std::vector<std::string> log;                    // "Configure(/data/s.csv)", "GetHTML(19990303)", ...
    std::vector<CalendarSettings> configured;        // what each calendar was configured with, in order
    int created = 0;
    int released = 0;

    /// Items on these days (one "item yyyymmdd" each, at midnight); the schedule range runs from the
    /// first to the last.
    void SetItemDays(const std::vector<DATE>& days);
    std::vector<std::string> Calls(const std::string& member) const;
};

/// The page text the fake returns: names the day and the prefix, so tests can tell pages apart.
std::string FakePage(DATE day, const std::string& prefix = "");

/// The style sheet text the fake generates, naming the prefix.
std::string FakeStyleSheet(const std::string& prefix = "");

/// Run settings with nothing chosen: no pre- or post-calendar HTML, every date today at midnight.
RunSettings BareRunSettings();

CalendarFactory FakeCalendarFactory(std::shared_ptr<FakeCalendarState> state);

class RecordingProgressBar final : public ProgressBar {
public:
    void SetMax(int16_t value) override;
    int16_t Max() const override { return max_; }
    void SetValue(int16_t value) override;
    int16_t Value() const override { return value_; }

    std::vector<std::string> history;  // "Max 100", "Value 0", ...

private:
    int16_t max_ = 100;
    int16_t value_ = 0;
};

/// A fresh directory under the system's temporary directory, removed with everything in it.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    /// Names of the files in the directory, sorted; the publishing manifests a run keeps there are
    /// left out (their own tests look at them).
    std::vector<std::string> FileNames() const;
    /// Names of every file in the directory, sorted.
    std::vector<std::string> AllFileNames() const;

private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::string& path);
/// The type bits of what is at path, the link itself for a link (0 when nothing is there).
mode_t TypeOf(const std::string& path);
/// The permission bits a newly created file gets under the current umask.
mode_t CreatedFileMode();

/// The outcome of WithSmallDisk when mounting is not allowed here.
inline constexpr int kSkipped = 77;

/// Runs check in a child process with a small tmpfs (size=512k) mounted on folder in its own
/// mount namespace; the outcome: 0 passed, kSkipped when mounting is not allowed, else failed.
/// What check prints to standard error explains a failure.
int WithSmallDisk(const std::string& folder, const std::function<bool()>& check);

/// Fills the file system of path with one file at path until no byte more fits.
void FillDisk(const std::string& path);
/// The bytes of a page file (or preview file) that holds text: the byte-order mark, then text.
std::string PageFile(const std::string& text);
void WriteFile(const std::string& path, const std::string& text);

}  // namespace vell::test
