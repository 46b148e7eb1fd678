// Automation strings: an owning wrapper and conversions to and from std::string.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/Abi.h"

namespace vell::platform {

/// The text of s; a null string is empty.
inline std::string_view View(BSTR s) noexcept { return s ? std::string_view(s, SysStringLen(s)) : std::string_view(); }
inline std::string ToString(BSTR s) { return std::string(View(s)); }

/// A new string with the text; throws std::bad_alloc when allocation fails.
BSTR AllocString(std::string_view text);

/// Owns one automation string and frees it on destruction.
class Bstr {
public:
    Bstr() noexcept = default;
    explicit Bstr(std::string_view text) : s_(AllocString(text)) {}
    Bstr(Bstr&& other) noexcept : s_(std::exchange(other.s_, nullptr)) {}
    Bstr& operator=(Bstr&& other) noexcept {
        if (this != &other) Attach(other.Detach());
        return *this;
    }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(s_); }

    BSTR get() const noexcept { return s_; }
    std::string_view view() const noexcept { return View(s_); }
    std::string str() const { return ToString(s_); }
    /// Frees the held string and hands out the slot for a callee to fill.
    BSTR* put() noexcept {
        Attach(nullptr);
        return &s_;
    }
    void Attach(BSTR s) noexcept {
        SysFreeString(s_);
        s_ = s;
    }
    [[nodiscard]] BSTR Detach() noexcept { return std::exchange(s_, nullptr); }

private:
    BSTR s_ = nullptr;
};

}  // namespace vell::platform
