// SheetFrames: a worksheet's rows, or the error that ended its reading, as length-prefixed frames
// on a pipe: written by the child process that read them, taken by the parent only as far as the
// limits allow, so a child gone wrong can make the parent keep no more than a good one could.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "VellWebObjects/schedule/sheets/SheetTable.h"
#include "errors/AutomationError.h"

namespace vell {

/// The frames of a table or of an error. Each frame: a 4-byte payload length, a tag byte, the payload.
namespace frames {
std::string Table(const SheetTable& table);
std::string Error(const AutomationError& error);
}  // namespace frames

/// Takes frames as their bytes arrive. Throws AutomationError 321 for anything a reader following
/// the limits would not send: frames too long, too many rows, rows out of order, bytes after the end.
class FrameReader {
public:
    explicit FrameReader(const SheetLimits& limits) noexcept : limits_(limits) {}

    void Append(std::string_view bytes);
    /// True once the end frame or an error frame has come.
    bool Ended() const noexcept { return ended_; }
    /// The error the child sent, if it sent one.
    const std::optional<AutomationError>& Error() const noexcept { return error_; }
    SheetTable TakeTable() { return std::move(table_); }

private:
    size_t MaxPayload() const noexcept;
    void Take(char tag, std::string_view payload);
    void TakeRow(std::string_view payload);

    const SheetLimits& limits_;
    std::string pending_;
    SheetTable table_;
    std::optional<AutomationError> error_;
    bool ended_ = false;
};

}  // namespace vell
