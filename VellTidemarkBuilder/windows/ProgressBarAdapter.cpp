#include "VellTidemarkBuilder/windows/ProgressBarAdapter.h"

#include <QProgressBar>
#include <algorithm>

namespace vell::windows {

ProgressBarAdapter::ProgressBarAdapter(QProgressBar& bar)
    : bar_(bar), max_(static_cast<int16_t>(bar.maximum())), value_(static_cast<int16_t>(std::max(bar.value(), 0))) {}

void ProgressBarAdapter::SetMax(int16_t value) {
    max_ = value;
    Show();
}

void ProgressBarAdapter::SetValue(int16_t value) {
    value_ = value;
    Show();
}

void ProgressBarAdapter::Show() {
    // QProgressBar resets a value outside its range, so it only ever sees the clipped one.
    const int maximum = std::max<int>(max_, 0);
    bar_.setRange(0, maximum);
    bar_.setValue(std::clamp<int>(value_, 0, maximum));
}

}  // namespace vell::windows
