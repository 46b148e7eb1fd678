// WordOptions: an option whose value is one word of a vocabulary (VellWebObjects/dates/Vocabulary.h).
#pragma once

#include <map>
#include <string>

#include <CLI/CLI.hpp>

#include "VellWebObjects/dates/Vocabulary.h"

namespace vell::cli {

/// The vocabulary's words (not the older aliases) and the values they stand for, as Target.
template <typename Value, typename Target = Value>
std::map<std::string, Target> WordMap() {
    std::map<std::string, Target> words;
    for (const auto& row : Vocabulary<Value>()) words.emplace(std::string(row.word), static_cast<Target>(row.value));
    return words;
}

/// " (default: WORD)", for an option's description.
template <typename Value>
std::string DefaultWord(Value value) {
    return " (default: " + std::string(WordOf(value)) + ")";
}

/// Reads the option's word in any case; a number that is one of the values is taken too.
template <typename Value, typename Target = Value>
CLI::Option* ReadAsWord(CLI::Option* option) {
    return option->transform(CLI::CheckedTransformer(WordMap<Value, Target>(), CLI::ignore_case).description(""))
        ->type_name(WordChoices<Value>());
}

}  // namespace vell::cli
