// ProgressBar: what a generation run advances; any object with 16-bit Max and Value.
#pragma once

#include <cstdint>

namespace vell {

class ProgressBar {
public:
    virtual ~ProgressBar() = default;
    /// Must accept a Max below the current Value.
    virtual void SetMax(int16_t value) = 0;
    virtual int16_t Max() const = 0;
    virtual void SetValue(int16_t value) = 0;
    virtual int16_t Value() const = 0;
};

}  // namespace vell
