/*
 * Builds the benchmark's schedule CSV, times a plain in-place writer, reads a written site back
 * sorted by name, and reduces timings to medians and paired ratios. WriteSchedule produces the
 * input the timed programs read. ReadSite captures the files they wrote, so that PlainWriter can
 * write exactly those bytes as the yardstick. EmptyFolder and SettleDisk prepare the disk before
 * each timed run. PrintScenario pairs each timed run with the plain run of the same round and
 * scenario.
 */
#include "BenchmarkSite.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace bench {

using Clock = std::chrono::steady_clock;

void WriteSchedule(const fs::path& path, bool changed) {
    std::ofstream out(path, std::ios::binary);
    const std::chrono::sys_days first = std::chrono::year{2000} / 1 / 1;
    int item = 0;
    for (int day = 0; day < kDays; ++day) {
        // Day d gets floor((d+1)*kItems/kDays) - floor(d*kItems/kDays) items, so the counts add up
        // to exactly kItems. For example, day 0 gets 32767/5000 = 6, and day 1 gets 65534/5000 - 6
        // = 13 - 6 = 7.
        const int count = (day + 1) * kItems / kDays - day * kItems / kDays;  // 6 or 7
        const std::chrono::year_month_day ymd{first + std::chrono::days{day}};
        // The changed days are days 50, 150, and so on up to 4950. That is 50 of the 5000 days.
        const char* text = changed && day % 100 == 50 ? "Moved item " : "Item ";
        for (int slot = 0; slot < count; ++slot, ++item) {
            // Slots start at 6:00 and are two hours apart. With seven slots, the last one runs
            // from 18:00 to 19:30.
            const int hour = 6 + slot * 2;
            out << static_cast<unsigned>(ymd.month()) << '/' << static_cast<unsigned>(ymd.day()) << '/'
                << static_cast<int>(ymd.year()) << ',' << hour << ":00," << hour + 1 << ":30,"
                << '"' << text << item << ", room " << (item % 17) + 1 << "\"\r\n";
        }
    }
}

double PlainWriter(const fs::path& folder, const std::vector<SiteFile>& files) {
    const auto start = Clock::now();
    for (const SiteFile& file : files) {
        const std::string path = (folder / file.name).string();
        ::unlink(path.c_str());
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        // A failed open or a short write exits with status 1, so no timing is printed for a
        // partial site.
        if (fd < 0 || ::write(fd, file.bytes.data(), file.bytes.size()) != static_cast<ssize_t>(file.bytes.size()))
            std::exit(1);
        ::close(fd);
    }
    return Seconds(Clock::now() - start);
}

std::vector<SiteFile> ReadSite(const fs::path& folder) {
    std::vector<SiteFile> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The site's own files only: the publishing manifest is the publisher's business.
        if (entry.path().filename().string().starts_with(".")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.push_back({entry.path().filename().string(),
                         std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    }
    // Sorting by name gives the same order for the same folder, whatever order the directory
    // iteration yields.
    std::sort(files.begin(), files.end(), [](const SiteFile& a, const SiteFile& b) { return a.name < b.name; });
    return files;
}

void EmptyFolder(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

void SettleDisk() { ::sync(); }

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // An even count averages the two middle values. For example, {1, 2, 3, 4} gives 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintScenario(const char* name, const std::vector<double>& seconds, const std::vector<double>& plain,
                   const char* goal) {
    std::vector<double> ratios;
    // Ratios are paired by index: each timed run is divided by the plain run of the same round.
    // Their median can differ from the ratio of the two medians.
    for (size_t i = 0; i < seconds.size(); ++i) ratios.push_back(seconds[i] / plain[i]);
    std::printf("  %-26s %7.3f s vs plain %7.3f s   ratio %.2f  (goal %s)\n", name, Median(seconds), Median(plain),
                Median(ratios), goal);
}

}  // namespace bench
