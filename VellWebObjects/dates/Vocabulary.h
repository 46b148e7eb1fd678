// Vocabulary: the words of a choice, one row per value, kept beside the choice's enumeration. The
// command line, the stored settings, the messages and the dialogs all read the same rows.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vell {

/// One value of a choice: the word that names it (on the command line, in stored settings and in
/// messages), an older word still read as it (empty when none), and a caption for a person.
template <typename Value>
struct WordRow {
    Value value;
    std::string_view word;
    const char* help;
    std::string_view alias = {};
};

/// An enumeration opts in with a function found by argument-dependent lookup, beside its type:
///     constexpr const auto& VocabularyOf(DateOrder) { return kDateOrderWords; }
template <typename Value>
constexpr const auto& Vocabulary() noexcept {
    return VocabularyOf(Value{});
}

/// ASCII letters compare without case; words are plain ASCII.
constexpr bool SameWord(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

/// The word of a value; empty for a value outside the table.
template <typename Value>
constexpr std::string_view WordOf(Value value) noexcept {
    for (const auto& row : Vocabulary<Value>())
        if (row.value == value) return row.word;
    return {};
}

/// The value a word or alias names, in any case.
template <typename Value>
constexpr std::optional<Value> ParseWord(std::string_view text) noexcept {
    for (const auto& row : Vocabulary<Value>())
        if (SameWord(text, row.word) || (!row.alias.empty() && SameWord(text, row.alias))) return row.value;
    return std::nullopt;
}

/// The value whose number this is, as older stored settings and component clients give it.
template <typename Value>
constexpr std::optional<Value> ValueOfNumber(long long number) noexcept {
    for (const auto& row : Vocabulary<Value>())
        if (static_cast<long long>(row.value) == number) return row.value;
    return std::nullopt;
}

/// The words joined for a synopsis: "month|day|year"; a long list shows its first two and its
/// last word ("locale|sunday|...|saturday").
template <typename Value>
std::string WordChoices() {
    constexpr std::size_t kShownInFull = 5;
    const auto& rows = Vocabulary<Value>();
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool elided = rows.size() > kShownInFull && i >= 2 && i + 1 < rows.size();
        if (elided && i > 2) continue;
        if (i > 0) text += '|';
        text += elided ? std::string_view("...") : rows[i].word;
    }
    return text;
}

}  // namespace vell
