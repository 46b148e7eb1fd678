// A key is a folder and a value a file in it; the default value is the file "@". Key parts are
// checked so that no key reaches outside the root. A value is read only from a regular file of at
// most kMaxValueBytes, so a FIFO, a device or a huge file in the store cannot stall or exhaust a
// client: such a value counts as absent.
#include "platform/Registry.h"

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

fs::path KeyPath(std::string_view key) {
    fs::path path = RegistryRoot();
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

fs::path ValuePath(std::string_view key, std::string_view name) {
    if (!name.empty() && (!IsPlainPart(name) || name == "@"))
        throw std::runtime_error("Invalid registration value name: " + std::string(name));
    return KeyPath(key) / (name.empty() ? std::string("@") : std::string(name));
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

void SetRegistryValue(std::string_view key, std::string_view name, std::string_view value) {
    fs::path file = ValuePath(key, name);
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(value.data(), static_cast<std::streamsize>(value.size()));
    if (!out.flush()) throw std::runtime_error("Cannot write registration value " + file.string());
}

std::optional<std::string> GetRegistryValue(std::string_view key, std::string_view name) {
    return ReadBoundedValue(ValuePath(key, name));
}

bool DeleteRegistryKey(std::string_view key) {
    const fs::path root = RegistryRoot();
    fs::path path = KeyPath(key);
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
