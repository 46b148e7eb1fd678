// Times a run of 5000 days (user range, --all-days) over a 32,767-item schedule against a plain
// writer of the same files, in three scenarios: a first run into an empty folder, a rerun with
// nothing changed, a rerun with 1% of the days changed. Every earlier file is on the disk before
// each timed run of either writer. Each page format on its own (html5 when the program has it):
// - today's `tidemark generate`, the real program (the figures before publishing);
// - the publisher on the same pages, and whole runs that make their pages with the core
//   calendar while publishing them, with their peak memory.
// TIDEMARK_BENCH_ROUNDS sets the rounds (default 3); the figures are medians.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BenchmarkSite.h"
#include "PublishFigures.h"

extern char** environ;

namespace {

using namespace bench;
using Clock = std::chrono::steady_clock;

struct Run {
    double seconds = 0;
    long peakKiB = 0;
};

/// Runs tidemark with stdout to the file; exits unless it ends with status 0.
Run RunTidemark(const std::vector<std::string>& args, const char* stdoutPath = "/dev/null") {
    std::vector<std::string> argv{TIDEMARK_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    Run run;
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, TIDEMARK_EXE, &actions, nullptr, pointers.data(), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    run.seconds = Seconds(Clock::now() - start);
    run.peakKiB = usage.ru_maxrss;
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "tidemark failed (status %d)\n", status);
        std::exit(1);
    }
    return run;
}

Run Generate(const fs::path& schedule, const fs::path& out, const std::string& format) {
    // 1/1/2000 to 9/8/2013: 5000 days.
    std::vector<std::string> args{"generate", schedule.string(), "--output", out.string(), "--range",    "user",
                                  "--from",   "1/1/2000",        "--to",     "9/8/2013",   "--all-days", "--quiet"};
    if (format != "classic") args.insert(args.end(), {"--format", format});
    return RunTidemark(args);
}

/// Whether `tidemark generate --help` lists a --format option.
bool OffersFormats(const fs::path& work) {
    const fs::path help = work / "help.txt";
    RunTidemark({"generate", "--help"}, help.c_str());
    std::ifstream in(help);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.find("--format") != std::string::npos;
}

/// Today's program in the three scenarios; returns the sites it wrote (unchanged, 1% changed).
std::pair<std::vector<SiteFile>, std::vector<SiteFile>> TimeProgram(const fs::path& work, const fs::path schedules[2],
                                                                    const std::string& format, int rounds) {
    const fs::path site = work / (format + "-site"), plain = work / (format + "-plain");
    fs::create_directories(site);
    fs::create_directories(plain);
    std::vector<double> seconds[3], plainSeconds[3];
    std::vector<SiteFile> sites[2];
    for (int round = 0; round < rounds; ++round) {
        EmptyFolder(site);
        EmptyFolder(plain);
        for (int scenario = 0; scenario < 3; ++scenario) {
            const int changed = scenario == 2;
            SettleDisk();
            const Run run = Generate(schedules[changed], site, format);
            seconds[scenario].push_back(run.seconds);
            if (sites[changed].empty()) sites[changed] = ReadSite(site);
            SettleDisk();
            plainSeconds[scenario].push_back(PlainWriter(plain, sites[changed]));
        }
    }
    size_t bytes = 0;
    for (const SiteFile& file : sites[0]) bytes += file.bytes.size();
    std::printf("\n[%s] %zu files, %.1f MiB\n", format.c_str(), sites[0].size(), bytes / 1048576.0);
    std::printf("tidemark generate today (medians of %d, earlier files on disk):\n", rounds);
    for (int scenario = 0; scenario < 3; ++scenario)
        PrintScenario(kScenarios[scenario], seconds[scenario], plainSeconds[scenario], "-");
    return {std::move(sites[0]), std::move(sites[1])};
}

void TimeFormat(const fs::path& work, const fs::path schedules[2], const std::string& format, int rounds) {
    const auto [siteA, siteB] = TimeProgram(work, schedules, format, rounds);
    PrintPublishFigures(work, format, siteA, siteB, rounds);
    PrintStreamingFigures(work, schedules[0], format, siteA, rounds);
}

}  // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // figures appear as they are measured, even into a file
    const char* roundsSetting = std::getenv("TIDEMARK_BENCH_ROUNDS");
    const int rounds = roundsSetting ? std::max(1, std::atoi(roundsSetting)) : 3;
    const fs::path work = fs::temp_directory_path() / ("tidemark-bench-" + std::to_string(::getpid()));
    fs::create_directories(work);
    const fs::path schedules[2] = {work / "schedule.csv", work / "schedule-changed.csv"};
    WriteSchedule(schedules[0], false);
    WriteSchedule(schedules[1], true);
    std::printf("schedule: %d items over %d days; ratios against a plain in-place writer of the same files\n", kItems,
                kDays);
    // Peak memory first: a child process counts what its parent had in use when it started.
    const bool formats = OffersFormats(work);
    for (const std::string format : {"classic", "html5"}) {
        if (format == "html5" && !formats) continue;
        const fs::path site = work / (format + "-memory");
        fs::create_directories(site);
        std::printf("[%s] peak memory of a 5000-day run: tidemark generate today %ld KiB, streaming publisher %ld KiB"
                    " (goal < 32 MiB)\n",
                    format.c_str(), Generate(schedules[0], site, format).peakKiB,
                    StreamingPeakKiB(work, schedules[0], format));
        fs::remove_all(site);
    }
    TimeFormat(work, schedules, "classic", rounds);
    if (formats)
        TimeFormat(work, schedules, "html5", rounds);
    else
        std::printf("\n[html5]\nnot timed: this tidemark has no --format option\n");
    fs::remove_all(work);
    return 0;
}
