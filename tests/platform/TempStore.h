// TempStore: a temporary folder used as XDG_DATA_HOME for one test, removed afterwards, so no
// test reads or writes the user's own registration store.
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
        setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    }
    ~TempStore() {
        Restore("XDG_DATA_HOME", savedXdg_);
        Restore("HOME", savedHome_);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path Root() const { return folder_ / "vell-registry"; }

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
};

}  // namespace vell::test
