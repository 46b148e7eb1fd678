/*
 * Measures the publisher against the plain writer in two ways. First it publishes pages that an
 * earlier generate run wrote. Then it times whole runs in which a core calendar makes each page
 * and a publish session writes it, either on one thread or with a second publishing thread.
 * Publish rebuilds each file's plan from its name, adds the file's text to a session and commits
 * over the benchmark's days. StreamingRun configures the calendar as a generation run does; with
 * two threads it hands pages over through a bounded PageQueue. InChild forks, so that each
 * streamed run's time and peak memory belong to a process of its own.
 */
#include "PublishFigures.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "VellTidemarkBuilder/builder/ConfigureCalendar.h"
#include "VellTidemarkBuilder/builder/CalendarPort.h"
#include "VellTidemarkBuilder/builder/DefaultIncludes.h"
#include "VellTidemarkBuilder/builder/HTMLBuilder.h"
#include "VellTidemarkBuilder/builder/PageFiles.h"
#include "VellTidemarkBuilder/builder/PublishSession.h"
#include "VellWebObjects/calendar/GenerateOptions.h"
#include "VellWebObjects/dates/DateOperations.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace vell;

// A name is read as one of three kinds: default.htm, a .css style sheet, or a day page whose first
// eight characters are yyyymmdd. For example, "20000102.htm" gives 20000102, which is year 2000,
// month 1, day 2.
PlannedFile PlanOf(const std::string& name) {
    if (name == "default.htm") return {name, OutputKind::DefaultPage, DATE()};
    if (name.size() > 4 && name.substr(name.size() - 4) == ".css") return {name, OutputKind::StyleSheet, DATE()};
    const int value = std::stoi(name.substr(0, 8));
    const auto day = std::chrono::year{value / 10000} / std::chrono::month{static_cast<unsigned>(value / 100 % 100)} /
                     std::chrono::day{static_cast<unsigned>(value % 100)};
    return {name, OutputKind::DayPage, DATE::FromCivil(day)};
}

DATE Day(int year, unsigned month, unsigned day) {
    return DATE::FromCivil(std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day});
}

// The first and last day of the run, both inclusive. kDays days from 1 January 2000 put the last
// day 4999 days after the first.
RunDays Days() { return {Day(2000, 1, 1), AddDays(Day(2000, 1, 1), kDays - 1)}; }

struct Published {
    double seconds;
    PublishCounts counts;
};

Published Publish(const fs::path& folder, const std::vector<SiteFile>& files, Durability durability) {
    const auto start = Clock::now();
    PublishOptions options;
    options.prune = true;
    options.durability = durability;
    PublishSession session(folder.string(), options);
    for (const SiteFile& file : files) {
        const PlannedFile plan = PlanOf(file.name);
        std::string_view text = file.bytes;
        // For kinds that HasByteOrderMark names, the file's bytes begin with kByteOrderMark. The
        // text given to Add leaves the mark out.
        if (HasByteOrderMark(plan.kind)) text.remove_prefix(kByteOrderMark.size());
        session.Add(plan, text);
    }
    // Commit falls inside the timed span, so the figure includes whatever Commit does with the
    // folder.
    const PublishCounts counts = session.Commit(Days());
    return {Seconds(Clock::now() - start), counts};
}

}  // namespace

void PrintPublishFigures(const fs::path& work, const std::string& format, const std::vector<SiteFile>& siteA,
                         const std::vector<SiteFile>& siteB, int rounds) {
    const fs::path site = work / (format + "-published"), plain = work / (format + "-published-plain");
    fs::create_directories(site);
    fs::create_directories(plain);
    std::vector<double> seconds[3], plainSeconds[3], fileSync, fsSync, syncPlain;
    PublishCounts counts[3];
    for (int round = 0; round < rounds; ++round) {
        EmptyFolder(site);
        EmptyFolder(plain);
        // The first scenario publishes the unchanged site into an empty folder. The second
        // publishes the same site again over what the first left. The third publishes the 1%
        // changed site over that. Folders are emptied only at the start of each round.
        const std::vector<SiteFile>* sites[3] = {&siteA, &siteA, &siteB};
        for (int scenario = 0; scenario < 3; ++scenario) {
            SettleDisk();
            const Published run = Publish(site, *sites[scenario], Durability::None);
            seconds[scenario].push_back(run.seconds);
            // Counts are overwritten in each round, so the printed counts are those of the last
            // round.
            counts[scenario] = run.counts;
            SettleDisk();
            plainSeconds[scenario].push_back(PlainWriter(plain, *sites[scenario]));
        }
    }
    // --sync: each file's fsync, or one syncfs, on a first run.
    for (int round = 0; round < rounds; ++round) {
        // Each durability mode gets its own first run into an emptied folder. One plain run per
        // round serves as the yardstick for both modes.
        for (const Durability durability : {Durability::SyncEachFile, Durability::SyncFileSystem}) {
            EmptyFolder(site);
            SettleDisk();
            (durability == Durability::SyncEachFile ? fileSync : fsSync).push_back(Publish(site, siteA, durability).seconds);
        }
        EmptyFolder(plain);
        SettleDisk();
        syncPlain.push_back(PlainWriter(plain, siteA));
    }
    std::printf("publisher alone, on the run's pages (medians of %d, earlier files on disk):\n", rounds);
    // The goals follow the order of kScenarios. They are printed next to each ratio and are not
    // checked.
    const char* goals[3] = {"<= 1.25", "<= 0.5", "<= 0.6"};
    for (int scenario = 0; scenario < 3; ++scenario) {
        PrintScenario(kScenarios[scenario], seconds[scenario], plainSeconds[scenario], goals[scenario]);
        std::printf("    %d written, %d unchanged, %d removed\n", counts[scenario].written, counts[scenario].unchanged,
                    counts[scenario].removed);
    }
    PrintScenario("first run, fsync per file", fileSync, syncPlain, "-");
    PrintScenario("first run, one syncfs", fsSync, syncPlain, "-");
}

namespace {

/// Configures a core calendar as a generation run with all days of the user range does.
std::unique_ptr<CalendarPort> RunCalendar(const fs::path& schedule, const std::string& format) {
    std::unique_ptr<CalendarPort> calendar = CoreBuilderServices().createCalendar();
    RunSettings settings;
    // An unrecognised format word falls back to Classic.
    settings.pageFormat.format = ParseWord<PageFormat>(format).value_or(PageFormat::Classic);
    settings.mdtStartDate = Days().first;
    settings.mdtEndDate = Days().last;
    settings.mbGenerateAllDays = true;
    settings.mnGenerateOption = USER_RANGE;
    settings.msSpreadsheetFile = schedule.string();
    Configure(*calendar, settings, CalendarPurpose::Generation);
    return calendar;
}

/// Pages handed from the calendar's thread to the publishing thread, at most kDepth at a time.
class PageQueue {
public:
    void Push(PlannedFile file, PageHTML page) {
        std::unique_lock lock(mutex_);
        // Push blocks while kDepth pages are waiting. So the calendar runs at most 64 pages ahead
        // of the publisher, and memory for pages in flight stays bounded.
        room_.wait(lock, [&] { return pages_.size() < kDepth; });
        pages_.emplace_back(std::move(file), std::move(page));
        ready_.notify_one();
    }
    void Close() {
        std::lock_guard lock(mutex_);
        closed_ = true;
        // Wakes a Pop that is waiting on an empty queue, so that it returns false.
        ready_.notify_one();
    }
    /// False when closed and empty.
    bool Pop(std::pair<PlannedFile, PageHTML>& out) {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return !pages_.empty() || closed_; });
        // The queue can be empty here only after Close. Pages pushed before Close are still handed
        // out first.
        if (pages_.empty()) return false;
        out = std::move(pages_.front());
        pages_.pop_front();
        // One slot is now free, so a Push that is waiting on a full queue can go on.
        room_.notify_one();
        return true;
    }

private:
    static constexpr size_t kDepth = 64;
    std::mutex mutex_;
    std::condition_variable room_, ready_;
    std::deque<std::pair<PlannedFile, PageHTML>> pages_;
    bool closed_ = false;
};

/// One whole run: load, make every page, publish it. With twoThreads a second thread publishes.
void StreamingRun(const fs::path& schedule, const std::string& format, const fs::path& folder, bool twoThreads) {
    std::unique_ptr<CalendarPort> calendar = RunCalendar(schedule, format);
    PublishOptions options;
    options.prune = true;
    PublishSession session(folder.string(), options);
    // An html5 run adds its style sheet before any page.
    if (format == "html5")
        session.Add({calendar->StyleSheetFileName(), OutputKind::StyleSheet, DATE()}, calendar->StyleSheetText());
    PageQueue queue;
    std::thread publisher;
    if (twoThreads)
        publisher = std::thread([&] {
            // Drains the queue until it is closed and empty, reusing one pair for each page.
            for (std::pair<PlannedFile, PageHTML> page; queue.Pop(page);) session.Add(page.first, page.second.view());
        });
    DATE day = Days().first;
    for (int visited = 0; visited < kDays; ++visited, day = AddDays(day, 1)) {
        // Pages are made day by day in order, starting from the first day of the run.
        PageHTML page = calendar->GetHTML(day);
        PlannedFile file{FormatDate(day, "yyyymmdd") + ".htm", OutputKind::DayPage, day};
        // The first day's page is also published as default.htm.
        if (visited == 0) session.Add({"default.htm", OutputKind::DefaultPage, DATE()}, page.view());
        if (twoThreads)
            queue.Push(std::move(file), std::move(page));
        else
            session.Add(file, page.view());
    }
    // Close is also called in the one-thread case, where it only sets the flag. With two threads
    // it lets the publisher's loop end so that join returns.
    queue.Close();
    if (publisher.joinable()) publisher.join();
    // Commit runs only after the publishing thread has joined, so every page has been added first.
    session.Commit(Days());
}

struct ChildRun {
    double seconds;
    long peakKiB;
};

/// Runs it in a child process, so that its peak memory is its own.
ChildRun InChild(const std::function<void()>& run) {
    const auto start = Clock::now();
    // The child runs the callable and leaves with _exit, which skips the atexit handlers and stdio
    // buffers it copied from the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        run();
        ::_exit(0);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    // A child that does not exit with status 0 ends the whole benchmark with status 1.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(1);
    // The ru_maxrss that wait4 reports is the child's own peak resident size. The seconds include
    // the fork and the wait.
    return {Seconds(Clock::now() - start), usage.ru_maxrss};
}

}  // namespace

void PrintStreamingFigures(const fs::path& work, const fs::path& schedule, const std::string& format,
                           const std::vector<SiteFile>& siteA, int rounds) {
    const fs::path site = work / (format + "-streamed"), plain = work / (format + "-streamed-plain");
    fs::create_directories(site);
    fs::create_directories(plain);
    std::vector<double> seconds[2], plainSeconds;
    for (int round = 0; round < rounds; ++round) {
        // Both modes run in the same round, each into an emptied folder. The single plain run of
        // the round is the yardstick for both.
        for (const bool twoThreads : {false, true}) {
            EmptyFolder(site);
            SettleDisk();
            // A bool index of false or true selects seconds[0] or seconds[1].
            seconds[twoThreads].push_back(InChild([&] { StreamingRun(schedule, format, site, twoThreads); }).seconds);
        }
        EmptyFolder(plain);
        SettleDisk();
        plainSeconds.push_back(PlainWriter(plain, siteA));
    }
    std::printf("whole run in a child: core calendar makes each page, publisher writes it (first run):\n");
    PrintScenario("one thread", seconds[0], plainSeconds, "<= 1.25");
    PrintScenario("calendar + publishing thread", seconds[1], plainSeconds, "<= 1.25");
}

long StreamingPeakKiB(const fs::path& work, const fs::path& schedule, const std::string& format) {
    const fs::path site = work / (format + "-memory");
    fs::create_directories(site);
    // Only the one-thread run is measured here. The folder is removed afterwards, so no files are
    // left in work.
    const long peak = InChild([&] { StreamingRun(schedule, format, site, false); }).peakKiB;
    fs::remove_all(site);
    return peak;
}

}  // namespace bench
