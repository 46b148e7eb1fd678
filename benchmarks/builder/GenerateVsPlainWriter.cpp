// Times a full `tidemark generate` (5000-day user range, --all-days, 32,767-item schedule) against
// a plain writer that deletes, creates, writes and closes the same number of files of the same
// sizes, and prints both times, their ratio (goal: at most 1.5) and the program's peak memory for a
// short and the long run (pages are not kept, so it should stay flat). Each page format is timed
// on its own; html5 only when the program offers --format.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kItems = 32767;
constexpr int kDays = 5000;
constexpr int kRounds = 3;

struct Run {
    double seconds = 0;
    double cpuSeconds = 0;  // user + system
    long peakKiB = 0;
};

/// A schedule of kItems items spread evenly over the kDays days from 1 January 2000, sorted by start.
void WriteSchedule(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    const std::chrono::sys_days first = std::chrono::year{2000} / 1 / 1;
    int item = 0;
    for (int day = 0; day < kDays; ++day) {
        const int count = (day + 1) * kItems / kDays - day * kItems / kDays;  // 6 or 7
        const std::chrono::year_month_day ymd{first + std::chrono::days{day}};
        for (int slot = 0; slot < count; ++slot, ++item) {
            const int hour = 6 + slot * 2;
            out << static_cast<unsigned>(ymd.month()) << '/' << static_cast<unsigned>(ymd.day()) << '/'
                << static_cast<int>(ymd.year()) << ',' << hour << ":00," << hour + 1 << ":30,"
                << "\"Item " << item << ", room " << (item % 17) + 1 << "\"\r\n";
        }
    }
}

double CpuSeconds(const rusage& usage) {
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double OwnCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return CpuSeconds(usage);
}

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
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.peakKiB = usage.ru_maxrss;
    run.cpuSeconds = CpuSeconds(usage);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "tidemark failed (status %d)\n", status);
        std::exit(1);
    }
    return run;
}

Run Generate(const fs::path& schedule, const fs::path& out, const std::string& to, const std::string& format) {
    std::vector<std::string> args{"generate", schedule.string(), "--output", out.string(), "--range",    "user",
                                  "--from",   "1/1/2000",        "--to",     to,           "--all-days", "--quiet"};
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

struct Timing {
    double seconds;
    double cpuSeconds;
};

/// Delete, create, write, close: what WritePageFile does with the files, minus the page text.
Timing PlainWriter(const fs::path& dir, const std::vector<std::pair<std::string, size_t>>& files) {
    const size_t largest =
        std::max_element(files.begin(), files.end(), [](auto& a, auto& b) { return a.second < b.second; })->second;
    const std::string text(largest, 'x');
    const auto start = Clock::now();
    const double cpuStart = OwnCpuSeconds();
    for (const auto& [name, size] : files) {
        const std::string path = (dir / name).string();
        ::unlink(path.c_str());
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd < 0 || ::write(fd, text.data(), size) != static_cast<ssize_t>(size)) std::exit(1);
        ::close(fd);
    }
    return {std::chrono::duration<double>(Clock::now() - start).count(), OwnCpuSeconds() - cpuStart};
}

/// Times one page format against the plain writer of its files and prints the figures.
void TimeFormat(const fs::path& work, const fs::path& schedule, const std::string& format) {
    const fs::path site = work / (format + "-site"), plain = work / (format + "-plain"),
                   shortSite = work / (format + "-short");
    for (const fs::path& dir : {site, plain, shortSite}) fs::create_directories(dir);
    double generateBest = 1e9, plainBest = 1e9, generateCpuBest = 1e9, plainCpuBest = 1e9;
    Run longRun;
    std::vector<std::pair<std::string, size_t>> files;
    uintmax_t totalBytes = 0;
    for (int round = 0; round < kRounds; ++round) {
        // 1/1/2000 to 9/8/2013: 5000 days.
        const Run run = Generate(schedule, site, "9/8/2013", format);
        generateBest = std::min(generateBest, run.seconds);
        generateCpuBest = std::min(generateCpuBest, run.cpuSeconds);
        longRun.peakKiB = std::max(longRun.peakKiB, run.peakKiB);
        if (files.empty()) {
            for (const auto& entry : fs::directory_iterator(site)) {
                files.emplace_back(entry.path().filename().string(), entry.file_size());
                totalBytes += entry.file_size();
            }
        }
        const Timing written = PlainWriter(plain, files);
        plainBest = std::min(plainBest, written.seconds);
        plainCpuBest = std::min(plainCpuBest, written.cpuSeconds);
    }
    const Run shortRun = Generate(schedule, shortSite, "3/31/2000", format);

    std::printf("\n[%s]\n", format.c_str());
    std::printf("files: %zu, total %.1f MiB (avg %.0f bytes)\n", files.size(), totalBytes / 1048576.0,
                static_cast<double>(totalBytes) / static_cast<double>(files.size()));
    std::printf("tidemark generate (best of %d): %.3f s\n", kRounds, generateBest);
    std::printf("plain writer      (best of %d): %.3f s\n", kRounds, plainBest);
    std::printf("ratio generate / plain: %.2f (goal <= 1.5)\n", generateBest / plainBest);
    // CPU time (user + system) does not count waiting for the processor, so it holds on a busy machine.
    std::printf("cpu time generate %.3f s, plain %.3f s, ratio %.2f\n", generateCpuBest, plainCpuBest,
                generateCpuBest / plainCpuBest);
    std::printf("peak memory: %ld KiB for 91 days, %ld KiB for 5000 days\n", shortRun.peakKiB, longRun.peakKiB);
}

}  // namespace

int main() {
    const fs::path work = fs::temp_directory_path() / ("tidemark-bench-" + std::to_string(::getpid()));
    fs::create_directories(work);
    const fs::path schedule = work / "schedule.csv";
    WriteSchedule(schedule);
    std::printf("schedule: %d items over %d days\n", kItems, kDays);
    TimeFormat(work, schedule, "classic");
    if (OffersFormats(work))
        TimeFormat(work, schedule, "html5");
    else
        std::printf("\n[html5]\nnot timed: this tidemark has no --format option\n");
    fs::remove_all(work);
    return 0;
}
