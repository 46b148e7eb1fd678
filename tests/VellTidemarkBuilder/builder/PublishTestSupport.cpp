/*
 * Helpers for the publishing tests. They turn plain TestFile values into one PublishSession run,
 * read back the folder's manifest and temporary files, and pin a file with the Linux immutable
 * attribute. PublishFiles adds every file before a single Commit, so the counts and notes describe
 * one run. ImmutableFile keeps the flags it read in Set so that Clear can put back exactly those,
 * and its destructor calls Clear.
 */
#include "PublishTestSupport.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <sstream>

#include "VellTidemarkBuilder/builder/TempFiles.h"
#include "VellWebObjects/dates/DateOperations.h"
#include "errors/AutomationError.h"

namespace vell::test {

TestFile DayPageOf(DATE day, const std::string& text) {
    // The name is the day as yyyymmdd plus ".htm" with no prefix, so 15 March 1999 gives
    // "19990315.htm".
    return {FormatDate(day, "yyyymmdd") + ".htm", OutputKind::DayPage, day, text};
}

PublishCounts PublishFiles(const std::string& folder, const std::vector<TestFile>& files,
                           const PublishOptions& options, RunDays days, std::vector<std::string>* notes) {
    PublishSession session(folder, options);
    for (const TestFile& file : files) session.Add({file.name, file.kind, file.day}, file.text);
    // All files are added before this one Commit, so the counts cover the whole set as a single
    // run.
    const PublishCounts counts = session.Commit(days);
    // The notes are read after Commit so they include whatever the commit reported. The assignment
    // replaces what the vector held, and a null pointer skips this step.
    if (notes) *notes = session.Notes();
    return counts;
}

int PublishErrorNumber(const ScratchDir& dir, const std::vector<TestFile>& files) {
    try {
        // Only an AutomationError is turned into its number; any other exception leaves this
        // function.
        PublishFiles(dir, files);
    } catch (const AutomationError& error) {
        return error.Number();
    }
    // Reached only when publishing returned without throwing.
    return 0;
}

std::vector<std::string> ManifestNames(const std::string& folder) {
    std::istringstream lines(ReadFile(folder + "/.tidemark.manifest"));
    std::vector<std::string> names;
    std::string line;
    // The manifest's first two lines are skipped. From each later line the text after the last
    // space is kept; a line with no space is kept whole, because npos + 1 wraps to 0.
    for (int number = 1; std::getline(lines, line); ++number)
        if (number > 2) names.push_back(line.substr(line.rfind(' ') + 1));
    return names;
}

bool HoldsTempFile(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (kPageTempFiles.Matches(entry.path().filename().string())) return true;
    return false;
}

ImmutableFile::ImmutableFile(const std::string& path) : file_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}

bool ImmutableFile::Set() {
    // The current flags are kept in flags_ so that Clear can restore them exactly, not merely drop
    // the immutable bit.
    if (::ioctl(file_.Get(), FS_IOC_GETFLAGS, &flags_) != 0) return false;
    int immutable = flags_ | FS_IMMUTABLE_FL;
    // set_ records whether the kernel accepted the change; the file system or missing privileges
    // can refuse it.
    set_ = ::ioctl(file_.Get(), FS_IOC_SETFLAGS, &immutable) == 0;
    return set_;
}

void ImmutableFile::Clear() {
    // Nothing happens unless Set succeeded. If the restore fails, set_ stays true, so the
    // destructor's call to Clear tries again.
    if (set_ && ::ioctl(file_.Get(), FS_IOC_SETFLAGS, &flags_) == 0) set_ = false;
}

}  // namespace vell::test
