// GeneratedSchedule: the largest schedule the record counter allows, 32,767 records, as a temporary file.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "VellWebObjects/dates/DateOperations.h"

namespace vell::bench {

inline constexpr int kRecords = 32767;

/// A temporary schedule file, removed when the benchmark ends.
class GeneratedSchedule {
public:
    /// Without descriptions every record is a finding of the check.
    explicit GeneratedSchedule(bool withDescriptions = true)
        : path_(std::filesystem::temp_directory_path() /
                ("tidemark_schedule_bench_" + std::to_string(::getpid()) + ".csv")) {
        std::ofstream out(path_, std::ios::binary);
        const DATE firstDay{36526.0};         // 1 January 2000
        for (int i = 0; i < kRecords; ++i) {  // ten items a day, 08:00 to 17:00, ends on the 12-hour clock
            const int hour = 8 + i % 10;
            out << FormatDate(AddDays(firstDay, i / 10), "mm/dd/yyyy") << "," << hour << ":00,"
                << (hour > 12 ? hour - 12 : hour) << ":45 " << (hour < 12 ? "AM" : "PM") << ",";
            if (withDescriptions) out << "\"Item " << i << ", room " << i % 7 << "\"";
            out << "\r\n";
        }
    }
    GeneratedSchedule(const GeneratedSchedule&) = delete;
    GeneratedSchedule& operator=(const GeneratedSchedule&) = delete;
    ~GeneratedSchedule() { std::filesystem::remove(path_); }

    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace vell::bench
