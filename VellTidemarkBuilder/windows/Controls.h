// Controls: creating a named control placed in twips, the one way every window builds its controls.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <algorithm>
#include <type_traits>
#include <utility>

#include "VellTidemarkBuilder/windows/Twips.h"

namespace vell::windows {

struct TwipsPlace {
    int left, top, width, height;
};

/// A new control owned by parent, with its name as object name (tests and accessibility tools
/// find it by that name), placed from twips; extra arguments go before the parent (e.g. a caption).
/// A caption wider than its place (the system's font is not the one the places were made for)
/// widens a label, option button or check box to the right instead of being cut off, as far as
/// the parent's edge.
template <class Control, class... Args>
Control* MakeControl(QWidget* parent, const char* name, TwipsPlace place, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(name));
    PlaceTwips(control, place.left, place.top, place.width, place.height);
    if constexpr (std::is_base_of_v<QLabel, Control> ||
                  (std::is_base_of_v<QAbstractButton, Control> && !std::is_same_v<Control, QPushButton>))
        if (control->sizeHint().width() > control->width())
            control->resize(
                std::max(control->width(), std::min(control->sizeHint().width(), parent->width() - control->x())),
                control->height());
    return control;
}

/// A label whose text wraps inside its place; unlike a one-line caption it is never widened.
inline QLabel* MakeWrappedLabel(QWidget* parent, const char* name, TwipsPlace place, const QString& text) {
    auto* label = MakeControl<QLabel>(parent, name, place, text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(label, place.left, place.top, place.width, place.height);
    return label;
}

}  // namespace vell::windows
