// PageHTML: a page's text as the calendar object handed it over, kept in that form until it is
// written, so that a page crosses from the calendar object to its file without being copied.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace vell {

class PageHTML {
public:
    using Release = void (*)(void*);

    PageHTML() noexcept = default;
    /// Takes over a string (the core object's page, a test's text); implicit, so that a calendar
    /// that builds a std::string returns it as it is.
    PageHTML(std::string text) : PageHTML(new std::string(std::move(text))) {}
    /// Adopts text that lives in owner's storage; release(owner) frees it when the page goes.
    PageHTML(std::string_view text, void* owner, Release release) noexcept : owner_(owner, release), text_(text) {}

    std::string_view view() const noexcept { return text_; }

private:
    explicit PageHTML(std::string* held) noexcept : PageHTML(*held, held, &DeleteString) {}
    static void DeleteString(void* held) noexcept { delete static_cast<std::string*>(held); }

    std::unique_ptr<void, Release> owner_{nullptr, nullptr};
    std::string_view text_;
};

}  // namespace vell
