// MessageBoxService: where the core shows its messages; the host program installs the real one.
#pragma once

#include <string>

namespace vell {

/// A modal notice with an OK button only; returns when the user has closed it.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
};

/// Shows nothing: for a second read of a file whose problems were already shown once.
class SilentMessages final : public MessageBoxService {
public:
    void ShowMessage(const std::string&, const std::string&) override {}
};

}  // namespace vell
