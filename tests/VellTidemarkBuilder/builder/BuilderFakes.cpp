/*
 * Implements the test doubles declared in the header. Each fake calendar comes from a factory
 * closure that shares one FakeCalendarState with the test. The calendar logs every call as
 * "Member(argument)" and answers from that state, throwing where the test asked it to. Tests fill
 * the state before a run (SetItemDays, failingDays, styleSheetError) and read log, configured,
 * created and released afterwards. The file helpers add a scratch directory removed on destruction
 * and byte-exact reads and writes. WithSmallDisk runs a check in a forked child on a tiny tmpfs,
 * which FillDisk can fill to test full-disk handling.
 */
#include "tests/VellTidemarkBuilder/builder/BuilderFakes.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "VellTidemarkBuilder/builder/PageFiles.h"
#include "VellWebObjects/calendar/PageFileName.h"
#include "VellWebObjects/calendar/feed/SiteFeed.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "errors/AutomationError.h"

namespace vell::test {
namespace {

// Day text in the same yyyymmdd form the log entries and fake pages use.
std::string Text(DATE day) { return FormatDate(day, "yyyymmdd"); }

class FakeCalendar final : public CalendarPort {
public:
    // The created and released counters let a test check that every calendar the driver makes is
    // also destroyed.
    explicit FakeCalendar(std::shared_ptr<FakeCalendarState> state) : state_(std::move(state)) { ++state_->created; }
    ~FakeCalendar() override { ++state_->released; }

    void Configure(const CalendarSettings& settings) override {
        // The prefix is kept so that every later file name and fake page reflects this
        // configuration.
        prefix_ = settings.htmlPrefix;
        state_->configured.push_back(settings);
        Log("Configure", settings.spreadsheetFileName);
    }
    void CheckSetting(std::string_view name, const NamedValue&) override { Log("CheckSetting", std::string(name)); }
    std::string StartPageFileName() override { return prefix_ + "index.html"; }
    PageHTML GetStartPage() override {
        Log("GetStartPage", "");
        return std::string("<!DOCTYPE html><title>start</title>");
    }
    std::string StyleSheetFileName() override { return prefix_ + "tidemark.css"; }
    std::string PageFileName(DATE day) override { return vell::PageFileName(prefix_, day); }
    std::string StyleSheetText() override {
        Log("StyleSheetText", "");
        if (state_->styleSheetError) throw *state_->styleSheetError;
        return FakeStyleSheet(prefix_);
    }
    DATE GetFirstDateOnSpreadsheet() override { return state_->firstScheduled; }
    DATE GetLastDateOnSpreadsheet() override { return state_->lastScheduled; }
    std::vector<ScheduleItem> ScheduleItems() override {
        Log("ScheduleItems", "");
        return state_->items;
    }
    std::vector<LoadProblem> LoadProblems() override { return state_->loadProblems; }
    std::string FeedText() override {
        Log("FeedText", "");
        // Uses the most recent configuration, so Configure must have been called before FeedText.
        return SiteFeedText(state_->items, state_->configured.back());
    }
    std::string WordsNote() override { return state_->wordsNote; }
    bool IsThereRefPage(DATE& dtShow) override {
        Log("IsThereRefPage", Text(dtShow));
        // Matches on the day number, so any time on an item day counts as that day.
        return state_->itemDays.count(dtShow.DayNumber()) > 0;
    }
    PageHTML GetHTML(DATE& dtShow) override {
        Log("GetHTML", Text(dtShow));
        // The call is logged before the throw, so a failing day still appears in the log.
        if (state_->failingDays.count(dtShow.DayNumber())) throw AutomationError::Overflow();
        return FakePage(dtShow, prefix_);
    }

private:
    void Log(const std::string& member, const std::string& argument) {
        state_->log.push_back(member + "(" + argument + ")");
    }

    std::shared_ptr<FakeCalendarState> state_;
    std::string prefix_;
};

}  // namespace

RunSettings BareRunSettings() {
    RunSettings settings;
    settings.msPreInclude.clear();
    settings.msPostInclude.clear();
    // Sets all three dates to today at midnight.
    settings.mdtSelected = settings.mdtStartDate = settings.mdtEndDate = DateOnly(CurrentDateTime());
    return settings;
}

// Replaces any earlier items. For example, days 3 and 7 March 1999 give two items, with the range
// running from 19990303 to 19990307. The days must not be empty, because the minimum and maximum
// are dereferenced.
void FakeCalendarState::SetItemDays(const std::vector<DATE>& days) {
    itemDays.clear();
    items.clear();
    for (DATE day : days) {
        itemDays.insert(day.DayNumber());
        items.push_back({day, day, "item " + FormatDate(day, "yyyymmdd")});
    }
    firstScheduled = *std::min_element(days.begin(), days.end());
    lastScheduled = *std::max_element(days.begin(), days.end());
}

std::vector<std::string> FakeCalendarState::Calls(const std::string& member) const {
    std::vector<std::string> calls;
    for (const std::string& entry : log)
        if (entry.rfind(member + "(", 0) == 0) calls.push_back(entry);
    return calls;
}

std::string FakePage(DATE day, const std::string& prefix) {
    // Non-ASCII text and CR LF: files must hold the bytes exactly.
    return "<TABLE>\r\n<TD>" + prefix + Text(day) + " \xC3\xA9t\xC3\xA9</TD>\r\n</TABLE>";
}

std::string FakeStyleSheet(const std::string& prefix) { return "/* " + prefix + " */\nbody { color: #000; }\n"; }

CalendarFactory FakeCalendarFactory(std::shared_ptr<FakeCalendarState> state) {
    // The lambda captures the shared pointer by value, so every calendar the factory makes shares
    // the same state, and the state outlives them.
    return [state]() -> std::unique_ptr<CalendarPort> { return std::make_unique<FakeCalendar>(state); };
}

void RecordingProgressBar::SetMax(int16_t value) {
    max_ = value;
    history.push_back("Max " + std::to_string(value));
}

void RecordingProgressBar::SetValue(int16_t value) {
    value_ = value;
    history.push_back("Value " + std::to_string(value));
}

ScratchDir::ScratchDir() {
    // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so pattern then holds
    // the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "tidemark-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ScratchDir::AllFileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> ScratchDir::FileNames() const {
    std::vector<std::string> names = AllFileNames();
    std::erase_if(names, [](const std::string& name) {
        // Publishing manifests are named ".tidemark…manifest" and are skipped here.
        return name.starts_with(".tidemark") && name.ends_with(".manifest");
    });
    return names;
}

mode_t TypeOf(const std::string& path) {
    struct stat info {};
    // lstat reports a link as a link instead of following it. The result is 0 when nothing exists
    // at path.
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

mode_t CreatedFileMode() {
    // The umask can only be read by setting it, so it is set to 0 and restored at once. For
    // example, umask 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing " + path + ">";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The byte-order mark comes first, exactly as page files are written.
std::string PageFile(const std::string& text) { return std::string(kByteOrderMark) + text; }

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

int WithSmallDisk(const std::string& folder, const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        // In the child, the code makes a new mount namespace, then makes / recursively private so
        // the tmpfs cannot propagate to the parent, then mounts it. Any refusal exits with
        // kSkipped. _exit keeps the child from running exit handlers it inherited.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tidemark-test", folder.c_str(), "tmpfs", 0, "size=512k") != 0)
            ::_exit(kSkipped);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal maps to 128 plus the signal number, which is never 0 or kSkipped
    // and so counts as failed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void FillDisk(const std::string& path) {
    std::ofstream filler(path, std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) filler.flush();
}

}  // namespace vell::test
