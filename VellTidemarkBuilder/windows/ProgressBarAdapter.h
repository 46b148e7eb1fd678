// ProgressBarAdapter: a QProgressBar behind the generation driver's Max and Value.
#pragma once

#include "VellTidemarkBuilder/builder/ProgressBar.h"

class QProgressBar;

namespace vell::windows {

/// Keeps Max and Value as set, so the driver reads back what it wrote even when Max drops below
/// Value; the bar shows Value clipped to Max.
class ProgressBarAdapter final : public vell::ProgressBar {
public:
    explicit ProgressBarAdapter(QProgressBar& bar);

    void SetMax(int16_t value) override;
    int16_t Max() const override { return max_; }
    void SetValue(int16_t value) override;
    int16_t Value() const override { return value_; }

private:
    void Show();

    QProgressBar& bar_;
    int16_t max_;
    int16_t value_;
};

}  // namespace vell::windows
