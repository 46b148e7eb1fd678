// TempStore: a temporary folder used as XDG_DATA_HOME for one test, with its "system" subfolder as
// the only XDG_DATA_DIRS entry, removed afterwards, so no test reads or writes the user's own
// registration store or sees a system-wide one that an installed package put in place.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

namespace vell::test {

class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vellstore-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        Save("XDG_DATA_HOME", savedXdg_);
        Save("HOME", savedHome_);
        Save("XDG_DATA_DIRS", savedDirs_);
        setenv("XDG_DATA_HOME", folder_.c_str(), 1);
        setenv("XDG_DATA_DIRS", (folder_ / "system").c_str(), 1);
    }
    ~TempStore() {
        Restore("XDG_DATA_HOME", savedXdg_);
        Restore("HOME", savedHome_);
        Restore("XDG_DATA_DIRS", savedDirs_);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path Root() const { return folder_ / "vell-registry"; }
    std::filesystem::path SystemRoot() const { return folder_ / "system" / "vell-registry"; }

private:
    static void Save(const char* name, std::optional<std::string>& slot) {
        if (const char* value = getenv(name)) slot = value;
    }
    static void Restore(const char* name, const std::optional<std::string>& slot) {
        if (slot)
            setenv(name, slot->c_str(), 1);
        else
            unsetenv(name);
    }

    std::filesystem::path folder_;
    std::optional<std::string> savedXdg_;
    std::optional<std::string> savedHome_;
    std::optional<std::string> savedDirs_;
};

}  // namespace vell::test
