// The library is reached only from a contained child: a damaged workbook can make it read and
// free memory it does not own, or allocate and loop for what the file merely declares.
#include "VellWebObjects/schedule/sheets/XlsReader.h"

#include <sys/stat.h>

#include <algorithm>
#include <new>

#include "VellWebObjects/schedule/ScheduleLimits.h"
#include "VellWebObjects/schedule/sheets/ContainedChild.h"
#include "VellWebObjects/schedule/sheets/SheetErrors.h"
#include "VellWebObjects/schedule/sheets/SheetFrames.h"
#include "VellWebObjects/schedule/sheets/XlsLibraryReader.h"
#include "files/RegularFile.h"

namespace vell {

namespace {

constexpr int kNoAnswer = 1;

// The library keeps a cell for every place a sheet declares, so a few bytes can ask for hundreds
// of megabytes; cells that are really there each take bytes of the file. The allowance grows with
// the file: a base for the library itself, and room for a declared area some times the file's size.
ChildLimits LimitsFor(int fd) {
    struct stat info {};
    const uint64_t size = ::fstat(fd, &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
    ChildLimits limits;
    limits.memoryBytes =
        std::min(kLegacyWorkbookMostMemory, kLegacyWorkbookBaseMemory + kLegacyWorkbookMemoryPerFileByte * size);
    return limits;
}

// In the child: read, and answer with the table or the error.
int ReadAndAnswer(const std::string& path, const SheetRequest& request, const ChildLimits& limits) noexcept {
    std::string answer;
    try {
        answer = frames::Table(ReadXlsWithLibrary(path, request));
    } catch (const AutomationError& error) {
        answer = frames::Error(error);
    } catch (const std::bad_alloc&) {
        answer = frames::Error(sheeterr::InvalidFormat("the legacy workbook could not be read (it needs more than " +
                                                       SizeText(limits.memoryBytes) + " of memory)"));
    } catch (...) {
        return kNoAnswer;
    }
    return WriteAll(kChildAnswerFd, answer) ? 0 : kNoAnswer;
}

}  // namespace

SheetTable ReadXlsDescriptor(int fd, const SheetRequest& request) {
    const ChildLimits limits = LimitsFor(fd);
    // The child reaches the very file the caller opened, whatever its name has come to mean.
    const std::string path = "/proc/self/fd/" + std::to_string(kChildInputFd);
    FrameReader reader(request.limits);
    const ChildEnd end = RunContained(
        fd, limits, [&] { return ReadAndAnswer(path, request, limits); },
        [&](std::string_view piece) { reader.Append(piece); });
    if (!end.answered || !reader.Ended()) {
        const std::string why = end.answered ? "it ended without an answer" : end.failure;
        throw sheeterr::InvalidFormat("the legacy workbook could not be read (" + why + ")");
    }
    if (reader.Error()) throw *reader.Error();
    return reader.TakeTable();
}

SheetTable ReadXls(const std::string& path, const SheetRequest& request) {
    const FileHandle file = OpenRegularFile(path);
    return ReadXlsDescriptor(file.Get(), request);
}

}  // namespace vell
