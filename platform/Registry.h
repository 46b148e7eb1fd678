// The registration store: keys in a tree ("CLSID/{...}/InprocServer32"), each holding named text
// values ("" is the key's default value). The per-user store lives under the XDG data directory,
// $XDG_DATA_HOME/vell-registry or ~/.local/share/vell-registry; system-wide stores, which packages
// install and nobody writes at run time, are vell-registry under each of $XDG_DATA_DIRS
// (/usr/local/share:/usr/share when unset). A value is looked up in the user's store first, then in
// the system-wide ones in order. Paths are read afresh on every call so a test can point them at a
// temporary folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vell::platform {

/// The largest value the store gives back; paths, identities and names are far shorter.
inline constexpr size_t kMaxValueBytes = 64 * 1024;

/// The store's root folder; throws std::runtime_error when neither XDG_DATA_HOME nor HOME is set.
std::filesystem::path RegistryRoot();
/// The system-wide stores' root folders, in lookup order (absolute XDG_DATA_DIRS entries only).
std::vector<std::filesystem::path> SystemRegistryRoots();

/// Writes a value in the user's store, creating the key and its parents. Throws std::runtime_error on a bad key or
/// a failed write.
void SetRegistryValue(std::string_view key, std::string_view name, std::string_view value);
/// The value from the user's store, else from the first system-wide store that has it; nullopt when
/// no store has it as a regular file of at most kMaxValueBytes (a FIFO, a device, a folder, a huge
/// file count as absent).
std::optional<std::string> GetRegistryValue(std::string_view key, std::string_view name = {});
/// Removes the key from the user's store with its values and subkeys, then every parent left empty. False when absent.
bool DeleteRegistryKey(std::string_view key);

}  // namespace vell::platform
