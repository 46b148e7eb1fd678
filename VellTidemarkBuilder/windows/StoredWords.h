// StoredWords: a choice kept in the settings as the word of its vocabulary, so that a hand-edited
// settings file stays readable; numbers and words stored by earlier versions still read.
#pragma once

#include <QSettings>
#include <QString>

#include "VellWebObjects/dates/Vocabulary.h"

namespace vell::windows {

/// The stored word (or older alias, in any case) or the stored number of a value; fallback when
/// the key is absent or holds anything else.
template <typename Value>
Value LoadWord(const QSettings& store, const QString& key, Value fallback) {
    const QString text = store.value(key).toString().trimmed();
    if (const auto byWord = ParseWord<Value>(text.toStdString())) return *byWord;
    bool isNumber = false;
    const long long number = text.toLongLong(&isNumber);
    if (isNumber)
        if (const auto byNumber = ValueOfNumber<Value>(number)) return *byNumber;
    return fallback;
}

template <typename Value>
void SaveWord(QSettings& store, const QString& key, Value value) {
    const std::string_view word = WordOf(value);
    store.setValue(key, QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())));
}

}  // namespace vell::windows
