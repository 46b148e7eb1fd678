// Writing files through the one writer of the run and the preview (FolderWriter): the byte-order
// mark and exact text, replacement by rename, what is found at a page's path (files, links,
// devices, FIFOs, folders), and the temporary files a killed writer leaves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <functional>
#include <iostream>

#include "BuilderFakes.h"
#include "VellTidemarkBuilder/builder/FolderWriter.h"
#include "errors/AutomationError.h"

namespace vell::test {
namespace {

using ::testing::ElementsAre;

// Chowning the victim and the link to these ids works only when the test runs as root, which is
// why the sticky-folder case needs root.
constexpr uid_t kLinkOwner = 65533;  // two unprivileged users: one plants a link, one writes pages
constexpr uid_t kWriter = 65534;

/// Writes text as a page at path through a writer of path's folder, as the preview writes its file.
void WritePage(const std::string& path, std::string_view text, OutputKind kind = OutputKind::DayPage) {
    // The folder keeps its trailing slash: "/d/p.htm" gives the folder "/d/" and the name "p.htm".
    // A path that ends in a slash gives an empty name.
    const size_t slash = path.rfind('/');
    FolderWriter writer(path.substr(0, slash + 1), {});
    // The empty list given at construction means this writer removes no leftover files, unlike the
    // writers built below with kPageTempFiles or kPreviewTempFiles.
    writer.Add({path.substr(slash + 1), kind, {}}, text);
}

// A successful write returns number 0 with an empty description, so callers can read 0 as
// "replaced".
AutomationError ErrorOf(const std::string& path, const std::string& text) {
    try {
        WritePage(path, text);
    } catch (const AutomationError& error) {
        return error;
    }
    return {0, ""};
}

int ErrorNumberOf(const std::string& path, const std::string& text) { return ErrorOf(path, text).Number(); }

/// The error number of writing the page as another user, in a child process.
int ErrorNumberAsUser(uid_t user, const std::string& path, const std::string& text) {
    // The fork keeps the dropped privileges out of the test process. The groups and the gid are
    // set before the uid, because after setresuid the child could no longer change them. The
    // child's exit status carries the error number, and 255 means the privileges could not be
    // dropped.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(user, user, user) != 0 || ::setresuid(user, user, user) != 0)
            ::_exit(255);
        ::_exit(ErrorNumberOf(path, text));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which no expected number equals.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Only names matching the page writer's own temporary pattern count. Other files in the folder do
// not.
bool HoldsTempFile(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (kPageTempFiles.Matches(entry.path().filename().string())) return true;
    return false;
}

/// What may be found where a page goes, and what writing the page must do with it.
struct Occupant {
    const char* what;
    bool needsRoot;
    // Each case builds its occupant in a fresh ScratchDir and returns the page path. Any other
    // state it plants, such as a link's target, is checked afterwards through check.
    std::function<std::string(const ScratchDir&)> place;  // returns the page path
    int expectedError;                                    // 0: the page is replaced
    std::function<void(const ScratchDir&, const std::string&)> check;
    // A value of 0 writes in this process. Any other value writes in a child running as that user.
    uid_t writer = 0;
};

const std::vector<Occupant>& Occupants() {
    static const std::vector<Occupant> occupants{
        {"regular file", false,
         [](const ScratchDir& dir) {
             WriteFile(dir / "p.htm", "old");
             return dir / "p.htm";
         },
         0,
         [](const ScratchDir&, const std::string& page) {
             struct stat info {};
             ASSERT_EQ(::lstat(page.c_str(), &info), 0);
             // The mask keeps the permission, setuid, setgid and sticky bits, so the replaced page
             // must carry exactly the writer's creation mode.
             EXPECT_EQ(info.st_mode & 07777, CreatedFileMode());
         }},
        {"read-only file", false,
         [](const ScratchDir& dir) {
             WriteFile(dir / "p.htm", "kept");
             ::chmod((dir / "p.htm").c_str(), 0444);
             // The writable folder does not help: the read-only page is refused with 70 and keeps
             // its text.
             return dir / "p.htm";
         },
         70, [](const ScratchDir&, const std::string& page) { EXPECT_EQ(ReadFile(page), "kept"); }},
        {"symbolic link in a private folder", false,
         [](const ScratchDir& dir) {
             WriteFile(dir / "target.htm", "target");
             ::symlink((dir / "target.htm").c_str(), (dir / "p.htm").c_str());
             // The main loop expects a regular file at p.htm afterwards, so the link itself is
             // replaced while its target keeps its text.
             return dir / "p.htm";
         },
         0, [](const ScratchDir& dir, const std::string&) { EXPECT_EQ(ReadFile(dir / "target.htm"), "target"); }},
        {"another user's link in a sticky folder", true,
         [](const ScratchDir& dir) {
             ::chmod(dir.Path().c_str(), 0755);
             std::filesystem::create_directory(dir / "shared");
             ::chmod((dir / "shared").c_str(), 01777);
             WriteFile(dir / "victim.htm", "precious");
             ::chown((dir / "victim.htm").c_str(), kWriter, kWriter);
             ::symlink((dir / "victim.htm").c_str(), (dir / "shared/p.htm").c_str());
             ::lchown((dir / "shared/p.htm").c_str(), kLinkOwner, kLinkOwner);
             // The victim belongs to the writer but the link to it belongs to another user.
             // Writing through that link must be refused with 70, leaving both the link and the
             // victim as they were.
             return dir / "shared/p.htm";
         },
         70,
         [](const ScratchDir& dir, const std::string& page) {
             EXPECT_EQ(ReadFile(dir / "victim.htm"), "precious");
             EXPECT_EQ(TypeOf(page), S_IFLNK);
         },
         kWriter},
        {"device node", true,
         [](const ScratchDir& dir) {
             ::mknod((dir / "p.htm").c_str(), S_IFCHR | 0666, ::makedev(1, 7));  // as /dev/full
             // mknod needs root; when it fails, nothing exists at the path and the loop skips this
             // case.
             return dir / "p.htm";
         },
         75, [](const ScratchDir&, const std::string& page) { EXPECT_EQ(TypeOf(page), S_IFCHR); }},
        {"FIFO", false,
         [](const ScratchDir& dir) {
             ::mkfifo((dir / "p.htm").c_str(), 0666);
             return dir / "p.htm";
         },
         75, [](const ScratchDir&, const std::string& page) { EXPECT_EQ(TypeOf(page), S_IFIFO); }},
        {"folder", false,
         [](const ScratchDir& dir) {
             std::filesystem::create_directory(dir / "p.htm");
             WriteFile(dir / "p.htm/inside", "x");
             // The folder has something inside it; the check confirms the refusal leaves its
             // contents alone.
             return dir / "p.htm";
         },
         75, [](const ScratchDir&, const std::string& page) { EXPECT_EQ(ReadFile(page + "/inside"), "x"); }},
    };
    return occupants;
}

TEST(FolderWriterTest, WhatIsFoundWhereAPageGoesIsReplacedOrRefused) {
    for (const Occupant& occupant : Occupants()) {
        SCOPED_TRACE(occupant.what);
        // Root-only cases print a skip line in gtest's own style and go on without failing.
        if (occupant.needsRoot && ::geteuid() != 0) {
            std::cout << "[  SKIPPED ] " << occupant.what << ": needs root\n";
            continue;
        }
        ScratchDir dir;
        const std::string page = occupant.place(dir);
        // TypeOf gives 0 when nothing exists at the path, that is, when a root-only setup call was
        // refused in this environment.
        if (occupant.needsRoot && TypeOf(page) == 0) {
            std::cout << "[  SKIPPED ] " << occupant.what << ": could not be set up here\n";
            continue;
        }
        // The two-byte UTF-8 character makes the byte-for-byte comparison of the replaced page
        // meaningful.
        const std::string text = "<P>new \xC3\xA9";
        const int number = occupant.writer ? ErrorNumberAsUser(occupant.writer, page, text) : ErrorNumberOf(page, text);
        EXPECT_EQ(number, occupant.expectedError);
        if (occupant.expectedError == 0) {
            EXPECT_EQ(TypeOf(page), S_IFREG);
            EXPECT_EQ(ReadFile(page), PageFile(text));
        }
        occupant.check(dir, page);
        // A leftover temporary file must be absent whether the page was replaced or refused.
        EXPECT_FALSE(HoldsTempFile(page.substr(0, page.rfind('/'))));
    }
}

TEST(FolderWriterTest, ARefusedDeviceOrFIFOIsNamedInTheError) {
    ScratchDir dir;
    ASSERT_EQ(::mkfifo((dir / "p.htm").c_str(), 0666), 0);
    const AutomationError error = ErrorOf(dir / "p.htm", "x");
    EXPECT_EQ(error.Number(), 75);
    // For a device or FIFO, the description adds " is not a regular file" after the path.
    EXPECT_EQ(error.Description(), "Path/File access error: " + (dir / "p.htm") + " is not a regular file");
}

TEST(FolderWriterTest, WritesTheByteOrderMarkBeforeAPageAndExactlyTheText) {
    ScratchDir dir;
    // The explicit length 9 keeps the embedded NUL and the "z" after it: "a\r\nb\n" is 5 bytes,
    // the é is 2, the NUL 1 and "z" 1. Neither CR nor LF is translated.
    const std::string text("a\r\nb\n\xC3\xA9\0z", 9);
    WritePage(dir / "p.htm", text);
    EXPECT_EQ(ReadFile(dir / "p.htm"), "\xEF\xBB\xBF" + text);
    WritePage(dir / "p.htm", "");
    // Empty text still gives a file holding the three-byte mark alone.
    EXPECT_EQ(ReadFile(dir / "p.htm"), "\xEF\xBB\xBF");
    WritePage(dir / "p.css", text, OutputKind::StyleSheet);  // copied byte for byte
    // A style sheet gets no mark.
    EXPECT_EQ(ReadFile(dir / "p.css"), text);
    // No temporary file is left beside the two outputs.
    EXPECT_THAT(dir.FileNames(), ElementsAre("p.css", "p.htm"));
}

TEST(FolderWriterTest, ErrorNumbersOfFilesThatCannotBeCreated) {
    ScratchDir dir;
    WriteFile(dir / "plain", "x");
    EXPECT_EQ(ErrorNumberOf(dir / "missing/p.htm", "x"), 76);
    // A plain file used as a folder fails with ENOTDIR, which gives the same 76 as a missing
    // folder.
    EXPECT_EQ(ErrorNumberOf(dir / "plain/p.htm", "x"), 76);
    // A 300-byte name exceeds the usual 255-byte name limit, giving ENAMETOOLONG and therefore 52.
    EXPECT_EQ(ErrorNumberOf(dir / std::string(300, 'n'), "x"), 52);
    EXPECT_EQ(ErrorNumberOf(dir / "", "x"), 52);
    // Splitting the folder's own path makes its last component the page name, so the write meets a
    // folder. The description is then the path alone, with no suffix.
    EXPECT_EQ(ErrorOf(dir.Path().string(), "x").Description(), "Path/File access error: " + dir.Path().string());
}

TEST(FolderWriterTest, AWriteThatFailsPartWayKeepsTheOldPage) {
    ScratchDir dir;
    const std::string path = dir / "p.htm";
    WriteFile(path, "old");
    // A file size limit makes the write fail after 100 bytes, for root too.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    // Only the soft limit is lowered, so restoring the old limit afterwards needs no privilege.
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const int number = ErrorNumberOf(path, std::string(10000, 'p'));
    const int newPageNumber = ErrorNumberOf(dir / "q.htm", std::string(10000, 'q'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(number, 61);
    EXPECT_EQ(newPageNumber, 61);
    EXPECT_EQ(ReadFile(path), "old");
    // Neither failed write leaves its temporary file, and the new page q.htm is never created.
    EXPECT_THAT(dir.FileNames(), ElementsAre("p.htm"));
}

TEST(FolderWriterTest, OnlyAbandonedTempFilesOfTheWritersOwnPatternAreRemoved) {
    ScratchDir dir;
    // These names only resemble the page writer's temporary pattern: a different length, a
    // different ending, an extra part, the preview's form, or no leading dot. All of them must
    // survive.
    const std::vector<std::string> kept{".tidemark-abc.tmp",    ".tidemark-abcdef.htm",
                                        ".tidemark-abc-ef.tmp", ".tidemark-preview-Ab12Cd.tmp",
                                        "tidemark-Ab12Cd.tmp",  "19990303.htm"};
    for (const std::string& name : kept) WriteFile(dir / name, "x");
    WriteFile(dir / ".tidemark-Ab12Cd.tmp", "left by a killed run");
    // A folder with the same shape of name as the abandoned file must survive the cleanup too.
    std::filesystem::create_directory(dir / ".tidemark-Folder.tmp");

    { FolderWriter pages(dir.Path().string() + "/", {kPageTempFiles}); }
    std::vector<std::string> expected = kept;
    expected.push_back(".tidemark-Folder.tmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.FileNames(), expected);

    { FolderWriter preview(dir.Path().string(), {kPreviewTempFiles}); }
    // The preview pattern removes only the preview's own leftover.
    std::erase(expected, ".tidemark-preview-Ab12Cd.tmp");
    EXPECT_EQ(dir.FileNames(), expected);
}

}  // namespace
}  // namespace vell::test
