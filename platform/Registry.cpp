// A key is a folder and a value a file in it; the default value is the file "@". Key parts are
// checked so that no key reaches outside the root. A value is read only from a regular file of at
// most kMaxValueBytes, so a FIFO, a device or a huge file in the store cannot stall or exhaust a
// client: such a value counts as absent.
#include "platform/Registry.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "files/RegularFile.h"

namespace fs = std::filesystem;

namespace vell::platform {

namespace {

bool IsPlainPart(std::string_view part) {
    return !part.empty() && part != "." && part != ".." && part.find('/') == std::string_view::npos &&
           part.find('\0') == std::string_view::npos;
}

fs::path KeyPath(const fs::path& root, std::string_view key) {
    fs::path path = root;
    size_t start = 0;
    while (start <= key.size()) {
        size_t slash = key.find('/', start);
        std::string_view part = key.substr(start, slash == std::string_view::npos ? key.npos : slash - start);
        if (!IsPlainPart(part)) throw std::runtime_error("Invalid registration key: " + std::string(key));
        path /= std::string(part);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return path;
}

fs::path ValuePath(const fs::path& root, std::string_view key, std::string_view name) {
    if (!name.empty() && (!IsPlainPart(name) || name == "@"))
        throw std::runtime_error("Invalid registration value name: " + std::string(name));
    return KeyPath(root, key) / (name.empty() ? std::string("@") : std::string(name));
}

// The file's bytes when it is a regular file of at most kMaxValueBytes.
std::optional<std::string> ReadBoundedValue(const fs::path& file) {
    try {
        return vell::ReadRegularFile(file.string(), kMaxValueBytes, "the registration value");
    } catch (const vell::AutomationError&) {
        return std::nullopt;
    }
}

}  // namespace

fs::path RegistryRoot() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return fs::path(data) / "vell-registry";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set");
    return fs::path(home) / ".local" / "share" / "vell-registry";
}

std::vector<fs::path> SystemRegistryRoots() {
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::string_view list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    std::vector<fs::path> roots;
    for (size_t start = 0; start <= list.size();) {
        size_t colon = std::min(list.find(':', start), list.size());
        std::string_view dir = list.substr(start, colon - start);
        if (!dir.empty() && dir.front() == '/') roots.push_back(fs::path(dir) / "vell-registry");
        start = colon + 1;
    }
    return roots;
}

void SetRegistryValue(std::string_view key, std::string_view name, std::string_view value) {
    fs::path file = ValuePath(RegistryRoot(), key, name);
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(value.data(), static_cast<std::streamsize>(value.size()));
    if (!out.flush()) throw std::runtime_error("Cannot write registration value " + file.string());
}

std::optional<std::string> GetRegistryValue(std::string_view key, std::string_view name) {
    std::vector<fs::path> roots = SystemRegistryRoots();
    try {
        roots.insert(roots.begin(), RegistryRoot());
    } catch (const std::runtime_error&) {
        // No user store (neither XDG_DATA_HOME nor HOME set): the system-wide stores still answer.
    }
    for (const fs::path& root : roots)
        if (std::optional<std::string> value = ReadBoundedValue(ValuePath(root, key, name))) return value;
    return std::nullopt;
}

bool DeleteRegistryKey(std::string_view key) {
    const fs::path root = RegistryRoot();
    fs::path path = KeyPath(root, key);
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return false;
    fs::remove_all(path, ec);
    if (ec) throw std::runtime_error("Cannot remove registration key " + path.string());
    // Prune parents that this removal left empty, stopping at the root.
    for (path = path.parent_path(); path != root && fs::is_empty(path, ec) && !ec; path = path.parent_path())
        fs::remove(path, ec);
    return true;
}

}  // namespace vell::platform
