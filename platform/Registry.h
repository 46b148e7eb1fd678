// The per-user registration store: keys in a tree ("CLSID/{...}/InprocServer32"), each holding
// named text values ("" is the key's default value). It lives under the XDG data directory,
// $XDG_DATA_HOME/vell-registry or ~/.local/share/vell-registry, read afresh on every call so a
// test can point it at a temporary folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vell::platform {

/// The largest value the store gives back; paths, identities and names are far shorter.
inline constexpr size_t kMaxValueBytes = 64 * 1024;

/// The store's root folder; throws std::runtime_error when neither XDG_DATA_HOME nor HOME is set.
std::filesystem::path RegistryRoot();

/// Writes a value, creating the key and its parents. Throws std::runtime_error on a bad key or
/// a failed write.
void SetRegistryValue(std::string_view key, std::string_view name, std::string_view value);
/// The value, or nullopt when the key or the value does not exist, or the value is not a regular
/// file of at most kMaxValueBytes (a FIFO, a device, a folder, a huge file).
std::optional<std::string> GetRegistryValue(std::string_view key, std::string_view name = {});
/// Removes the key with its values and subkeys, then every parent left empty. False when absent.
bool DeleteRegistryKey(std::string_view key);

}  // namespace vell::platform
