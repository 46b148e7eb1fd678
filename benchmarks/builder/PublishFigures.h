// The publishing half of the generation benchmark: the publisher on the pages of a run, against
// the plain writer, and a whole run that makes its pages with the calendar while publishing them.
#pragma once

#include "BenchmarkSite.h"

namespace bench {

/// Times publishing siteA (first run, unchanged rerun) and siteB (1% changed) against the plain
/// writer in the folder work/format-*, rounds times, and prints the figures.
void PrintPublishFigures(const fs::path& work, const std::string& format, const std::vector<SiteFile>& siteA,
                         const std::vector<SiteFile>& siteB, int rounds);

/// Times whole runs into an empty folder that make each page with the core calendar and publish it
/// at once, in one thread and with a second thread publishing.
void PrintStreamingFigures(const fs::path& work, const fs::path& schedule, const std::string& format,
                           const std::vector<SiteFile>& siteA, int rounds);

/// The peak memory of a whole streaming run in a child process. A child counts the memory its
/// parent had in use when it started, so this is measured before the benchmark holds any site.
long StreamingPeakKiB(const fs::path& work, const fs::path& schedule, const std::string& format);

}  // namespace bench
