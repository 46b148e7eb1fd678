// The errors of page files keep their numbers and say which file or folder is concerned.
#include <gtest/gtest.h>

#include <cerrno>

#include "VellTidemarkBuilder/builder/FileErrors.h"

namespace vell::test {
namespace {

// Several errno values share one automation number: EACCES and EROFS both give 70, ENOENT and
// ENOTDIR give 76, and ENOSPC and EFBIG give 61. The description is that number's words, a colon,
// a space and the path.
TEST(FileErrorsTest, EachFailureKeepsItsNumberAndNamesThePath) {
    const std::string path = "/x/y/20240401.htm";
    const struct {
        int error;
        int32_t number;
        std::string description;
    } cases[] = {
        {EACCES, 70, "Permission denied: /x/y/20240401.htm"},
        {EROFS, 70, "Permission denied: /x/y/20240401.htm"},
        {ENOENT, 76, "Path not found: /x/y/20240401.htm"},
        {ENOTDIR, 76, "Path not found: /x/y/20240401.htm"},
        {ENOSPC, 61, "Disk full: /x/y/20240401.htm"},
        {EFBIG, 61, "Disk full: /x/y/20240401.htm"},
        {ENAMETOOLONG, 52, "Bad file name or number: /x/y/20240401.htm"},
        {EISDIR, 75, "Path/File access error: /x/y/20240401.htm"},
        {EIO, 57, "Device I/O error: /x/y/20240401.htm"},
    };
    for (const auto& c : cases) {
        // Several cases expect the same number and text, so the errno value is what tells a
        // failing case apart.
        SCOPED_TRACE(c.error);
        const AutomationError error = FileError(c.error, path);
        EXPECT_EQ(error.Number(), c.number);
        EXPECT_EQ(error.Description(), c.description);
    }
}

}  // namespace
}  // namespace vell::test
