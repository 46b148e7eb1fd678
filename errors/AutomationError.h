// AutomationError: a failure with the error number and description that automation clients know.
#pragma once

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace vell {

/// The error numbers used across the system (Visual Basic run-time numbering).
namespace errnum {
inline constexpr int32_t InvalidProcedureCall = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t OutOfMemory = 7;
inline constexpr int32_t SubscriptOutOfRange = 9;
inline constexpr int32_t TypeMismatch = 13;
inline constexpr int32_t BadFileName = 52;  // "Bad file name or number"
inline constexpr int32_t FileNotFound = 53;
inline constexpr int32_t DeviceIoError = 57;
inline constexpr int32_t DiskFull = 61;
inline constexpr int32_t InputPastEndOfFile = 62;
inline constexpr int32_t PermissionDenied = 70;
inline constexpr int32_t PathFileAccessError = 75;
inline constexpr int32_t PathNotFound = 76;
inline constexpr int32_t InvalidFileFormat = 321;
inline constexpr int32_t DuplicateKey = 457;
inline constexpr int32_t NotSupported = 438;  // "Object doesn't support this property or method"
inline constexpr int32_t TempFileNotSpecified = 2000;  // the builder's own: "Temp file not specified!"
}  // namespace errnum

/// Thrown by the core; the component layer turns it into a result code plus error information.
class AutomationError : public std::runtime_error {
public:
    AutomationError(int32_t number, std::string description)
        : std::runtime_error(description), number_(number), description_(std::move(description)) {}

    int32_t Number() const noexcept { return number_; }
    const std::string& Description() const noexcept { return description_; }

    static AutomationError Overflow() { return {errnum::Overflow, "Overflow"}; }
    static AutomationError SubscriptOutOfRange() { return {errnum::SubscriptOutOfRange, "Subscript out of range"}; }
    static AutomationError InvalidProcedureCall() {
        return {errnum::InvalidProcedureCall, "Invalid procedure call or argument"};
    }
    static AutomationError DuplicateKey() {
        return {errnum::DuplicateKey, "This key is already associated with an element of this collection"};
    }

private:
    int32_t number_;
    std::string description_;
};

/// The number as people read it: automation numbers in decimal ("53"), result codes from the
/// component layer, which are negative as numbers, in hexadecimal ("0x80040111").
inline std::string ErrorNumberText(int32_t number) {
    if (number >= 0) return std::to_string(number);
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(number));
    return text;
}

}  // namespace vell
