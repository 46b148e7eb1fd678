// What the generation benchmark's two halves share: the schedule, the plain writer that every
// figure is a ratio against, a clean disk before each timed run, and paired medians.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

namespace fs = std::filesystem;

inline constexpr int kItems = 32767;
inline constexpr int kDays = 5000;

/// A schedule of kItems items spread evenly over kDays days from 1 January 2000, sorted by
/// start. With changed, the items of every hundredth day have another text (1% of the pages).
void WriteSchedule(const fs::path& path, bool changed);

/// A file of a run as the plain writer writes it: its name and bytes.
struct SiteFile {
    std::string name;
    std::string bytes;
};

/// Delete, create, write, close each file in place: the cheapest way to put the same files into
/// the folder, and the yardstick of every ratio. Returns the seconds taken.
double PlainWriter(const fs::path& folder, const std::vector<SiteFile>& files);

/// Every file of the folder with its bytes.
std::vector<SiteFile> ReadSite(const fs::path& folder);

/// Removes everything in the folder, keeping the folder.
void EmptyFolder(const fs::path& folder);

/// Writes every earlier file to the disk (untimed), so that a timed run neither pays for the
/// write-back of the run before nor gets files deleted before they reached the disk for free.
void SettleDisk();

double Seconds(std::chrono::steady_clock::duration duration);
double Median(std::vector<double> values);

/// The three scenarios of a run: into an empty folder, again with nothing changed, again with
/// 1% of the days changed.
inline constexpr const char* kScenarios[] = {"first run (empty folder)", "rerun, nothing changed", "rerun, 1% changed"};

/// Prints a scenario's median seconds of both writers and the median of the paired ratios.
void PrintScenario(const char* name, const std::vector<double>& seconds, const std::vector<double>& plain,
                   const char* goal);

}  // namespace bench
