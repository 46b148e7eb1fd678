// ChoiceBox: a combo box over a vocabulary (VellWebObjects/dates/Vocabulary.h): one item per value,
// captioned with the value's help text, holding the value itself as item data, so that the
// position of an item never stands for the value.
#pragma once

#include <QComboBox>
#include <QObject>

#include "VellWebObjects/dates/Vocabulary.h"

namespace vell::windows {

template <typename Value>
QComboBox* MakeChoiceBox(QWidget* owner, const char* name, Value current) {
    auto* box = new QComboBox(owner);
    box->setObjectName(QString::fromLatin1(name));
    for (const auto& row : Vocabulary<Value>()) box->addItem(QObject::tr(row.help), static_cast<int>(row.value));
    box->setCurrentIndex(box->findData(static_cast<int>(current)));
    return box;
}

/// The value of the chosen item.
template <typename Value>
Value ChosenValue(const QComboBox& box) {
    return static_cast<Value>(box.currentData().toInt());
}

}  // namespace vell::windows
