// Host services: what the operating system's window system would offer the library and builder.
// The host program installs the real ones at start-up; until then they fall back to plain defaults.
#pragma once

#include <functional>
#include <string>

namespace vell::platform {

using MessageBoxHandler = std::function<void(const std::string& text, const std::string& caption)>;
using EventPumpHandler = std::function<void()>;

/// Installs the modal OK-only message box (an empty handler restores the default, which writes
/// "caption: text" to standard error).
void InstallMessageBox(MessageBoxHandler handler);
/// The handler installed now (empty: the default), so that a caller that installs its own for a
/// while can put it back.
MessageBoxHandler InstalledMessageBox();
/// Shows a modal message with an OK button only; returns when the user has closed it.
void ShowMessageBox(const std::string& text, const std::string& caption);

/// Installs "let pending window events be processed" (empty: a no-op, as without a window system).
void InstallEventPump(EventPumpHandler handler);
void ProcessPendingEvents();

}  // namespace vell::platform
