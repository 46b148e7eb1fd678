// What the publishing tests share: a run's files as plain values, and looks at the folder.
#pragma once

#include <sys/stat.h>
#include <filesystem>
#include <string>
#include <vector>

#include "BuilderFakes.h"
#include "VellTidemarkBuilder/builder/FileDescriptor.h"
#include "VellTidemarkBuilder/builder/PublishSession.h"

namespace vell::test {

struct TestFile {
    std::string name;
    OutputKind kind;
    DATE day;
    std::string text;
};

/// A day page named as the runs name them without a prefix: yyyymmdd.htm.
TestFile DayPageOf(DATE day, const std::string& text);

inline const RunDays kApril2024{Day(2024, 4, 1), Day(2024, 4, 30)};

/// Publishes the files in one session and commits it; the notes are appended when asked for.
PublishCounts PublishFiles(const std::string& folder, const std::vector<TestFile>& files,
                           const PublishOptions& options = {}, RunDays days = kApril2024,
                           std::vector<std::string>* notes = nullptr);
inline PublishCounts PublishFiles(const ScratchDir& dir, const std::vector<TestFile>& files,
                                  const PublishOptions& options = {}, RunDays days = kApril2024,
                                  std::vector<std::string>* notes = nullptr) {
    return PublishFiles(dir.Path().string(), files, options, days, notes);
}

/// The error number of publishing the files (0 when the run succeeds).
int PublishErrorNumber(const ScratchDir& dir, const std::vector<TestFile>& files);

/// The names the folder's manifest (empty prefix) lists, in its order.
std::vector<std::string> ManifestNames(const std::string& folder);
inline std::vector<std::string> ManifestNames(const ScratchDir& dir) { return ManifestNames(dir.Path().string()); }

bool HoldsTempFile(const std::filesystem::path& folder);

/// A file made immutable for as long as the object lives (or until Clear), where the file system
/// and the user allow it (Set says whether they did).
class ImmutableFile {
public:
    explicit ImmutableFile(const std::string& path);
    ~ImmutableFile() { Clear(); }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
    bool Set();
    void Clear();

private:
    FileDescriptor file_;
    int flags_ = 0;
    bool set_ = false;
};

}  // namespace vell::test
